#include "particles/SOParticles.h"

#include "particles/ParticlesEngine.h"

namespace {
TParticlesEmitter* EmitterAt(int32_t index) {
    return ParticlesEngine ? ParticlesEngine->Emitter(index) : nullptr;
}
} // namespace

TSOParticles::TSOParticles(TEmitterKind kind, const Vec3& origin, int32_t count, float grey) {
    Name = "none";
    if (ParticlesEngine)
        EmitterIndex = ParticlesEngine->AddEmitter(kind, origin, count, MakeColor4(grey, grey, grey, 1));
}

bool TSOParticles::HitTest(const Vec3& point) {
    (void)point;
    return false;
}

// An index whose slot stayed empty (a kind code the engine does not know) draws, starts and
// stops nothing.
void TSOParticles::Draw() {
    if (TParticlesEmitter* e = EmitterAt(EmitterIndex)) e->Draw();
}

void TSOParticles::StartEmitter(float ms) {
    TParticlesEmitter* e = EmitterAt(EmitterIndex);
    if (e && !e->Active) e->Start(ms);
}

void TSOParticles::StopEmitter(float ms) {
    TParticlesEmitter* e = EmitterAt(EmitterIndex);
    if (e && e->Active) e->Stop(ms);
}
