/*
 * Moves and draws slanted rays of light that brighten, then dim, as they slide down and to the
 * left. Spawn gives a ray its full life, the base's Update counts that down and calls
 * UpdateParticle, and Draw works out the opacity from what is left.
 */
#include "particles/PEGleams.h"

#include "base/Random.h"
#include "render/Color.h"
#include "render/Models.h"
#include "render/Textures.h"
#include "render/Transform.h"

TPEGleams::TPEGleams(const Vec3& origin, int32_t count, const Color4& colour)
    : TParticlesEmitter(origin, count, colour) {
    Texture = TextureTable.gleam;
    Foreground = true;
    Setup();
}

void TPEGleams::Spawn(int i) {
    TParticle& p = Particles[i];
    const float sx = RandomSym();
    p.Pos.x = static_cast<float>(static_cast<long double>(Origin.x) + 100 + 300.0L * sx);
    const float sy = RandomSym();
    p.Pos.y = static_cast<float>(Origin.y + 10.0L * sy);
    p.Pos.z = 0;
    p.ScaleX = static_cast<float>(1.5L * (24.0L * Random() + 8));
    p.ScaleY = static_cast<float>(2.5L * (150.0L * Random() + 100));
    p.Vel.x = static_cast<float>(-0.007L * Random());
    p.Angle = -45;
    p.LifeSpan = static_cast<float>(4000.0L * Random() + 4000);
    p.Life = p.LifeSpan;
}

void TPEGleams::UpdateParticle(int i, float dt) {
    TParticle& p = Particles[i];
    // Along its own diagonal, shrinking as it goes.
    const long double d = static_cast<long double>(p.Vel.x) * dt;
    // The same step d serves both axes, which keeps the path at 45 degrees. With Vel.x -0.005 and
    // dt 20, d is -0.1 and each size loses 0.05.
    p.Pos.x = static_cast<float>(p.Pos.x + d);
    p.Pos.y = static_cast<float>(p.Pos.y + d);
    p.ScaleX = static_cast<float>(p.ScaleX + 0.5L * d);
    p.ScaleY = static_cast<float>(p.ScaleY + 0.5L * d);
}

void TPEGleams::Draw() {
    BindTexture(Texture);
    for (const TParticle& p : Particles) {
        // A ray waiting in its start delay stays in place with the light it had.
        if (!(p.Life > 0)) continue;
        ++ParticlesDrawn;
        const long double f = static_cast<long double>(p.Life) / p.LifeSpan;
        // Opacity peaks at half life: with LifeSpan 6000, a Life of 4500 gives 0.5, 3000 gives 1
        // and 1500 gives 0.5 again.
        const long double a = static_cast<long double>(p.LifeSpan) / 2 >= p.Life - 1.0L ? f : 1 - f;
        SetColor(Color.r, Color.g, Color.b, static_cast<float>(2 * a));
        PushMatrix();
        Translate(p.Pos.x, p.Pos.y, p.Pos.z);
        // Width and height differ, so swapping Rotate and Scale would change the ray's shape.
        Rotate(p.Angle);
        Scale(p.ScaleX, p.ScaleY);
        CallList(QuadList);
        PopMatrix();
    }
}
