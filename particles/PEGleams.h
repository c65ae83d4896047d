// Long slanted rays of light that slide down across the view.
#pragma once

#include "particles/ParticlesEmitter.h"

class TPEGleams : public TParticlesEmitter {
public:
    TPEGleams(const Vec3& origin, int32_t count, const Color4& colour);
    void Spawn(int i) override;
    void UpdateParticle(int i, float dt) override;
    void Draw() override; // rotated before stretched; shows waiting rays too
};
