// The flower bed: flowers on an ellipse that bloom in when started and blow away when stopped.
#pragma once

#include "particles/ParticlesEmitter.h"

class TPEFlowers : public TParticlesEmitter {
public:
    float Sway = 1.0f;       // strength of the wind-driven swaying
    float SwayTarget = 1.0f; // what Sway moves toward; relaxes back to 1, a click raises it
    TPEFlowers(const Vec3& origin, int32_t count, const Color4& colour);
    void Spawn(int i) override;
    void UpdateParticle(int i, float dt) override;
};
