// A handful of stones thrown up that fall under gravity and spin.
#pragma once

#include "particles/ParticlesEmitter.h"

class TPEStones : public TParticlesEmitter {
public:
    TPEStones(const Vec3& origin, int32_t count, const Color4& colour);
    void Spawn(int i) override;
    void UpdateParticle(int i, float dt) override;
};
