// The shell: fixed-step loop passes, the options and the window's size and place. (EventsTest.cpp:
// the window procedure.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Files.h"
#include "platform/ScriptedPlatform.h"
#include "platform/SdlPlatform.h"
#include "shell/Intro.h"
#include "shell/Loading.h"
#include "shell/Loop.h"
#include "shell/LoopParts.h"
#include "shell/Options.h"
#include "shell/Screen.h"
#include "shell/Window.h"
#include "tests/TestSupport.h"

namespace {

// Runs one game-loop pass with the clock at `now` and reports how many steps it ran.
uint64_t PassAt(uint64_t now) {
    ScriptedPlatform& p = TestPlatform();
    p.SetClock(now);
    const uint64_t before = StepsRun;
    LoopPass(false);
    return StepsRun - before;
}

// The scripted platform with the high-resolution counter of a real machine: its own frequency,
// and a count set by hand or running on from a start value with the simulated clock.
struct HighResolutionClock : ScriptedPlatform {
    uint64_t Frequency = 1000; // counts per second
    uint64_t Counter = 0;      // the count, or the count at simulated ms 0
    bool FollowsScriptedClock = false;
    ::Platform* Saved;
    HighResolutionClock() : ScriptedPlatform(ScriptedOptions(), nullptr), Saved(CurrentPlatform) {
        CurrentPlatform = this;
    }
    ~HighResolutionClock() override { CurrentPlatform = Saved; }
    uint64_t PerformanceFrequency() override { return Frequency; }
    uint64_t PerformanceCounter() override {
        return FollowsScriptedClock ? Counter + Clock() * (Frequency / 1000) : Counter;
    }
};

// A platform of its own for settings tests: it neither makes a window nor moves into its folder.
struct SettingsPlatform {
    ScriptedPlatform Scripted;
    ::Platform* Saved;
    explicit SettingsPlatform(const ScriptedOptions& o) : Scripted(o, nullptr), Saved(CurrentPlatform) {
        CurrentPlatform = &Scripted;
    }
    ~SettingsPlatform() { CurrentPlatform = Saved; }
};

// The globals LoadOptions sets, as a case expects them.
struct Settings {
    float scale;
    int sounds, music;
    const char* local;
    bool developer, logo;
};

void ExpectSettings(const Settings& want, const std::string& where) {
    EXPECT_FLOAT_EQ(Screen.Scale, want.scale) << where;
    EXPECT_EQ(SoundVolume, want.sounds) << where;
    EXPECT_EQ(MusicVolume, want.music) << where;
    EXPECT_EQ(Language, want.local) << where;
    EXPECT_EQ(DeveloperMode, want.developer) << where;
    EXPECT_EQ(ShowLogo, want.logo) << where;
}

// The defaults again, for the tests that follow.
void ResetSettings() {
    Language.clear();
    Screen.Scale = 1.0f;
    SoundVolume = 70;
    MusicVolume = 100;
    ShowLogo = true;
    DeveloperMode = false;
}

} // namespace

TEST(Shell, LoopPassTurnsWholeStepsIntoStepsAndCarriesTheRest) {
    TestPlatform();
    IntroTime = kIntroEndMs;
    const uint64_t base = 100000;
    // The first pass of the process runs no step, whatever time has gone by.
    LoopStarted = false;
    StepMark = static_cast<uint32_t>(base) - 25;
    EXPECT_EQ(PassAt(base + 500), 0u);
    EXPECT_TRUE(LoopStarted);
    EXPECT_EQ(StepMark, static_cast<uint32_t>(base + 500 - 525 % 25));

    // A pass makes up at most a second of steps; whatever the clock says beyond that is
    // dropped, and the part of a step left over is carried as ever.
    struct Case {
        uint32_t sinceMark;
        uint64_t steps;
        uint32_t carried;
    } cases[] = {
        {24, 0, 24},    {60, 2, 10},    {25, 1, 0},  {0, 0, 0}, {250, 10, 0},
        {1000, 40, 0},  {1024, 40, 24}, // a second: every step still runs
        {1025, 40, 0},  {1049, 40, 24}, // a step more than a second: dropped
        {60013, 40, 13},                // a minute, a machine woken from sleep a day later
        {86400007, 40, 7},
    };
    uint64_t now = base + 1000;
    for (const Case& c : cases) {
        StepMark = static_cast<uint32_t>(now);
        now += c.sinceMark;
        EXPECT_EQ(PassAt(now), c.steps) << c.sinceMark;
        EXPECT_EQ(static_cast<uint32_t>(now) - StepMark, c.carried) << c.sinceMark;
    }
    // The 32-bit clock wraps: differences are taken modulo 2^32, the cap alike.
    StepMark = 0xFFFFFFF0u;
    EXPECT_EQ(PassAt(0x100000000ull + 35), 2u);
    EXPECT_EQ(StepMark, 35u - 1u);
    StepMark = 0xFFFFFFF0u;
    EXPECT_EQ(PassAt(0x100000000ull + 60000 - 16 + 3), 40u);
    EXPECT_EQ(StepMark, 60000u - 16u);
}

TEST(Shell, ClockRoundsCounterMillisecondsToNearestEven) {
    HighResolutionClock clock;
    struct Case {
        uint64_t Counter, Frequency;
        uint32_t Ms; // the low 32 bits of the rounded milliseconds
    } cases[] = {
        {2500000, 1000000000, 2},                        // a tie goes to even
        {3500000, 1000000000, 4},                        // and so does this one
        {9665469584500001ull, 1000000000, 1075534993u},  // just above a tie: up; the low 32 bits
        {11021192235499999ull, 1000000000, 2431257643u}, // just below: down
        // A nanosecond counter 213.5 days from boot, where counter × 1000 leaves 64 bits: the
        // last count below, the first above, and ties on either side, all 18446744074 ms.
        {18446744073709551ull, 1000000000, 1266874890u},
        {18446744073709552ull, 1000000000, 1266874890u},
        {18446744073500000ull, 1000000000, 1266874890u},
        {18446744074500000ull, 1000000000, 1266874890u},
        // Halfway through the counter's range, at the frequencies platforms report.
        {1ull << 63, 1000000000, 2077252343u},
        {1ull << 63, 10000000, 1566804070u},
        {(1ull << 63) - 808, 10000000, 1566804070u},  // 922337203685477.5: up to even
        {(1ull << 63) + 9192, 10000000, 1566804070u}, // 922337203685478.5: down to even
        {1ull << 63, 3579545, 68464242u},
        {1ull << 63, 1000, 0u},
        // The last count there is.
        {~0ull, 1000000000, 4154504686u},
        {~0ull, 3579545, 136928483u},
        {~0ull, 1000, 4294967295u},
    };
    for (const Case& c : cases) {
        clock.Frequency = c.Frequency;
        clock.Counter = c.Counter;
        EXPECT_EQ(ClockMs(), c.Ms) << c.Counter << " at " << c.Frequency;
    }
}

// The loop steps as usual while a nanosecond counter passes the count where counter × 1000 no
// longer fits in 64 bits: every pass 50 ms later runs two steps.
TEST(Shell, LoopStepsNormallyWhileTheCounterCrossesTheOverflowOfItsMilliseconds) {
    TestPlatform(); // the GL context the menu frames are drawn in
    HighResolutionClock clock;
    clock.Frequency = 1000000000;
    clock.FollowsScriptedClock = true;
    clock.Counter = 18446744073709551ull - 1000000000; // one second before the boundary
    LanguageMenuActive = true;                         // steps are only counted
    LoopStarted = false;
    clock.SetClock(0);
    StepMark = ClockMs() - 25;
    LoopPass(true);
    for (uint64_t now = 50; now <= 2000; now += 50) {
        clock.SetClock(now);
        const uint64_t before = StepsRun;
        LoopPass(true);
        EXPECT_EQ(StepsRun - before, 2u) << "pass at " << now << " ms";
    }
    LanguageMenuActive = false;
}

TEST(Shell, OptionsAreReadAndClamped) {
    const std::string dir = MakeTempDir();
    ScriptedOptions o;
    o.Dir = dir;
    o.EnterDir = false;
    SettingsPlatform settings(o);
    struct Case {
        const char* file;
        Settings want;
    } cases[] = {
        {nullptr, 1.0f, 70, 100, "", false, true},
        {"[Video]\nScreen=150\n[Audio]\nSounds=150\nMusic=0\n", 1.5f, 150, 0, "", false, true},
        {"[Video]\nScreen=49\n", 0.5f, 70, 100, "", false, true},
        {"[Video]\nScreen=0\n", 0.5f, 70, 100, "", false, true},
        {"[Video]\nScreen=-20\n", 0.5f, 70, 100, "", false, true},
        {"[Video]\nScreen=301\n", 3.0f, 70, 100, "", false, true},
        {"[Video]\nScreen=1000\n", 3.0f, 70, 100, "", false, true},
        {"[Video]\nScreen=abc\n", 1.0f, 70, 100, "", false, true},
        {"[Advanced]\nLocal=xx\nDeveloper=2\nLogo=0\n", 1.0f, 70, 100, "xx", true, false},
    };
    for (const Case& c : cases) {
        std::remove((dir + "/options.ini").c_str());
        if (c.file) std::ofstream(dir + "/options.ini") << c.file;
        Language = "stale";
        LoadOptions();
        ExpectSettings(c.want, c.file ? c.file : "no file");
    }
    // A language code is joined into paths only as a plain folder name.
    for (const char* unsafe : {"../..", "..", ".", "en/../../etc", "a\\b"}) {
        Language = unsafe;
        EXPECT_EQ(LanguageFolder().find('/'), std::string::npos) << unsafe;
        EXPECT_NE(LanguageFolder(), unsafe) << unsafe;
    }
    Language = "ru";
    EXPECT_EQ(LanguageFolder(), "ru");
    ResetSettings();
}

// The player's own options.ini comes first, key by key; the file beside the executable fills in
// what it lacks, then the defaults. Spoilt user files (garbage, a folder in the file's place, a
// malformed number) fall back to the shared file instead of to the defaults.
TEST(Shell, PlayerOptionsComeFirstKeyByKey) {
    const std::string dir = MakeTempDir();
    const std::string user = MakeTempDir() + "/";
    ScriptedOptions o;
    o.Dir = dir;
    o.EnterDir = false;
    o.UserConfigDir = user;
    SettingsPlatform settings(o);
    const char* const shared = "[Video]\nScreen=150\n[Audio]\nSounds=40\nMusic=60\n"
                               "[Advanced]\nLocal=en\nDeveloper=1\nLogo=0\n";
    struct Case {
        const char* shared; // beside the executable; null: none
        const char* user;   // the player's file; null: none, "/" : a folder in its place
        Settings want;
    } cases[] = {
        {shared, nullptr, 1.5f, 40, 60, "en", true, false},
        {shared, "[audio]\nsounds=90\n", 1.5f, 90, 60, "en", true, false},
        {shared, "[Advanced]\nLocal=\nLogo=1\n", 1.5f, 40, 60, "", true, true},
        {shared, "[Video]\nScreen=abc\n[Audio]\nMusic=0x10\n", 1.5f, 40, 16, "en", true, false},
        {shared, "[Video]\nScreen=1000\n", 3.0f, 40, 60, "en", true, false},
        {shared, "\x89PNG\r\n\x1a\n\xff\xfe[Vid", 1.5f, 40, 60, "en", true, false},
        {shared, "/", 1.5f, 40, 60, "en", true, false},
        {nullptr, "[Audio]\nMusic=0\n", 1.0f, 70, 0, "", false, true},
    };
    for (const Case& c : cases) {
        std::remove((dir + "/options.ini").c_str());
        std::remove((user + "options.ini").c_str()); // a file, or the empty folder of the last case
        if (c.shared) std::ofstream(dir + "/options.ini") << c.shared;
        if (c.user && std::string(c.user) == "/") {
            ASSERT_TRUE(std::filesystem::create_directory(user + "options.ini"));
        } else if (c.user) {
            std::ofstream(user + "options.ini", std::ios::binary) << c.user;
        }
        LoadOptions();
        ExpectSettings(c.want, c.user ? c.user : "no user file");
    }
    ResetSettings();
}

// Where the desktop game looks for the player's file: the XDG base directory rules, which ignore
// an empty or relative XDG_CONFIG_HOME.
TEST(Shell, PlayerOptionsFolderFollowsXdgRules) {
    const struct {
        const char* xdg; // XDG_CONFIG_HOME; null: unset
        const char* home;
        const char* folder;
    } cases[] = {
        {"/cfg", "/home/a", "/cfg/velmo/"},
        {"/cfg/", "/home/a", "/cfg/velmo/"},
        {nullptr, "/home/a", "/home/a/.config/velmo/"},
        {"", "/home/a/", "/home/a/.config/velmo/"},
        {"cfg", "/home/a", "/home/a/.config/velmo/"},
        {"./cfg", nullptr, ""},
        {nullptr, "", ""},
        {nullptr, "home", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XdgConfigFolder(c.xdg, c.home, "velmo"), c.folder)
            << (c.xdg ? c.xdg : "unset") << " / " << (c.home ? c.home : "unset");

    // The desktop platform reads them from the environment.
    const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
    const char* savedHome = std::getenv("HOME");
    const std::string keepXdg = savedXdg ? savedXdg : "", keepHome = savedHome ? savedHome : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_CONFIG_HOME", "relative/cfg", 1);
    EXPECT_EQ(SdlPlatform().UserConfigDir(), "/home/player/.config/velmo/");
    setenv("XDG_CONFIG_HOME", "/etc/xdg-player", 1);
    EXPECT_EQ(SdlPlatform().UserConfigDir(), "/etc/xdg-player/velmo/");
    savedXdg ? setenv("XDG_CONFIG_HOME", keepXdg.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    savedHome ? setenv("HOME", keepHome.c_str(), 1) : unsetenv("HOME");
}

TEST(Shell, ApplyScreenSizesAndCentresTheWindow) {
    struct Case {
        float scale;
        int desktopW, desktopH, size, x, y;
    } cases[] = {
        {1.0f, 1920, 1080, 500, 710, 290},
        {1.25f, 1366, 768, 625, 370, 72},
        {3.0f, 1280, 1024, 1500, -110, -238},
        {0.5f, 800, 600, 250, 275, 175},
    };
    for (const Case& c : cases) {
        ScriptedOptions o;
        o.EnterDir = false;
        o.DesktopWidth = c.desktopW;
        o.DesktopHeight = c.desktopH;
        o.FrameLeft = o.FrameRight = o.FrameBottom = 4;
        o.FrameTop = 24;
        SettingsPlatform settings(o);
        TScreen screen;
        screen.Scale = c.scale;
        ApplyScreen(screen);
        EXPECT_EQ(screen.Width, c.size);
        EXPECT_EQ(screen.Height, c.size);
        EXPECT_FLOAT_EQ(screen.Aspect, 1.0f);
        EXPECT_EQ(settings.Scripted.WindowX(), c.x) << c.scale;
        EXPECT_EQ(settings.Scripted.WindowY(), c.y) << c.scale;
        EXPECT_EQ(settings.Scripted.ClientWidth(), c.size);
        EXPECT_EQ(settings.Scripted.ClientHeight(), c.size);
        EXPECT_EQ(settings.Scripted.CurrentSwapInterval(), 1);
    }
}
