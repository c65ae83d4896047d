/*
 * Puffs leave the origin with a small sideways scatter, rise at a constant speed and grow taller
 * until their life runs out. The texture is drawn once per emitter, so its puffs all share it.
 */
#include "particles/PESmoke.h"

#include "base/Random.h"
#include "render/Textures.h"

TPESmoke::TPESmoke(const Vec3& origin, int32_t count, const Color4& colour)
    : TParticlesEmitter(origin, count, colour) {
    const uint32_t textures[3] = {TextureTable.rain1, TextureTable.rain2, TextureTable.rain3};
    Texture = textures[RandomInt(3)];
    Foreground = false;
    Setup();
}

void TPESmoke::Spawn(int i) {
    TParticle& p = Particles[i];
    p.Pos = MakeVec3(static_cast<float>(Origin.x + 3.0L * RandomSym()), Origin.y, 0);
    p.ScaleX = 8;
    p.ScaleY = 1;
    p.Vel.x = 0;
    p.Vel.y = static_cast<float>(0.008L * (Random() + 1.0L));
    p.LifeSpan = static_cast<float>(4000.0L * Random() / 0.8L);
    // Starting at 0.9 of the span gives an opacity of 0.81, since DrawParticles squares the ratio.
    p.Life = static_cast<float>(0.9L * p.LifeSpan);
}

void TPESmoke::UpdateParticle(int i, float dt) {
    TParticle& p = Particles[i];
    Drift(p, dt);
    p.ScaleY = static_cast<float>(p.ScaleY + 0.02L * dt); // the puff stretches upward
}
