#include "shell/Events.h"

#include "base/Input.h"
#include "game/Game.h"
#include "shell/Intro.h"
#include "shell/Loading.h"
#include "shell/Loop.h"
#include "shell/Screen.h"

namespace {

// The position is read as the window system's mouse messages carry it, 16 bits unsigned in each
// direction, and mapped to scene units with y up.
void UpdateMousePos(const PlatformEvent& e) {
    const uint32_t px = static_cast<uint32_t>(e.X) & 0xFFFFu;
    const uint32_t py = static_cast<uint32_t>(e.Y) & 0xFFFFu;
    MousePos.x = static_cast<float>(px) / Screen.Scale;
    MousePos.y = static_cast<float>(Screen.Height - static_cast<int>(py)) / Screen.Scale;
    MousePos.z = 0;
}

void LanguageMenuEvent(const PlatformEvent& e) {
    switch (e.Kind) {
    case EventKind::Close:
    case EventKind::Quit:
        QuitRequested = true;
        LanguageMenuActive = false;
        break;
    case EventKind::PointerMoved: UpdateMousePos(e); break;
    case EventKind::ButtonDown: MouseDown = true; break;
    case EventKind::ButtonUp:
        MouseDown = false;
        LanguageClick(); // any release tries to choose, even one whose press was not seen
        break;
    case EventKind::KeyDown: break;
    }
}

void GameEvent(const PlatformEvent& e) {
    // During the intro a key only ends it, and the pointer is not followed at all.
    const bool intro = IntroTime < kIntroEndMs;
    switch (e.Kind) {
    case EventKind::Close:
    case EventKind::Quit: QuitRequested = true; break;
    case EventKind::KeyDown:
        if (intro)
            IntroTime = kIntroEndMs;
        else if (e.Key == kVkEscape)
            MenuActive = !MenuActive;
        break;
    case EventKind::PointerMoved:
        if (!intro) UpdateMousePos(e);
        break;
    case EventKind::ButtonDown:
        if (!intro) MouseDown = true;
        break;
    case EventKind::ButtonUp:
        if (intro) break;
        MouseDown = false;
        if (Game) Game->Click();
        break;
    }
}

} // namespace

// A quit request taken from the queue ends the program as a close request does, in either loop.
void WindowProc(const PlatformEvent& event) {
    if (LanguageMenuActive)
        LanguageMenuEvent(event);
    else
        GameEvent(event);
}

void DrainEvents() {
    PlatformEvent e;
    while (CurrentPlatform->PollEvent(&e))
        WindowProc(e);
}
