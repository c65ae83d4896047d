/*
 * Places leaves around a trunk, sways them with the wind and lets them fly off while Shedding is
 * set. Vel.x doubles as the state of a leaf: below 0.1 it hangs on the tree, from 0.1 up it flies,
 * even after Shedding is cleared.
 */
#include "particles/PELeaves.h"

#include <cmath>

#include "base/Random.h"
#include "base/World.h"
#include "render/Textures.h"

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
    const long double dy = 40.0L * RandomSym();
    long double dx = 10.0L * RandomSym();
    if (std::fabs(dy) > 10) {
        const float s = RandomSym();
        // The offset narrows with height: dy 15 gives 20 before the jitter, dy 40 about 12. The
        // test above also keeps a dy of 0 out of the division.
        dx = 20 / std::sqrt(std::fabs(dy / 15)) + 10.0L * s;
    }
    if (RandomInt(2) == 0) dx = -dx;
    p.Pos.x = static_cast<float>(o.x + dx);
    const float s = RandomSym();
    p.Pos.y = static_cast<float>(o.y + dy + 10.0L * s);
    p.Pos.z = 0;
    p.ScaleX = static_cast<float>(24.0L * Random() + 16);
    p.ScaleY = p.ScaleX;
    if (RandomInt(2) == 0) p.ScaleX = -p.ScaleX;
    p.Vel = MakeVec3(0, 0, 0);
    p.Angle = static_cast<float>(20.0L * RandomSym() - 90);
    p.LifeSpan = 3000;
    p.Life = static_cast<float>(1000.0L * Random() + 200);
}

void TPELeaves::UpdateParticle(int i, float dt) {
    TParticle& p = Particles[i];
    SettleSway(Sway, SwayTarget, dt);
    Drift(p, dt);
    if (Shedding && p.Vel.x < 0.1f) {
        if (Random() > 0.985L) p.Vel.x = static_cast<float>(0.1L * (Random() + 1.0L));
    }
    const long double w = World.Wind;
    if (p.Vel.x < 0.1f) { // still on the tree
        p.Angle = static_cast<float>(40 * w * Sign(p.ScaleX) - 120 + SwayWave(10, w, Sway, i));
    } else { // flying: spins, mirrored leaves the other way
        p.Angle = static_cast<float>(p.Angle + 0.005L * p.ScaleX * dt);
    }
    // Update has already taken dt off, so adding up to 2 * dt is a net gain: new leaves fade in.
    // Once stopped, a leaf past 510 gets nothing back and fades out.
    if (p.Pos.x < 510 || Emitting) approach(p.Life, 2 * dt, p.LifeSpan);
}
