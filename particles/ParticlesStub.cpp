// Placeholder so the core links until the particle engine lands; the helper that owns
// particles/ deletes this file.
#include "particles/ParticlesEngine.h"
#include "particles/SOParticles.h"

// Gives the particle classes bodies that make, move and draw nothing. The engine pointer starts
// out null, so callers must test it before use.
TParticlesEngine* ParticlesEngine = nullptr;
int32_t ParticlesDrawn = 0;

// Only stores the requested count; no particles are made for it here.
TParticlesEmitter::TParticlesEmitter(const Vec3& origin, int32_t count, const Color4& colour)
    : Origin(origin), Color(colour), RequestedCount(count) {}
void TParticlesEmitter::Draw() {}
void TParticlesEmitter::Start(float) {}
void TParticlesEmitter::Stop(float) {}
void TParticlesEmitter::Toggle(float) {}
void TParticlesEmitter::Update(float) {}
void TParticlesEmitter::Setup() {}

TParticlesEngine::~TParticlesEngine() {
    // Slots may be null, which delete ignores; the vector itself would free only the pointers, not
    // the emitters.
    for (TParticlesEmitter* e : Emitters) delete e;
}
int32_t TParticlesEngine::AddEmitter(uint16_t, const Vec3&, int32_t, const Color4&) { return -1; }
TParticlesEmitter* TParticlesEngine::Emitter(int32_t) const { return nullptr; }
void TParticlesEngine::Update(float) {}
void TParticlesEngine::DrawBack() {}
void TParticlesEngine::DrawFront() {}

// Adds nothing to the engine, so EmitterIndex keeps its initial -1.
TSOParticles::TSOParticles(uint8_t, const Vec3&, int32_t, float) {}
bool TSOParticles::HitTest(const Vec3&) { return false; }
void TSOParticles::Draw() {}
void TSOParticles::StartEmitter(float) {}
void TSOParticles::StopEmitter(float) {}
