/*
 * Launches stones from a slanted line, pulls them down and spins them, and lets them fade only
 * once they have dropped below the view. Spawn sets a small upward speed, which UpdateParticle
 * wears away.
 */
#include "particles/PEStones.h"

#include "base/Random.h"
#include "render/Textures.h"

TPEStones::TPEStones(const Vec3& origin, int32_t count, const Color4& colour)
    : TParticlesEmitter(origin, count, colour) {
    Texture = TextureTable.stone;
    Foreground = true;
    Setup();
}

void TPEStones::Spawn(int i) {
    TParticle& p = Particles[i];
    // The same k twice: the stones start along a slanted line through the origin.
    const float k = 18 * RandomSym();
    const float sx = RandomSym();
    // A k of 10 shifts the start 20 to the right and 30 up, before the separate jitter on each
    // axis.
    p.Pos.x = static_cast<float>(Origin.x + 2.0L * k + 20.0L * sx);
    const float sy = RandomSym();
    p.Pos.y = static_cast<float>(Origin.y + 3.0L * k + 5.0L * sy);
    p.Pos.z = 0;
    p.ScaleX = static_cast<float>(12.0L * Random() + 8);
    p.ScaleY = p.ScaleX;
    if (RandomInt(2) == 0) p.ScaleX = -p.ScaleX;
    if (RandomInt(2) == 0) p.ScaleY = -p.ScaleY;
    p.Vel.x = static_cast<float>(0.02L * RandomSym());
    p.Vel.y = static_cast<float>(0.02L * Random());
    p.Angle = 360 * Random();
    p.LifeSpan = 2000;
    p.Life = 2000;
}

void TPEStones::UpdateParticle(int i, float dt) {
    TParticle& p = Particles[i];
    Drift(p, dt);
    p.Vel.y = static_cast<float>(p.Vel.y - 0.0005L * dt); // gravity, after the move
    // Life is refilled after Update's countdown, so fading starts only at y -10 or lower and then
    // takes 2000 ms.
    if (p.Pos.y > -10) p.Life = p.LifeSpan;
    p.Angle = static_cast<float>(p.Angle + 0.04L * dt);
}
