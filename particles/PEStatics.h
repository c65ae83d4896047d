// Thin, faint vertical streaks over the whole picture that drift and fade.
#pragma once

#include "particles/ParticlesEmitter.h"

class TPEStatics : public TParticlesEmitter {
public:
    TPEStatics(const Vec3& origin, int32_t count, const Color4& colour);
    void Spawn(int i) override;
    void UpdateParticle(int i, float dt) override;
};
