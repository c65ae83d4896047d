#include "game/SOLantern.h"

#include <cmath>

#include "base/Random.h"
#include "game/Field.h"
#include "game/Game.h"
#include "game/Story.h"
#include "particles/ParticlesEmitter.h"
#include "render/Blend.h"
#include "render/Color.h"
#include "render/Models.h"
#include "render/Textures.h"
#include "render/Transform.h"

namespace {
// Where the flame burns and the halo shines: a little right of and above the lantern's centre.
Vec3 FlamePlace(const TSceneObject& o) {
    return MakeVec3(static_cast<float>(static_cast<long double>(o.Position.x) + o.Shake.x + 2),
                    static_cast<float>(static_cast<long double>(o.Position.y) + o.Shake.y + 20), 0);
}
} // namespace

void TSOLantern::Init() {
    Phase = Random();
    Glow = -0.1f;
    Target = Position;
}

void TSOLantern::Click() {
    if (!Game) return;
    FindLanterns();
    // From stage 4 on a lantern is lit and put out by hand.
    if (Game->Stage >= 4) {
        ToggleState(kOut, kBurning);
        if (State == kOut) StopEmitterOver(FlameEmitter, static_cast<float>(1000 + 2000.0L * Random()));
        if (State == kBurning) StartEmitterOver(FlameEmitter, static_cast<float>(1000 + 2000.0L * Random()));
    }
}

void TSOLantern::Update(float dt) {
    TSceneObject::Update(dt);
    // Each step covers a fixed share of the remaining way, so the lantern slows as it arrives.
    approach(Position.x,
             static_cast<float>(std::fabs(static_cast<long double>(Position.x) - Target.x) * dt * 0.001L),
             Target.x);
    approach(Position.y,
             static_cast<float>(std::fabs(static_cast<long double>(Position.y) - Target.y) * dt * 0.001L),
             Target.y);

    // Its own bobbing replaces the shared sway.
    const long double t = GameTime;
    const long double ph = 360.0L * Phase;
    Shake.x =
        static_cast<float>(5 * (Phase + 1.0L) * std::sin(0.0003L * t + ph) * std::cos(0.0007L * t + ph));
    Shake.y =
        static_cast<float>(4 * (Phase + 1.0L) * std::cos(0.0005L * t + ph) * std::sin(0.0003L * t + ph));

    approach(Glow, RateStep(dt, 0.0003L), State == kBurning ? 0.3f : -0.1f);
    if (TParticlesEmitter* e = GameEmitter(FlameEmitter)) e->Origin = FlamePlace(*this);
}

void TSOLantern::Draw() {
    TSceneObject::Draw();
    if (!Visible || Glow < 0) return;
    // The halo sits where the flame burns.
    SetColor(1, 1, 1, Glow);
    BindTexture(TextureTable.star_light);
    BlendAdditive();
    PushMatrix();
    const Vec3 at = FlamePlace(*this);
    Translate(at.x, at.y);
    Scale(128, 128);
    CallList(QuadList);
    PopMatrix();
    BlendAlpha();
}
