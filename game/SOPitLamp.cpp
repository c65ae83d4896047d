/*
 * Turns the lamp towards the pointer and works out the strength of its light. SetState starts the
 * flicker and switches the gleams, Update lets the flicker die down and settles Beam, and Draw
 * paints the cone from Beam and Angle. Update also runs CalmStorm after both are renewed.
 */
#include "game/SOPitLamp.h"

#include <cmath>

#include "base/Random.h"
#include "game/Field.h"
#include "game/Game.h"
#include "game/SOPit.h"
#include "game/Story.h"
#include "render/Blend.h"
#include "render/Color.h"
#include "render/Models.h"
#include "render/Textures.h"
#include "render/Transform.h"

namespace {
constexpr float kMaxAim = 58;               // degrees either side of upright
constexpr long double kRayHalfAngle = 8.8L; // the edge rays, degrees off the beam's axis
} // namespace

void TSOPitLamp::Init() {
    Flicker = -1;
    Beam = -1;
}

void TSOPitLamp::SetState(uint8_t state) {
    TSceneObject::SetState(state);
    // Beam still holds its old value here, so a shining lamp flickers as it goes out, while one
    // already dark stays dark.
    if (Beam > 0 || State == kLit) Flicker = 0.5f;
    if (State == kDark) StopEmitterOver(TStoryEmitter::Gleams, 1000);
    if (State == kLit) StartEmitterOver(TStoryEmitter::Gleams, 5000);
}

void TSOPitLamp::Update(float dt) {
    TSceneObject::Update(dt);
    if (!Game) return;

    // Aim at the pointer; a pointer right on the lamp gives no direction (not-a-number), which
    // the clamp below turns into the far left.
    Vec3 d = MakeVec3(Position.x - Game->Cursor.x, Position.y - Game->Cursor.y, 0);
    VecNormalize(d);
    // Only the sideways share counts: a pointer straight above or below gives 90 - 90 = 0, one
    // level with the lamp at a larger x gives 0 - 90 = -90, later held to -58.
    float aim = static_cast<float>(ArcCos(-d.x) * 180.0L / kPi - 90);
    TSceneObject* pit = GameObject(kSlotPit);
    if (pit && pit->State == TSOPit::kClosed) aim = 0;
    // Written as a negation because comparisons with not-a-number are false; a plain "less than"
    // would let it through into Angle.
    if (!(aim >= -kMaxAim)) aim = -kMaxAim;
    if (aim > kMaxAim) aim = kMaxAim;
    approach(Angle, static_cast<float>(dt * (std::fabs(static_cast<long double>(aim) - Angle) + 1) * 0.004L),
             aim);

    approach(Flicker, RateStep(dt, 0.0005L), -1);
    // At Flicker 0.5 about half the steps pick a new Beam, from 0 to 1 when dark and 0.5 to 1.5
    // when lit. Below 0 the test cannot pass, and the next line fixes the value.
    if (Random() > 1.0L - Flicker) Beam = static_cast<float>(Random() + (State - kDark) * 0.5L);
    if (Flicker < 0) Beam = State == kLit ? 1.0f : -1.0f;

    CalmStorm(*this, dt);
}

void TSOPitLamp::Draw() {
    if (Beam >= 0) {
        PushMatrix();
        Translate(Position.x + Shake.x, Position.y + Shake.y);
        // The cone's texture slides as the beam turns.
        TranslateTexture(MakeVec3(static_cast<float>(Angle * 0.003L), 0, 0));

        BlendAdditive();
        BindTexture(TextureTable.light);
        SetColor(1, 1, 1, static_cast<float>(0.1L * Beam));
        PushMatrix();
        Rotate(Angle);
        Scale(512, 512);
        CallList(RayList);
        PopMatrix();

        BlendAlpha();
        UntranslateTexture();
        BindTexture(TextureTable.water1);
        SetColor(1, 1, 1, static_cast<float>(0.3L * Beam));
        for (long double edge : {Angle + kRayHalfAngle, Angle - kRayHalfAngle}) {
            PushMatrix();
            Rotate(static_cast<float>(edge));
            Scale(16, 580);
            // Applied inside the scaling, so 0.43 moves the ray 0.43 * 580 = 249.4 units along its
            // own length.
            Translate(0, 0.43f);
            CallList(QuadList);
            PopMatrix();
        }
        PopMatrix();
    }
    // Drawn last, so the lamp covers the root of its beam.
    TSceneObject::Draw();
}
