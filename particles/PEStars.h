// Stars that rise from a chimney and settle twinkling in the sky; they never die.
#pragma once

#include "particles/ParticlesEmitter.h"

class TPEStars : public TParticlesEmitter {
public:
    TPEStars(const Vec3& origin, int32_t count, const Color4& colour);
    void Spawn(int i) override;
    void UpdateParticle(int i, float dt) override;
    void Draw() override; // white, not dimmed by the light
};
