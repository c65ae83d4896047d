// The engine owns every emitter; an emitter's slot index is its identity for the whole game.
#pragma once

#include <cstdint>
#include <vector>

#include "particles/ParticlesEmitter.h"

class TCloudLayer;

// The kinds AddEmitter makes, by their codes. Any other code makes nothing.
enum TEmitterKind : uint16_t {
    kPEGrass = 0, // nothing places grass today (see PEGrass.h)
    kPERain = 1,
    kPESmoke = 2,
    kPEStars = 3,
    kPEWater = 4,
    kPELeaves = 5,
    kPEFlowers = 6,
    kPEFire = 7,
    kPEStatics = 8,
    kPEStones = 9,
    kPEGleams = 10,
};

class TParticlesEngine {
public:
    std::vector<TParticlesEmitter*> Emitters; // owned; a slot may be empty (null)
    // The cloud layers rain falls from: [0] always, [1] while shown. The playing field hands them
    // over before it makes its rain; a rain emitter takes them when it is made.
    const TCloudLayer* RainClouds[2] = {};

    TParticlesEngine() = default; // Create
    ~TParticlesEngine();
    TParticlesEngine(const TParticlesEngine&) = delete;
    TParticlesEngine& operator=(const TParticlesEngine&) = delete;

    int32_t AddEmitter(TEmitterKind kind, const Vec3& origin, int32_t count, const Color4& colour);
    // The emitter in slot index, or null for an empty or missing slot.
    TParticlesEmitter* Emitter(int32_t index) const;
    void Update(float dt);
    void DrawBack();
    void DrawFront();
};

// The one engine; created by CreateGame before Game, freed by FreeGame after it.
extern TParticlesEngine* ParticlesEngine;
