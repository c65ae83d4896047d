#include "particles/PEGrass.h"

#include <cmath>

#include "base/Random.h"
#include "base/World.h"
#include "render/Textures.h"

namespace {
// An integer product as the 32-bit arithmetic of the original blade jitter gives it: it wraps.
int32_t Product32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
} // namespace

TPEGrass::TPEGrass(const Vec3& origin, int32_t count, const Color4& colour)
    : TParticlesEmitter(origin, count, colour) {
    Texture = TextureTable.grass1;
    Foreground = false;
    Setup();
    Start(1000); // grass grows from the beginning
}

void TPEGrass::Spawn(int i) {
    TParticle& p = Particles[i];
    const Vec3& o = Origin;
    // With one blade n is 0 and the placement comes out not-a-number: the blade is lost, nothing
    // else goes wrong.
    const int n = static_cast<int>(Particles.size()) - 1;
    const long double li = i;
    const bool backHalf = li < n / 4.0L || li > Product32(3, n) / 4.0L;
    long double f = li / n;
    if (backHalf) f = 1 - f;
    const float a = static_cast<float>(2 * kPi * f);
    p.Pos.x = static_cast<float>(o.x + 212.5L * std::cos(static_cast<long double>(a)) +
                                 2 * std::sin(static_cast<long double>(Product32(345, i))));
    p.Pos.y = static_cast<float>(o.y + 52.5L * std::sin(static_cast<long double>(a)) +
                                 2 * std::cos(static_cast<long double>(Product32(270, Product32(i, i)))));
    p.Pos.z = 0;
    const float r = Random();
    p.ScaleX = static_cast<float>(0.6L * (48.0L * r + 48 - p.Pos.y / 8.5L));
    p.ScaleY = p.ScaleX;
    if (p.Pos.x > o.x) p.ScaleY = -p.ScaleY;
    p.Vel = MakeVec3(0, 0, 0);
    const long double t = (-li / n) * 360 * Sign(p.ScaleY);
    const float s = RandomSym();
    p.Angle = static_cast<float>(Sign(p.Pos.y - o.y) * t + 10.0L * s);
    if (p.Pos.y > o.y) p.Angle = -p.Angle;
    if (backHalf) p.Angle = 360 - p.Angle;
    p.RestAngle = p.Angle;
    p.LifeSpan = 300;
    p.Life = 300;
}

void TPEGrass::UpdateParticle(int i, float dt) {
    (void)dt;
    TParticle& p = Particles[i];
    const long double w = World.Wind;
    const long double phase = static_cast<long double>(GameTime) * p.ScaleX * 0.00005L + Product32(1348, i);
    p.Angle = static_cast<float>(p.RestAngle + 10 * (std::fabs(w) + 1) * std::sin(phase));
    p.Life = p.LifeSpan; // a blade never dies
}
