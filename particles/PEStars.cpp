#include "particles/PEStars.h"

#include <cmath>

#include "base/Random.h"
#include "base/World.h"
#include "render/Textures.h"

namespace {
constexpr float kColumnX = 286; // the chimney the stars rise from: they keep their speed above it
}

TPEStars::TPEStars(const Vec3& origin, int32_t count, const Color4& colour)
    : TParticlesEmitter(origin, count, colour) {
    Texture = TextureTable.star;
    Foreground = false;
    Setup();
}

void TPEStars::Spawn(int i) {
    TParticle& p = Particles[i];
    p.Pos = MakeVec3(static_cast<float>(Origin.x + 3.0L * RandomSym()), Origin.y, 0);
    p.ScaleX = 8;
    p.ScaleY = 1;
    // Tested before drawn: a star that ended its life still fast sideways keeps that speed.
    while (std::fabs(p.Vel.x) < 8)
        p.Vel.x = static_cast<float>(9 * (4.0L * RandomSym() - 1));
    p.Vel.y = 8 * (2 * Random() + 1.5f);
    p.Angle = 360 * Random();
    p.LifeSpan = static_cast<float>(2000.0L * Random() + 200);
    p.Life = 200;
}

void TPEStars::UpdateParticle(int i, float dt) {
    TParticle& p = Particles[i];
    const long double b = (static_cast<long double>(p.LifeSpan) - 1000) / 100 + 10;
    if (std::fabs(static_cast<long double>(p.Pos.x) - kColumnX) > b || p.Pos.y < 250)
        approach(p.Vel.x, RateStep(dt, 0.0008L), 0);
    if (std::fabs(p.Vel.x) > 7) {
        if (p.Pos.y > 300) // still fast sideways high up: pulled down, harder for long lives
            approach(p.Vel.y, static_cast<float>((0.001L * dt) * (0.001L * p.LifeSpan)), -20);
    } else {
        approach(p.Vel.y, RateStep(dt, 0.003L), Emitting ? 0.0f : -70.0f);
    }
    const long double h = static_cast<long double>(p.Pos.y) / 250 - 1;
    p.Pos.x = static_cast<float>(p.Pos.x + h * h * p.Vel.x * dt * 0.001L);
    p.Pos.y = static_cast<float>(p.Pos.y + static_cast<long double>(p.Vel.y) * dt * 0.001L);
    p.ScaleX = static_cast<float>(6 * std::sin(0.001L * GameTime + 7 * i) + 8);
    p.ScaleY = p.ScaleX;
    p.Angle = static_cast<float>(p.Angle + 0.02L * dt);
    if (p.Angle > 360) p.Angle -= 360;
    p.Life = p.LifeSpan; // stars never die
}

void TPEStars::Draw() { DrawParticles(1, 1, 1); } // white, whatever the light
