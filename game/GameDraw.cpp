// The game frame: particles and objects in their depth order, tooltips and closing texts, the
// picture over the view, the fade-in veil, the menu, the stage arrow, the pointer sprite and the
// developer figures.
#include <string>

#include "base/Input.h"
#include "base/Settings.h"
#include "game/Field.h"
#include "game/Game.h"
#include "game/Strings.h"
#include "particles/ParticlesEngine.h"
#include "render/Color.h"
#include "render/Font.h"
#include "render/Models.h"
#include "render/Textures.h"
#include "render/Transform.h"

namespace {
// Developer labels in the fonts' single-byte Cyrillic (code page 1251), each seven characters:
// "фпс    ", "частиц ", "ветер  ".
constexpr const char* kLabelFps = "\xF4\xEF\xF1    ";
constexpr const char* kLabelParticles = "\xF7\xE0\xF1\xF2\xE8\xF6 ";
constexpr const char* kLabelWind = "\xE2\xE5\xF2\xE5\xF0  ";
constexpr int kEndingSet1 = 5; // closing texts of a good ending: end1_1..end1_5
constexpr int kEndingSet2 = 4; // of a bad ending: end2_1..end2_4, after set 1

void Print(const std::string& text, float size, float x, float y) {
    if (Font) Font->Print(text, size, x, y);
}

void DrawDeveloperOverlay() {
    SetColor(0.5f, 0.5f, 0.5f, 1);
    Print(kLabelFps + IntToStr(Fps), 80, 400, 400);
    Print(kLabelParticles + IntToStr(ParticlesDrawn), 80, 400, 380);
    Print(IntToStr(RoundInt(Game->Cursor.x)) + ", " + IntToStr(RoundInt(Game->Cursor.y)), 80, 400, 360);
    Print(kLabelWind + IntToStr(RoundInt(static_cast<double>(Game->Wind) * 100)), 80, 400, 340);
}
} // namespace

void TGame::Draw() {
    ShareWorld(); // the frame shows the light as it is now
    if (ParticlesEngine) ParticlesEngine->DrawBack();
    GameScene->Draw();
    if (ParticlesEngine) ParticlesEngine->DrawFront();
    GameScene->DrawHints();
    DrawEndings();

    SetColor(1, 1, 1, 0.5f);
    DrawSprite(TextureTable.post, 250, 250, 512, 512);

    if (GameScene->Reveal < 1) {
        SetColor(1, 1, 1, 1 - GameScene->Reveal);
        DrawSprite(TextureTable.none, 250, 250, 510, 510);
    }

    if (MenuActive) {
        SetColor(0, 0, 0, 1);
        Print(TitleText, 100, 282, 225);
        MenuScene->Draw();
    }

    DrawArrow();
    DrawPointer();
    if (DeveloperMode) DrawDeveloperOverlay();
}

void TGame::DrawEndings() {
    if (Stage != 5) return;
    // The closing texts rise one after another in the tooltips' style; they do not shake.
    const bool good = Score > 0;
    const int first = good ? 0 : kEndingSet1;
    const int count = good ? kEndingSet1 : kEndingSet2;
    for (int k = 1; k <= count; ++k) {
        const TStringEnding& e = EndingTexts[first + k - 1];
        GameScene->DrawTooltip(e.Position, e.Text, EndingAlpha[k]);
    }
}

void TGame::DrawArrow() {
    if (ArrowAlpha < 0) return;
    const TSceneObject* marker = GameObject(kSlotState);
    const float y = marker ? marker->Position.y : 250;
    SetColor(1, 1, 1, ArrowAlpha);
    BindTexture(TextureTable.arrow1);
    PushMatrix();
    Translate(40, y);
    Scale(64, 128);
    if (!ArrowUp) Scale(1, -1); // after a bad choice the arrow points down
    CallList(QuadList);
    PopMatrix();
}

void TGame::DrawPointer() {
    SetColor(1, 1, 1, 1);
    DrawSprite(MouseDown ? TextureTable.cursor2 : TextureTable.cursor1, Cursor.x, Cursor.y, 16, 16);
}
