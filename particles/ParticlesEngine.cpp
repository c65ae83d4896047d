/*
 * Owns the emitters and passes the frame's update and draw calls on to the active ones. AddEmitter
 * builds an emitter into a slot and returns the index that Emitter later resolves. Drawing is
 * split in two passes, behind and in front of the scene objects, chosen by each emitter's
 * Foreground flag.
 */
#include "particles/ParticlesEngine.h"

#include "particles/PEFire.h"
#include "particles/PEFlowers.h"
#include "particles/PEGleams.h"
#include "particles/PEGrass.h"
#include "particles/PELeaves.h"
#include "particles/PERain.h"
#include "particles/PESmoke.h"
#include "particles/PEStars.h"
#include "particles/PEStatics.h"
#include "particles/PEStones.h"
#include "particles/PEWater.h"

// Null until an engine is assigned, so it must not be used before that.
TParticlesEngine* ParticlesEngine = nullptr;

namespace {
constexpr size_t kSlotGrowth = 3;

// Rain copies the cloud pointers when it is created, so RainClouds must be filled in before a rain
// emitter is added.
TParticlesEmitter* MakeEmitter(TEmitterKind kind, const Vec3& origin, int32_t count, const Color4& colour,
                               const TCloudLayer* const rainClouds[2]) {
    switch (kind) {
    case kPEGrass: return new TPEGrass(origin, count, colour);
    case kPERain: return new TPERain(origin, count, colour, rainClouds);
    case kPESmoke: return new TPESmoke(origin, count, colour);
    case kPEStars: return new TPEStars(origin, count, colour);
    case kPEWater: return new TPEWater(origin, count, colour);
    case kPELeaves: return new TPELeaves(origin, count, colour);
    case kPEFlowers: return new TPEFlowers(origin, count, colour);
    case kPEFire: return new TPEFire(origin, count, colour);
    case kPEStatics: return new TPEStatics(origin, count, colour);
    case kPEStones: return new TPEStones(origin, count, colour);
    case kPEGleams: return new TPEGleams(origin, count, colour);
    default: return nullptr; // an unknown kind leaves its slot empty
    }
}
} // namespace

TParticlesEngine::~TParticlesEngine() {
    for (TParticlesEmitter*& e : Emitters) {
        delete e;
        e = nullptr;
    }
}

int32_t TParticlesEngine::AddEmitter(TEmitterKind kind, const Vec3& origin, int32_t count,
                                     const Color4& colour) {
    size_t slot = 0;
    // Takes the first empty slot. With three slots all in use the array grows to six and slot 3 is
    // returned; earlier indices stay valid because nothing is shifted.
    while (slot < Emitters.size() && Emitters[slot])
        ++slot;
    if (slot == Emitters.size()) Emitters.resize(Emitters.size() + kSlotGrowth, nullptr);
    TParticlesEmitter* e = MakeEmitter(kind, origin, count, colour, RainClouds);
    if (e) e->Kind = kind;
    // For an unknown kind this stores null, yet the index is still returned; Emitter gives null
    // for it, and the next AddEmitter reuses the slot.
    Emitters[slot] = e;
    return static_cast<int32_t>(slot);
}

TParticlesEmitter* TParticlesEngine::Emitter(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= Emitters.size()) return nullptr;
    return Emitters[index];
}

void TParticlesEngine::Update(float dt) {
    for (TParticlesEmitter* e : Emitters)
        if (e && e->Active) e->Update(dt);
}

void TParticlesEngine::DrawBack() {
    // The count restarts here, so DrawBack must come before DrawFront and before anything else
    // that draws particles in the frame.
    ParticlesDrawn = 0;
    for (TParticlesEmitter* e : Emitters)
        if (e && e->Active && !e->Foreground && e->DrawnByEngine) e->Draw();
}

void TParticlesEngine::DrawFront() {
    for (TParticlesEmitter* e : Emitters)
        if (e && e->Active && e->Foreground && e->DrawnByEngine) e->Draw();
}
