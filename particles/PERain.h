// Rain: drops fall from the clouds of the playing field and vanish where they land.
#pragma once

#include "particles/ParticlesEmitter.h"

class TPERain : public TParticlesEmitter {
public:
    float SpeedFactor = 1.0f; // multiplies the fall speed of drops spawned from now on
    TPERain(const Vec3& origin, int32_t count, const Color4& colour);
    void Spawn(int i) override;
    void UpdateParticle(int i, float dt) override;
};
