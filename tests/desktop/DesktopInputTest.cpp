// The desktop platform's input on a real (virtual) X server: SDL mouse events as the window
// system sends them during a drag, turned into the platform's events and handed to the window
// procedure. Run under xvfb-run.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/SdlPlatform.h"
#include "shell/Events.h"
#include "shell/Loading.h"
#include "shell/Loop.h"
#include "shell/Options.h"
#include "shell/Screen.h"
#include "shell/Window.h"

namespace {

void PushMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void PushButton(bool down, uint8_t button, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

struct Seen {
    EventKind Kind;
    PointerButton Button; // for ButtonDown and ButtonUp
    int X, Y;
    bool operator==(const Seen& o) const {
        const bool button = Kind == EventKind::ButtonDown || Kind == EventKind::ButtonUp;
        return Kind == o.Kind && (!button || Button == o.Button) && X == o.X && Y == o.Y;
    }
};

std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "event " << int(s.Kind) << " (button " << int(s.Button) << ") at " << s.X << ", " << s.Y;
}

} // namespace

// A press inside, then the drag goes out of the 500 × 500 client area on every side and the
// button comes up outside: the game sees neither those moves nor that release, so no click and
// no language choice come of it, the pointer keeps its last place inside (no wrapped position),
// and the button stays held until a release inside.
TEST(DesktopInput, MovesAndReleasesOutsideTheClientAreaAreNotDelivered) {
    SdlPlatform platform;
    CurrentPlatform = &platform;
    ASSERT_TRUE(platform.CreateMainWindow(ProgramName)) << "no X display";
    platform.SetWindowPlacement(0, 0, 500, 500); // no window manager: no decoration
    Screen.Scale = 1.0f;
    Screen.Width = Screen.Height = 500;

    LanguageMenuActive = true;
    LanguageCount = 2;
    Languages[0] = TLanguage{"en", 0};
    Languages[1] = TLanguage{"ru", 0}; // its entry is at y 236: pixel row 264
    LanguageTop = 265;
    Language.clear();
    MouseDown = false;

    PushMotion(10, 250); // between the entries
    PushButton(true, SDL_BUTTON_LEFT, 10, 250);
    PushMotion(499, 264);                          // the last column inside, level with "ru"
    PushMotion(500, 264);                          // just right of the view...
    PushButton(false, SDL_BUTTON_LEFT, 640, 264);  // ...and released there, level with "ru"
    PushMotion(-30, 264);                          // left of the view: would wrap to 65506
    PushMotion(250, -1);                           // above it
    PushMotion(250, 500);                          // below it
    PushButton(false, SDL_BUTTON_RIGHT, 250, 620); // either button
    PushMotion(20, 250);                           // back inside, between the entries
    PushButton(false, SDL_BUTTON_LEFT, 20, 250);

    std::vector<Seen> seen;
    PlatformEvent e;
    bool heldAfterDrag = false;
    while (platform.PollEvent(&e)) {
        seen.push_back(Seen{e.Kind, e.Button, e.X, e.Y});
        if (e.Kind == EventKind::ButtonUp) heldAfterDrag = MouseDown; // just before the release inside
        WindowProc(e);
        if (e.Kind == EventKind::PointerMoved && e.X == 499 && e.Y == 264) {
            EXPECT_EQ(MousePos.x, 499);
            EXPECT_EQ(MousePos.y, 236);
        }
    }
    constexpr PointerButton kLeft = PointerButton::Left;
    const std::vector<Seen> expected = {
        {EventKind::PointerMoved, kLeft, 10, 250},  {EventKind::ButtonDown, kLeft, 10, 250},
        {EventKind::PointerMoved, kLeft, 499, 264}, {EventKind::PointerMoved, kLeft, 20, 250},
        {EventKind::ButtonUp, kLeft, 20, 250},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(heldAfterDrag);
    EXPECT_FALSE(MouseDown);
    EXPECT_EQ(MousePos.x, 20);
    EXPECT_EQ(MousePos.y, 250);
    EXPECT_TRUE(LanguageMenuActive) << "chose " << Language;
    EXPECT_EQ(Language, "");

    LanguageMenuActive = false;
    platform.DestroyGLContext();
    CurrentPlatform = nullptr;
}
