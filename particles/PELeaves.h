// The tree's crown: leaves that sway, and while shedding come loose and fly off.
#pragma once

#include "particles/ParticlesEmitter.h"

class TPELeaves : public TParticlesEmitter {
public:
    bool Shedding = false;   // leaves come loose and blow away; set and cleared by the game
    float Sway = 1.0f;       // strength of the wind-driven swaying
    float SwayTarget = 1.0f; // what Sway moves toward; relaxes back to 1, a click raises it
    TPELeaves(const Vec3& origin, int32_t count, const Color4& colour);
    void Spawn(int i) override;
    void UpdateParticle(int i, float dt) override;
};
