/*
 * Scatters tall streaks across the picture and lets them drift slowly sideways while the base's
 * Update ages and respawns them. Start must follow Setup, which creates the particles whose delays
 * Start fills in.
 */
#include "particles/PEStatics.h"

#include "base/Random.h"
#include "render/Textures.h"

TPEStatics::TPEStatics(const Vec3& origin, int32_t count, const Color4& colour)
    : TParticlesEmitter(origin, count, colour) {
    Texture = TextureTable.water1;
    Foreground = true;
    Setup();
    Start(1000); // the streaks run for good from the first frames
}

void TPEStatics::Spawn(int i) {
    TParticle& p = Particles[i];
    p.Pos = MakeVec3(510 * Random(), 250, 0); // the origin plays no part
    p.ScaleX = 8 * Random() + 4;
    p.ScaleY = RandomInt(2) == 0 ? -600 : 600;
    p.Vel.x = static_cast<float>(0.005L * RandomSym());
    p.Vel.y = 0;
    p.LifeSpan = static_cast<float>(2 * (3000.0L * Random() + 3000));
    // DrawParticles squares Life / LifeSpan, so a streak is at its strongest when new, with an
    // opacity of only 0.09.
    p.Life = static_cast<float>(0.3L * p.LifeSpan);
}

void TPEStatics::UpdateParticle(int i, float dt) {
    TParticle& p = Particles[i];
    p.Pos.x = static_cast<float>(p.Pos.x + static_cast<long double>(p.Vel.x) * dt);
}
