// The window procedure: both of its tables, fed the events the platform delivers.
#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "shell/Events.h"
#include "shell/Intro.h"
#include "shell/Loading.h"
#include "shell/Loop.h"
#include "shell/Options.h"
#include "shell/Screen.h"
#include "shell/Window.h"
#include "tests/TestSupport.h"

namespace {

// Events as the platform delivers them; positions in client pixels from the top left.
PlatformEvent Event(EventKind kind, PointerButton button = PointerButton::Left) {
    // Fields the caller does not set keep their defaults; a button event made here therefore
    // brings no position of its own.
    PlatformEvent e;
    e.Kind = kind;
    e.Button = button;
    return e;
}
PlatformEvent Move(int x, int y) {
    PlatformEvent e = Event(EventKind::PointerMoved);
    e.X = x;
    e.Y = y;
    return e;
}
PlatformEvent Key(uint32_t code) {
    PlatformEvent e = Event(EventKind::KeyDown);
    e.Key = code;
    return e;
}

} // namespace

TEST(WindowProc, GameTableIgnoresMouseDuringIntroAndAnyKeyEndsIt) {
    TestPlatform();
    LanguageMenuActive = false;
    MenuActive = false;
    // Marker values: unchanged afterwards, they show that neither the move nor the press got
    // through.
    MousePos = MakeVec3(12, 34, 0);
    MouseDown = false;
    IntroTime = 2500;
    WindowProc(Move(100, 100));
    WindowProc(Event(EventKind::ButtonDown));
    EXPECT_EQ(MousePos.x, 12);
    EXPECT_EQ(MousePos.y, 34);
    EXPECT_FALSE(MouseDown);
    WindowProc(Key(kVkEscape)); // ends the intro, opens no menu
    EXPECT_EQ(IntroTime, kIntroEndMs);
    EXPECT_FALSE(MenuActive);
    // An odd number of key-downs, so the menu goes open, closed, open. If repeats were ignored it
    // would be open as well, so the count matters only together with the toggling.
    for (int repeat = 0; repeat < 3; ++repeat)
        WindowProc(Key(kVkEscape));
    EXPECT_TRUE(MenuActive); // toggled once per key-down, auto-repeats included
    WindowProc(Key('A'));
    EXPECT_TRUE(MenuActive);
    MenuActive = false;

    // Client pixels count down from the top, scene units up from the bottom. The move to (300,
    // 150) becomes x = 300 / 1.5 = 200 and y = (750 - 150) / 1.5 = 400.
    Screen.Scale = 1.5f;
    Screen.Height = 750;
    WindowProc(Move(300, 150));
    EXPECT_FLOAT_EQ(MousePos.x, 200);
    EXPECT_FLOAT_EQ(MousePos.y, 400);
    WindowProc(Event(EventKind::ButtonDown, PointerButton::Right));
    EXPECT_TRUE(MouseDown);
    WindowProc(Event(EventKind::ButtonUp, PointerButton::Right));
    EXPECT_FALSE(MouseDown);
    // Screen is shared by the whole test program, so the plain 500-unit scale is put back for the
    // tests that follow.
    Screen.Scale = 1.0f;
    Screen.Height = 500;

    for (EventKind close : {EventKind::Close, EventKind::Quit}) {
        QuitRequested = false;
        WindowProc(Event(close));
        EXPECT_TRUE(QuitRequested);
    }
    QuitRequested = false;
}

TEST(WindowProc, LanguageMenuTableChoosesOnAnyRelease) {
    TestPlatform();
    LanguageMenuActive = true;
    LanguageCount = 2;
    Languages[0] = TLanguage{"en", 0};
    Languages[1] = TLanguage{"ru", 0};
    LanguageTop = 265;
    Language.clear();
    WindowProc(Move(10, 500 - 250));                              // between the entries: y 250
    WindowProc(Event(EventKind::ButtonUp, PointerButton::Right)); // a release without a press
    EXPECT_TRUE(LanguageMenuActive);
    // Client row 264 is scene height 236, on the second entry. The release carries no position, so
    // the choice rests on this move having come first.
    WindowProc(Move(400, 500 - 236));
    WindowProc(Event(EventKind::ButtonUp));
    EXPECT_FALSE(LanguageMenuActive);
    EXPECT_EQ(Language, "ru");

    for (EventKind close : {EventKind::Close, EventKind::Quit}) {
        // Set anew for each event, because closing leaves the language menu as well as asking to
        // quit.
        LanguageMenuActive = true;
        QuitRequested = false;
        WindowProc(Event(close));
        EXPECT_TRUE(QuitRequested);
        EXPECT_FALSE(LanguageMenuActive);
    }
    QuitRequested = false;
    LanguageCount = 0;
    Language.clear();
}
