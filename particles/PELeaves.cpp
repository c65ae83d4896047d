#include "particles/PELeaves.h"

#include <cmath>

#include "game/Game.h"
#include "render/Textures.h"
#include "shell/Random.h"

TPELeaves::TPELeaves(const Vec3& origin, int32_t count, const Color4& colour)
    : TParticlesEmitter(origin, count, colour) {
    Texture = TextureTable.leaf1;
    Foreground = true;
    Setup();
}

void TPELeaves::Spawn(int i) {
    TParticle& p = Particles[i];
    const Vec3& o = Origin;
    // Near the middle the leaves keep to the trunk's line; above and below they spread out.
    const float dy = 40 * RandomSym();
    float dx = 10 * RandomSym();
    if (std::fabs(dy) > 10) {
        const float s = RandomSym();
        dx = static_cast<float>(20 / std::sqrt(std::fabs(dy / 15.0L)) + 10.0L * s);
    }
    if (RandomInt(2) == 0) dx = -dx;
    p.Pos.x = o.x + dx;
    const float s = RandomSym();
    p.Pos.y = static_cast<float>(static_cast<long double>(o.y) + dy + 10.0L * s);
    p.Pos.z = 0;
    p.ScaleX = 24 * Random() + 16;
    p.ScaleY = p.ScaleX;
    if (RandomInt(2) == 0) p.ScaleX = -p.ScaleX;
    p.Vel = MakeVec3(0, 0, 0);
    p.Angle = 20 * RandomSym() - 90;
    p.LifeSpan = 3000;
    p.Life = 1000 * Random() + 200;
}

void TPELeaves::UpdateParticle(int i, float dt) {
    TParticle& p = Particles[i];
    approach(SwayTarget, 0.00001f * dt, 1);
    approach(Sway, 0.0001f * dt, SwayTarget);
    p.Pos.x += p.Vel.x * dt;
    p.Pos.y += p.Vel.y * dt;
    if (Shedding && p.Vel.x < 0.1f) {
        if (Random() > 0.985f) p.Vel.x = 0.1f * (Random() + 1);
    }
    const long double w = Game ? Game->Wind : 0.0f;
    if (p.Vel.x < 0.1f) { // still on the tree
        p.Angle = static_cast<float>(40 * w * Sign(p.ScaleX) - 120 +
                                     10 * (std::fabs(w) + 1) * Sway * std::sin(0.002L * GameTime + 20 * i));
    } else { // flying: spins, mirrored leaves the other way
        p.Angle += 0.005f * p.ScaleX * dt;
    }
    if (p.Pos.x < 510 || Emitting) approach(p.Life, 2 * dt, p.LifeSpan);
}
