#include "particles/PERain.h"

#include "game/Game.h"
#include "game/SOClouds.h"
#include "render/Textures.h"
#include "shell/Random.h"

TPERain::TPERain(const Vec3& origin, int32_t count, const Color4& colour)
    : TParticlesEmitter(origin, count, colour) {
    const GLuint textures[3] = {TextureTable.rain1, TextureTable.rain2, TextureTable.rain3};
    Texture = textures[RandomInt(3)];
    Foreground = true;
    SpeedFactor = 1.0f;
    Setup();
}

void TPERain::Spawn(int i) {
    TParticle& p = Particles[i];
    // The first layer, always there, gives the light rain; the storm's layer rains while shown.
    const TSOClouds* layer = GameObjectAs<TSOClouds>(kSlotClouds1);
    const TSOClouds* second = GameObjectAs<TSOClouds>(kSlotClouds2);
    if (second && second->Visible && RandomInt(2) != 0) layer = second;
    // Without clouds (no playing field yet) a drop starts at the origin.
    float cloudX = Origin.x, cloudY = Origin.y, w = 0;
    if (layer && !layer->Clouds.empty()) {
        const TCloud& c = layer->Clouds[RandomInt(static_cast<int>(layer->Clouds.size()))];
        cloudX = c.Pos.x;
        cloudY = c.Pos.y;
        if (c.Kind < layer->Kinds.size()) w = layer->Kinds[c.Kind].Size.x;
    }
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
    const long double w = Game ? Game->Wind : 0.0f;
    p.Pos.x = static_cast<float>(p.Pos.x + (p.Vel.x + 0.001L * w) * dt);
    p.Pos.y = static_cast<float>(p.Pos.y + static_cast<long double>(p.Vel.y) * dt);
    if (p.Pos.y > p.Ground) p.Life = static_cast<float>(0.7L * p.LifeSpan); // held while falling
}
