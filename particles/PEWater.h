// The tap's stream: drops that fall straight down out of view.
#pragma once

#include "particles/ParticlesEmitter.h"

class TPEWater : public TParticlesEmitter {
public:
    TPEWater(const Vec3& origin, int32_t count, const Color4& colour);
    void Spawn(int i) override;
    void UpdateParticle(int i, float dt) override;
};
