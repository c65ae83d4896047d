// The game frame: particles and objects in their depth order, tooltips and closing texts, the
// picture over the view, the fade-in veil, the menu, the stage arrow, the pointer sprite and the
// developer figures.
#include <GL/gl.h>

#include <string>

#include "game/Game.h"
#include "particles/ParticlesEngine.h"
#include "render/Font.h"
#include "render/Models.h"
#include "render/Textures.h"
#include "shell/Main.h"
#include "shell/Options.h"
#include "shell/Strings.h"
#include "shell/Window.h"

namespace {
// Developer labels in the fonts' single-byte Cyrillic (code page 1251), each seven characters:
// "фпс    ", "частиц ", "ветер  ".
constexpr const char* kLabelFps = "\xF4\xEF\xF1    ";
constexpr const char* kLabelParticles = "\xF7\xE0\xF1\xF2\xE8\xF6 ";
constexpr const char* kLabelWind = "\xE2\xE5\xF2\xE5\xF0  ";

void Print(const std::string& text, float size, float x, float y) {
    if (Font) Font->Print(text, size, x, y);
}

void DrawDeveloperOverlay() {
    glColor4f(0.5f, 0.5f, 0.5f, 1);
    Print(kLabelFps + IntToStr(Fps), 80, 400, 400);
    Print(kLabelParticles + IntToStr(ParticlesDrawn), 80, 400, 380);
    Print(IntToStr(RoundInt(Game->Cursor.x)) + ", " + IntToStr(RoundInt(Game->Cursor.y)), 80, 400, 360);
    Print(kLabelWind + IntToStr(RoundInt(static_cast<double>(Game->Wind) * 100)), 80, 400, 340);
}
} // namespace

void TGame::Draw() {
    if (ParticlesEngine) ParticlesEngine->DrawBack();
    GameScene->Draw();
    if (ParticlesEngine) ParticlesEngine->DrawFront();
    GameScene->DrawHints();

    glColor4f(1, 1, 1, 0.5f);
    DrawSprite(TextureTable.post, 250, 250, 512, 512);

    if (GameScene->Reveal < 1) {
        glColor4f(1, 1, 1, 1 - GameScene->Reveal);
        DrawSprite(TextureTable.none, 250, 250, 510, 510);
    }

    if (MenuActive) {
        glColor4f(0, 0, 0, 1);
        Print(TitleText, 100, 282, 225);
        MenuScene->Draw();
    }

    DrawArrow();
    DrawPointer();
    if (DeveloperMode) DrawDeveloperOverlay();
}

void TGame::DrawArrow() {
    if (ArrowAlpha < 0) return;
    const TSceneObject* marker = GameObject(kSlotState);
    const float y = marker ? marker->Position.y : 250;
    glColor4f(1, 1, 1, ArrowAlpha);
    BindTexture(TextureTable.arrow1);
    glPushMatrix();
    glTranslatef(40, y, 0);
    glScalef(64, 128, 1);
    if (!ArrowUp) glScalef(1, -1, 1); // after a bad choice the arrow points down
    glCallList(QuadList);
    glPopMatrix();
}

void TGame::DrawPointer() {
    glColor4f(1, 1, 1, 1);
    DrawSprite(MouseDown ? TextureTable.cursor2 : TextureTable.cursor1, Cursor.x, Cursor.y, 16, 16);
}
