/*
 * Drops rain from randomly chosen clouds, fall at a steady speed with a push from the wind, and
 * start again at a cloud after landing. Spawn picks the cloud and the landing height;
 * UpdateParticle holds the life until that height is reached. The cloud pointers must be stored
 * before Setup, which already spawns drops.
 */
#include "particles/PERain.h"

#include "base/Random.h"
#include "base/World.h"
#include "render/Textures.h"

TPERain::TPERain(const Vec3& origin, int32_t count, const Color4& colour, const TCloudLayer* const clouds[2])
    : TParticlesEmitter(origin, count, colour) {
    if (clouds) {
        Clouds[0] = clouds[0];
        Clouds[1] = clouds[1];
    }
    const uint32_t textures[3] = {TextureTable.rain1, TextureTable.rain2, TextureTable.rain3};
    Texture = textures[RandomInt(3)];
    Foreground = true;
    SpeedFactor = 1.0f;
    Setup();
}

void TPERain::Spawn(int i) {
    TParticle& p = Particles[i];
    // The first layer, always there, gives the light rain; the storm's layer rains while shown.
    const TCloudLayer* layer = Clouds[0];
    if (Clouds[1] && Clouds[1]->LayerVisible() && RandomInt(2) != 0) layer = Clouds[1];
    float cloudX = Origin.x, cloudY = Origin.y, w = 0;
    if (layer && layer->CloudCount() > 0) {
        const int32_t c = RandomInt(layer->CloudCount());
        const Vec3 centre = layer->CloudCentre(c);
        cloudX = centre.x;
        cloudY = centre.y;
        w = layer->CloudWidth(c);
    }
    // A cloud 100 wide centred at 200 drops rain between 160 and 240; without a cloud w is 0 and
    // the drop starts exactly at the origin.
    p.Pos.x = static_cast<float>(cloudX + 0.4L * w * RandomSym());
    p.Pos.y = cloudY;
    p.Pos.z = 0;
    p.ScaleX = 8;
    p.ScaleY = static_cast<float>(5.0L * RandomSym() + 16);
    p.Vel.x = 0;
    p.Vel.y = static_cast<float>(-0.2L * (Random() + 1.0L) * SpeedFactor);
    p.Ground = -30;
    // Most drops over the middle land on the meadow; the rest fall out of view.
    if (p.Pos.x > 50 && p.Pos.x < 450 && Random() > 0.3L)
        p.Ground = static_cast<float>(50.0L * RandomSym() + 170);
    p.LifeSpan = 30;
    p.Life = static_cast<float>(0.7L * p.LifeSpan);
}

void TPERain::UpdateParticle(int i, float dt) {
    TParticle& p = Particles[i];
    const long double w = World.Wind;
    // Wind is read at each step, so drops already in the air follow a change.
    p.Pos.x = static_cast<float>(p.Pos.x + (p.Vel.x + 0.001L * w) * dt);
    p.Pos.y = static_cast<float>(p.Pos.y + static_cast<long double>(p.Vel.y) * dt);
    // Update subtracts dt before this line, so even a step longer than the 21 ms of life cannot
    // end a falling drop.
    if (p.Pos.y > p.Ground) p.Life = static_cast<float>(0.7L * p.LifeSpan); // held while falling
}
