#include "particles/PEWater.h"

#include "base/Random.h"
#include "render/Textures.h"

TPEWater::TPEWater(const Vec3& origin, int32_t count, const Color4& colour)
    : TParticlesEmitter(origin, count, colour) {
    Texture = TextureTable.water1;
    Foreground = false; // the scene objects are drawn over the stream
    Setup();
}

void TPEWater::Spawn(int i) {
    TParticle& p = Particles[i];
    // Three quarters of the drops fall 7 to 9 units to either side, a quarter near the middle.
    long double d = 2.0L * Random() + 7;
    if (RandomInt(2) == 0) d = -d;
    if (RandomInt(4) == 0) d = 7.0L * RandomSym();
    p.Pos = MakeVec3(static_cast<float>(Origin.x + d), Origin.y, 0);
    p.ScaleX = 8;
    p.ScaleY = 4 * RandomSym() + 32;
    p.Vel.x = 0;
    p.Vel.y = static_cast<float>(-0.3L * (Random() + 1.0L));
    p.Ground = -30;
    p.LifeSpan = 300;
    p.Life = 150;
}

void TPEWater::UpdateParticle(int i, float dt) {
    TParticle& p = Particles[i];
    Drift(p, dt);
    if (p.Pos.y > p.Ground) p.Life = static_cast<float>(0.5L * p.LifeSpan);
}
