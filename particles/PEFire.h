// A lantern's flame: pulsing, spinning sparks drawn with additive blending.
#pragma once

#include "particles/ParticlesEmitter.h"

class TPEFire : public TParticlesEmitter {
public:
    TPEFire(const Vec3& origin, int32_t count, const Color4& colour);
    void Spawn(int i) override;
    void UpdateParticle(int i, float dt) override;
    void Draw() override; // additive; restores the usual blending afterwards
};
