/*
 * Holds one picture of a scene: its frames, hit box, state and shaking. Create loads the textures
 * and resets the fields; after that, SetState starts a crossfade that Update runs down and Draw
 * turns into alpha. Update also chooses the Shake offset, which both Draw and HitTest add to
 * Position, so the hit box follows the trembling picture.
 */
#include "scene/SceneObject.h"

#include <cmath>

#include "base/Random.h"
#include "base/World.h"
#include "render/Color.h"
#include "render/Models.h"
#include "render/Textures.h"
#include "render/Transform.h"

std::string FramePicture(const std::string& name, int frameCount, int i) {
    return "textures/" + name + (frameCount > 1 ? IntToStr(i) : std::string()) + ".png";
}

void TSceneObject::Create(const std::string& name, float x, float y, float w, float h, uint8_t frames,
                          bool clickable, bool visible, float lightResponse) {
    Name = name;
    Position = MakeVec3(x, y, 0);
    Size = MakeVec3(w, h, 0);
    LightResponse = lightResponse;
    // Position has to be set by now, because SetHitRect stores the box relative to it. With x 100
    // and w 40 the edges are 80 and 120, giving offset 0 and half-width 20.
    SetHitRect(x - w / 2, y + h / 2, x + w / 2, y - h / 2);
    HintAnchor = Position;
    State = kRest;
    FrameCount = frames == 0 ? 1 : frames;
    Frames.assign(FrameCount, 0);
    Hints.assign(FrameCount, std::string());
    for (int i = 1; i <= FrameCount; ++i)
        Frames[i - 1] = LoadTexture(FramePicture(name, FrameCount, i));
    Clickable = clickable;
    Visible = visible;
    Pickable = true;
    Shake = MakeVec3(0, 0, 0);
    Alpha = 1;
    Angle = 0;
    HoverFade = -1;
    // 0 means no earlier state, which makes Draw skip the crossfade.
    PrevState = 0;
    Hovered = false;
    Crossfade = 0;
    // Comes last, so Init finds the fields above already set and can change them.
    Init();
}

// The edges count as inside. The box stays upright whatever Angle is.
bool TSceneObject::HitTest(const Vec3& point) {
    if (!Pickable || !Visible) return false;
    // The centre is stored as a float; the edges are compared unrounded.
    const long double cx = static_cast<float>(static_cast<long double>(Position.x) + BoxOffset.x + Shake.x);
    const long double cy = static_cast<float>(static_cast<long double>(Position.y) + BoxOffset.y + Shake.y);
    if (cx - BoxHalf.x <= point.x && point.x <= cx + BoxHalf.x && cy - BoxHalf.y <= point.y &&
        point.y <= cy + BoxHalf.y) {
        Hovered = true;
        return true;
    }
    return false;
}

// Crossfade starts at 2 and falls towards -1. From 2 to 1 the new frame's alpha is not above 0, so
// the old frame shows alone; from 1 to 0 the new one fades in over it, with alpha 0.75 at 0.25.
// Below 0 the new frame is drawn alone.
void TSceneObject::SetState(uint8_t state) {
    PrevState = State;
    State = state;
    Crossfade = 2;
}

// Frame k counted from 1; texture 0 for a frame the object does not have, so a state beyond
// the frames never reads past the array.
static uint32_t FrameTexture(const std::vector<uint32_t>& frames, int k) {
    return k >= 1 && k <= static_cast<int>(frames.size()) ? frames[k - 1] : 0;
}

void TSceneObject::Draw() {
    if (!Visible) return;
    const uint32_t current = FrameCount == 1 ? FrameTexture(Frames, 1) : FrameTexture(Frames, State);
    PushMatrix();
    Translate(Position.x + Shake.x, Position.y + Shake.y);
    // Vertices are scaled before they are turned, so a picture with unequal sides keeps its shape
    // at any angle.
    Rotate(Angle);
    Scale(Size.x, Size.y);
    const float g = World.Light * LightResponse;
    // The crossfade needs the frame that is fading out; before the first state change there is
    // none, and the current frame is drawn alone.
    if (Crossfade >= 0 && FrameCount > 1 && PrevState >= 1) {
        SetColor(g, g, g, 1);
        BindTexture(FrameTexture(Frames, PrevState));
        CallList(QuadList);
        SetColor(g, g, g, 1 - Crossfade);
        BindTexture(current);
        CallList(QuadList);
    } else {
        SetColor(g, g, g, Alpha);
        BindTexture(current);
        CallList(QuadList);
    }
    PopMatrix();
}

void TSceneObject::Update(float dt) {
    const float step = RateStep(dt, 0.001L);
    if (Visible) approach(Alpha, step, 1);
    approach(Crossfade, step, -1);
    bool calm = true;

    // While the engine runs, everything trembles.
    const TMachineShake& machine = World.Machine;
    if (machine.EngineRunning) {
        // Shake.y is not touched here, and when the draw fails Shake.x keeps its last value too.
        if (Random() > 0.3L) Shake.x = RandomSym() * 0.5f;
        calm = false;
    }
    if (StormFlag) {
        if (Random() > 0.4f) {
            // Separate statements fix the order of the two random draws, x before y.
            const float r1 = RandomSym();
            const float r2 = RandomSym();
            Shake.x = r1 * 0.5f;
            Shake.y = r2 * 0.5f;
        }
        calm = false;
    }
    // The loose piece's fall shakes the whole scene.
    if (machine.PieceLoose) {
        // The shaking grows likelier as v rises from -3000: at -1500 the draw has to exceed 0.5,
        // and from 0 on the threshold is 0 or less. The strength c stays 1 up to v 1500 and then
        // drops, to 0.5 at 2250. Shake is assigned, not added, so this replaces what the engine or
        // storm set.
        const long double v = machine.PieceFallTime;
        if (v > -3000) {
            const long double u = Random();
            if (u > 1 - (v + 3000) / 3000) {
                long double c = (3000 - v) / 1500;
                if (c > 1) c = 1;
                const float r1 = RandomSym();
                const float r2 = RandomSym();
                Shake.x = static_cast<float>(r1 * c);
                Shake.y = static_cast<float>(c * r2);
            }
        }
        calm = false;
    }
    // A slow sway of at most 2 units each way. It depends on GameTime alone, so calm objects move
    // together.
    if (calm) {
        const long double t = GameTime;
        Shake.x = static_cast<float>(2 * std::sin(0.0002L * t) * std::cos(0.0005L * t));
        Shake.y = static_cast<float>(2 * std::cos(0.0004L * t) * std::sin(0.0003L * t));
    }
}

// Takes any two opposite corners. The offset from Position is stored, so the box moves along when
// Position changes later.
void TSceneObject::SetHitRect(float x1, float y1, float x2, float y2) {
    const long double cx = (static_cast<long double>(x1) + x2) / 2 - Position.x;
    const long double cy = (static_cast<long double>(y1) + y2) / 2 - Position.y;
    BoxOffset = MakeVec3(static_cast<float>(cx), static_cast<float>(cy), 0);
    BoxHalf = MakeVec3(std::fabs(x1 - x2) / 2, std::fabs(y1 - y2) / 2, 0);
}

void TSceneObject::SetHintAnchor(float x, float y) { HintAnchor = MakeVec3(x, y, 0); }

// Any state other than a leads to a: with a 1 and b 2, state 3 becomes 1.
void TSceneObject::ToggleState(uint8_t a, uint8_t b) { SetState(State == a ? b : a); }
