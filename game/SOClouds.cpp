/*
 * Moves, fades and draws a layer of clouds whose number is fixed at construction. Show and Hide
 * only set flags; Update turns them into opacity, and hides the layer itself once an unwanted
 * cloud has faded. Clouds that drift out on the right are reused through Respawn, so the vector is
 * not resized after the constructor. Wind and light come from Game, with 0 and 1 standing in when
 * there is none.
 */
#include "game/SOClouds.h"

#include <cmath>

#include "base/Random.h"
#include "base/Settings.h"
#include "game/Field.h"
#include "game/Game.h"
#include "particles/ParticlesEmitter.h"
#include "render/Color.h"
#include "render/Models.h"
#include "render/Textures.h"
#include "render/Transform.h"

namespace {
constexpr float kCloudWidth = 512;
constexpr float kCloudHeight = 16;
constexpr float kRainToggleMs = 4000;
} // namespace

TSOClouds::TSOClouds(int32_t count) {
    Create("clouds", -1, -1, -1, -1, 1, false, false, 1);
    Kinds.resize(kCloudKinds);
    for (TCloudKind& k : Kinds) {
        k.Texture = LoadTexture(kCloudPicture);
        k.Size = MakeVec3(kCloudWidth, kCloudHeight, 0);
    }
    // A count of zero or less gives an empty layer.
    Clouds.resize(count > 0 ? static_cast<size_t>(count) : 0);
    for (int i = 0; i < static_cast<int>(Clouds.size()); ++i)
        Respawn(i);
    Keep = false;
}

void TSOClouds::Respawn(int i) {
    TCloud& c = Clouds[i];
    c.Kind = static_cast<uint8_t>(RandomInt(kCloudKinds));
    // One draw per statement fixes the order in which the random numbers are used; as arguments of
    // one call their order would be unspecified.
    const float r1 = Random();
    const float r2 = Random();
    const float r3 = Random();
    const float r4 = Random();
    c.Pos = MakeVec3(static_cast<float>(r1 * 700.0L - 256), static_cast<float>(500 - r2 * 240.0L), 0);
    c.BaseY = c.Pos.y;
    c.Speed = static_cast<float>(r3 * 3.0L + 1);
    c.Alpha = -r4;
}

void TSOClouds::Update(float dt) {
    const long double wind = Game ? Game->Wind : 0.0f;
    for (int i = 0; i < static_cast<int>(Clouds.size()); ++i) {
        TCloud& c = Clouds[i];
        bool faded;
        if (Visible && Keep) {
            approach(c.Alpha, RateStep(dt, 0.0005L), 0.5f);
            faded = true;
        } else {
            // Unwanted: a slow fade; the layer goes as soon as one cloud has faded out.
            approach(c.Alpha, RateStep(dt, 0.0001L), -0.1f);
            // A new cloud still below 0 counts as faded too, so hiding a layer soon after a
            // respawn can remove it in the next step.
            faded = c.Alpha <= 0;
        }
        if (faded && !Keep) Visible = false;
        // With Speed 2 and wind 1, a 16 ms step moves the cloud 16 * 2 * 0.004 = 0.128 units.
        c.Pos.x = static_cast<float>(c.Pos.x + static_cast<long double>(dt) * c.Speed * 0.004L * wind);
        // Worked out from BaseY, not from the last Pos.y, so the bobbing stays within 4 units and
        // does not add up; 138 * i sets the clouds out of step.
        c.Pos.y = static_cast<float>(c.BaseY + 4 * std::sin(138 * i + 0.0005L * GameTime));
        // At a width of 512 the centre must pass 1012, well after the cloud's left edge has passed
        // 500.
        if (c.Pos.x > 500 + CloudWidth(i) && Visible) Respawn(i);
    }
}

void TSOClouds::Draw() {
    if (!Visible) return;
    const float l = Game ? Game->Light : 1.0f;
    for (const TCloud& c : Clouds) {
        if (c.Kind >= Kinds.size()) continue;
        const TCloudKind& k = Kinds[c.Kind];
        if (DeveloperMode && Hovered)
            SetColor(Clickable ? 0.9f : 1.0f, Clickable ? 1.0f : 0.9f, 0.9f, c.Alpha);
        else
            SetColor(l, l, l, c.Alpha); // the clouds ignore their light response
        BindTexture(k.Texture);
        PushMatrix();
        Translate(c.Pos.x, c.Pos.y);
        Scale(k.Size.x, k.Size.y);
        CallList(QuadList);
        PopMatrix();
    }
}

bool TSOClouds::HitTest(const Vec3& point) {
    if (!Visible) return false;
    Hovered = true;
    for (const TCloud& c : Clouds) {
        if (c.Kind >= Kinds.size()) continue;
        const Vec3& s = Kinds[c.Kind].Size;
        // A cloud centred at (100, 300) is hit for x between -156 and 356 and y between 292 and
        // 308.
        if (c.Pos.x - s.x / 2 < point.x && point.x < c.Pos.x + s.x / 2 && c.Pos.y - s.y / 2 < point.y &&
            point.y < c.Pos.y + s.y / 2)
            return true;
    }
    Hovered = false;
    return false;
}

void TSOClouds::Click() {
    if (!Game || Game->Stage != 2) return;
    if (TParticlesEmitter* rain = GameEmitter(TStoryEmitter::Rain)) rain->Toggle(kRainToggleMs);
}

float TSOClouds::CloudWidth(int32_t i) const {
    const uint8_t kind = Clouds[i].Kind;
    return kind < Kinds.size() ? Kinds[kind].Size.x : 0;
}

void TSOClouds::Show() {
    Keep = true;
    Visible = true;
}

void TSOClouds::Hide() { Keep = false; }
