/*
 * Fire made of star sprites that Spawn scatters sideways around the origin and UpdateParticle
 * drifts, spins and pulses in size.
 */
#include "particles/PEFire.h"

#include <cmath>

#include "base/Random.h"
#include "base/World.h"
#include "render/Blend.h"
#include "render/Textures.h"

TPEFire::TPEFire(const Vec3& origin, int32_t count, const Color4& colour)
    : TParticlesEmitter(origin, count, colour) {
    Texture = TextureTable.star;
    Foreground = true;
    Setup();
}

void TPEFire::Spawn(int i) {
    TParticle& p = Particles[i];
    p.Pos = MakeVec3(static_cast<float>(Origin.x + 3.0L * RandomSym()), Origin.y, 0);
    p.ScaleX = 8;
    p.ScaleY = 1;
    p.Vel.x = static_cast<float>(0.02L * RandomSym());
    p.Vel.y = static_cast<float>(0.02L * RandomSym());
    p.Angle = 360 * Random();
    p.LifeSpan = static_cast<float>(2000.0L * Random() + 2000);
    p.Life = static_cast<float>(0.5L * p.LifeSpan); // born at a quarter of full alpha
}

void TPEFire::UpdateParticle(int i, float dt) {
    TParticle& p = Particles[i];
    Drift(p, dt);
    // Swings between 0 and 32 as GameTime advances; 7 * i puts neighbouring particles out of step.
    p.ScaleX = static_cast<float>(16 * std::sin(0.001L * GameTime + 7 * i) + 16);
    p.ScaleY = p.ScaleX;
    p.Angle = static_cast<float>(p.Angle - 0.04L * dt);
    // Turning only ever lowers the angle, so one lower bound is enough: -361 becomes -1.
    if (p.Angle < -360) p.Angle += 360;
}

void TPEFire::Draw() {
    BlendAdditive(); // overlapping flames brighten each other
    DrawParticles(1, 1, 1);
    // Otherwise additive blending would stay on for whatever is drawn next.
    BlendAlpha();
}
