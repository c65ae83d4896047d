// Grass: a ring of blades, 425 wide and 105 high, around the origin, swaying with the wind.
// Nothing places grass today: the playing field's meadow is painted into its pictures. The kind
// stays one of the engine's eleven, ready for a field that wants living grass.
#pragma once

#include "particles/ParticlesEmitter.h"

class TPEGrass : public TParticlesEmitter {
public:
    TPEGrass(const Vec3& origin, int32_t count, const Color4& colour);
    void Spawn(int i) override;
    void UpdateParticle(int i, float dt) override;
};
