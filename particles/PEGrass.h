// Grass: a ring of blades, 425 wide and 105 high, around the origin, swaying with the wind.
#pragma once

#include "particles/ParticlesEmitter.h"

class TPEGrass : public TParticlesEmitter {
public:
    TPEGrass(const Vec3& origin, int32_t count, const Color4& colour);
    void Spawn(int i) override;
    void UpdateParticle(int i, float dt) override;
};
