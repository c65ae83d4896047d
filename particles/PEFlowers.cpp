#include "particles/PEFlowers.h"

#include <cmath>

#include "base/Random.h"
#include "base/World.h"
#include "render/Textures.h"

TPEFlowers::TPEFlowers(const Vec3& origin, int32_t count, const Color4& colour)
    : TParticlesEmitter(origin, count, colour) {
    Texture = TextureTable.flower1;
    Foreground = true;
    NoAging = true;        // a flower keeps its own life
    DrawnByEngine = false; // its scene object draws it in the objects' order
    Setup();
}

void TPEFlowers::Spawn(int i) {
    TParticle& p = Particles[i];
    const Vec3& o = Origin;
    // With one flower n is 0 and the angle comes out not-a-number: that flower is lost, nothing
    // else goes wrong.
    const int n = static_cast<int>(Particles.size()) - 1;
    const float a = static_cast<float>(2 * kPi * i / n);
    const float r1 = Random();
    const float s1 = RandomSym();
    p.Pos.x = static_cast<float>(o.x + 205 * std::cos(static_cast<long double>(a)) * (0.5L * r1 + 0.5L) +
                                 5.0L * s1);
    const float r2 = Random();
    const float s2 = RandomSym();
    p.Pos.y =
        static_cast<float>(o.y + 50 * std::sin(static_cast<long double>(a)) * (0.5L * r2 + 0.5L) + 5.0L * s2);
    p.Pos.z = 0;
    p.ScaleX = 8 * Random();
    p.ScaleY = p.ScaleX;
    if (RandomInt(2) == 0) p.ScaleX = -p.ScaleX; // a mirrored flower
    p.Vel = MakeVec3(0, 0, 0);
    p.Angle = static_cast<float>(20.0L * RandomSym() - 90);
    p.LifeSpan = 3100;
    p.Life = static_cast<float>(300.0L * Random() + 100);
}

void TPEFlowers::UpdateParticle(int i, float dt) {
    TParticle& p = Particles[i];
    // The emitter's sway settles once per live flower and step, on purpose: a full bed calms
    // down faster than a thin one.
    SettleSway(Sway, SwayTarget, dt);
    Drift(p, dt);
    const long double w = World.Wind;
    const int side = Sign(p.ScaleX);
    p.Angle = static_cast<float>(40 * side - 30 * (w + 1) * side + SwayWave(8, w, Sway, i));
    if (p.Life < 2200) { // still blooming: grows while it fades in
        p.ScaleX = static_cast<float>(p.ScaleX + 0.03L * dt * Sign(p.ScaleX));
        p.ScaleY = std::fabs(p.ScaleX);
    }
    if (!Emitting) {
        if (p.Vel.x < 0.1f) {
            if (Random() > 0.985L) p.Vel.x = static_cast<float>(0.1L * (Random() + 1.0L)); // comes loose
        } else {
            p.Angle = static_cast<float>(p.Angle + 0.005L * p.ScaleX * dt);
        }
    }
    if (Emitting || p.Pos.x < 520) approach(p.Life, 2 * dt, p.LifeSpan);
}
