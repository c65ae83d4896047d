// The engine owns every emitter; an emitter's slot index is its identity for the whole game.
#pragma once

#include <cstdint>
#include <vector>

#include "particles/ParticlesEmitter.h"

// Kind codes AddEmitter takes.
constexpr uint16_t kPEGrass = 0;
constexpr uint16_t kPERain = 1;
constexpr uint16_t kPESmoke = 2;
constexpr uint16_t kPEStars = 3;
constexpr uint16_t kPEWater = 4;
constexpr uint16_t kPELeaves = 5;
constexpr uint16_t kPEFlowers = 6;
constexpr uint16_t kPEFire = 7;
constexpr uint16_t kPEStatics = 8;
constexpr uint16_t kPEStones = 9;
constexpr uint16_t kPEGleams = 10;

class TParticlesEngine {
public:
    std::vector<TParticlesEmitter*> Emitters; // owned; a slot may be empty (null)

    TParticlesEngine() = default; // Create
    ~TParticlesEngine();
    TParticlesEngine(const TParticlesEngine&) = delete;
    TParticlesEngine& operator=(const TParticlesEngine&) = delete;

    int32_t AddEmitter(uint16_t kind, const Vec3& origin, int32_t count, const Color4& colour);
    // The emitter in slot index, or null for an empty or missing slot.
    TParticlesEmitter* Emitter(int32_t index) const;
    void Update(float dt);
    void DrawBack();
    void DrawFront();
};

// The one engine; created by CreateGame before Game, freed by FreeGame after it.
extern TParticlesEngine* ParticlesEngine;
// Particles drawn in the current frame; reset by DrawBack, raised by every particle drawn.
extern int32_t ParticlesDrawn;
