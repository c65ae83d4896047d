// Chimney smoke: thin puffs that rise, stretch upward and fade.
#pragma once

#include "particles/ParticlesEmitter.h"

class TPESmoke : public TParticlesEmitter {
public:
    TPESmoke(const Vec3& origin, int32_t count, const Color4& colour);
    void Spawn(int i) override;
    void UpdateParticle(int i, float dt) override;
};
