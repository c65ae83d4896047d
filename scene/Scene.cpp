/*
 * Runs one scene's objects through a frame. Update finds the object under the cursor and moves the
 * tooltip fades; DrawHints and Click then use what it left, through HoverFade and HoverIndex.
 * LoadHints fills the hint texts from the scene's ini file, so the slots have to be filled before
 * it runs.
 */
#include "scene/Scene.h"

#include <cmath>

#include "base/Settings.h"
#include "base/World.h"
#include "platform/IniFile.h"
#include "platform/Platform.h"
#include "render/Color.h"
#include "render/Font.h"
#include "render/Models.h"
#include "render/Textures.h"

namespace {

constexpr long double kHoverFadeRate = 0.0015L; // per ms, times (|HoverFade| + 1)
constexpr long double kTooltipBoxAlpha = 0.7L;  // the box is a little more transparent than its text
constexpr float kTooltipTextGrey = 0.3f;
constexpr float kTooltipTextSize = 100; // font size: 10 units per character

} // namespace

TScene::~TScene() {
    for (TSceneObject*& o : Objects) {
        delete o;
        o = nullptr;
    }
}

void TScene::LoadHints(const std::string& sceneName) {
    IniFile ini;
    ini.Open(ExecutableFolder() + "local\\" + LanguageFolder() + "\\" + sceneName + ".ini");
    for (int slot = 0; slot < kSceneSlots; ++slot) {
        TSceneObject* o = Objects[slot];
        if (!o) continue;
        // Objects that share a name share the section: it is read once.
        const TSceneObject* same = nullptr;
        // Searching the earlier slots is enough, since their hints are already loaded.
        for (int k = 0; k < slot && !same; ++k)
            if (Objects[k] && Objects[k]->Name == o->Name) same = Objects[k];
        if (same) {
            o->Hints = same->Hints;
            continue;
        }
        // Keys are read from "1" up to the first gap; later keys are not the object's.
        o->Hints.clear();
        for (int i = 1; ini.HasKey(o->Name, IntToStr(i)); ++i)
            o->Hints.push_back(ini.ReadString(o->Name, IntToStr(i), "00"));
        if (o->Hints.empty()) o->Hints.assign(1, "0000");
    }
    ini.Close();
}

void TScene::Update(float dt) {
    const Vec3& cursor = World.Cursor;
    const bool lastStage = World.Stage >= 5;
    HoverIndex = -1;
    // Draw paints slots upward, so walking down gives the hit to the topmost object. Once
    // HoverIndex is set, HitTest is no longer called for lower slots.
    for (int i = kSceneSlots - 1; i >= 0; --i) {
        TSceneObject* o = Objects[i];
        if (!o) continue;
        o->Hovered = false;
        if (HoverIndex < 0 && o->HitTest(cursor)) HoverIndex = i;
        o->Update(dt);
        // The rest value lies below 0, where DrawHints shows nothing, so a new hover brings up its
        // tooltip after a short delay. The step grows with the distance from 0: with dt 10 it is
        // 0.015 at fade 0 and 0.03 at fade 1.
        const float target = i == HoverIndex && !lastStage ? 1.0f : -0.5f;
        const long double rate = (std::fabs(static_cast<long double>(o->HoverFade)) + 1) * kHoverFadeRate;
        approach(o->HoverFade, static_cast<float>(rate * dt), target);
    }
    // With no hit, slot 0 becomes Click's target; the fades above still saw -1.
    if (HoverIndex < 0) HoverIndex = 0;
}

void TScene::Draw() {
    const float l = World.Light;
    for (int i = 1; i < kSceneSlots; ++i) {
        TSceneObject* o = Objects[i];
        if (!o) continue;
        SetColor(l, l, l, o->Alpha);
        o->Draw();
    }
}

void TScene::DrawHints() {
    for (TSceneObject* o : Objects) {
        if (!o || !o->Visible || !o->Pickable || !(o->HoverFade > 0) || o->Hints.empty()) continue;
        // A state beyond the hints shows the first one.
        const size_t k = o->State >= 1 && o->Hints.size() >= o->State ? o->State - 1u : 0u;
        const Vec3 anchor = MakeVec3(o->HintAnchor.x + o->Shake.x, o->HintAnchor.y + o->Shake.y, 0);
        DrawTooltip(anchor, o->Hints[k], o->HoverFade);
    }
}

void TScene::DrawTooltip(const Vec3& anchor, const std::string& text, float alpha) {
    // Half the distance between the first and last characters' centres. Five characters give 20:
    // the caps centre on anchor.x - 8 and + 48, and the middle, 45 wide, overlaps each by 2.5.
    const float h = (static_cast<float>(text.size()) - 1) * 5;
    SetColor(1, 1, 1, static_cast<float>(kTooltipBoxAlpha * alpha));
    DrawSprite(TextureTable.text1, anchor.x - 8, anchor.y, 16, 32);
    DrawSprite(TextureTable.text2, static_cast<float>(static_cast<long double>(anchor.x) + 2 * h + 8),
               anchor.y, 16, 32);
    DrawSprite(TextureTable.text3, anchor.x + h, anchor.y, 2 * h + 5, 32);
    SetColor(kTooltipTextGrey, kTooltipTextGrey, kTooltipTextGrey, alpha);
    if (Font) Font->Print(text, kTooltipTextSize, anchor.x, anchor.y);
}

void TScene::Click() {
    if (HoverIndex < 0 || HoverIndex >= kSceneSlots) return;
    TSceneObject* o = Objects[HoverIndex];
    if (o && o->Clickable && o->Visible) o->Click();
}
