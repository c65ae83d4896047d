#include "shell/Window.h"

#include <GL/gl.h>

#include "game/Game.h"
#include "platform/Platform.h"
#include "render/Models.h"
#include "render/Textures.h"
#include "shell/Intro.h"
#include "shell/Loading.h"
#include "shell/Main.h"
#include "shell/Screen.h"

namespace {

void UpdateMousePos(uint32_t lParam) {
    const uint32_t px = lParam & 0xFFFFu;
    const uint32_t py = (lParam >> 16) & 0xFFFFu;
    MousePos.x = static_cast<float>(px) / Screen.Scale;
    MousePos.y = static_cast<float>(Screen.Height - static_cast<int>(py)) / Screen.Scale;
    MousePos.z = 0;
}

} // namespace

bool CreateMainWindow() { return CurrentPlatform->CreateMainWindow(ProgramName); }

bool CreateGLContext() { return CurrentPlatform->CreateGLContext(); }

void DestroyGLContext() { CurrentPlatform->DestroyGLContext(); }

long WindowProc(uint32_t msg, uint32_t wParam, uint32_t lParam) {
    if (LanguageMenuActive) {
        switch (msg) {
        case kMsgDestroy:
        case kMsgClose:
        case kMsgQueryEndSession:
            QuitRequested = true;
            LanguageMenuActive = false;
            break;
        case kMsgMouseMove: UpdateMousePos(lParam); break;
        case kMsgLButtonDown:
        case kMsgRButtonDown: MouseDown = true; break;
        case kMsgLButtonUp:
        case kMsgRButtonUp:
            MouseDown = false;
            LanguageClick();
            break;
        default: break;
        }
        return 0;
    }
    const bool intro = IntroTime < kIntroEndMs;
    switch (msg) {
    case kMsgDestroy:
    case kMsgClose:
    case kMsgQueryEndSession: QuitRequested = true; break;
    case kMsgKeyDown:
        if (intro) {
            IntroTime = kIntroEndMs; // any key ends the intro at once, and does nothing else
            return 0;
        }
        if (wParam == kVkEscape) MenuActive = !MenuActive;
        break;
    case kMsgMouseMove:
        if (intro) return 0;
        UpdateMousePos(lParam);
        break;
    case kMsgLButtonDown:
    case kMsgRButtonDown:
        if (intro) return 0;
        MouseDown = true;
        break;
    case kMsgLButtonUp:
    case kMsgRButtonUp:
        if (intro) return 0;
        MouseDown = false;
        if (Game) Game->Click();
        break;
    default: break;
    }
    return 0;
}

void DrawMenuCursor() {
    glColor4f(1, 1, 1, 1);
    DrawSprite(MouseDown ? TextureTable.cursor2 : TextureTable.cursor1, MousePos.x, MousePos.y, 16, 16);
}
