// Start-up loading's language list and menu, the intro's timeline and the main texts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <string>

#include "game/Strings.h"
#include "platform/ScriptedPlatform.h"
#include "shell/Intro.h"
#include "shell/Loading.h"
#include "shell/Loop.h"
#include "shell/Options.h"
#include "shell/Window.h"
#include "tests/ReplaySupport.h"
#include "tests/TestSupport.h"

namespace {

// Runs LoadResources with the current folder in a fixture folder holding local/languages.txt
// (no file at all when list is null); prepare may put more files into the folder first.
void LoadLanguageList(const char* list, void (*prepare)(const std::string& dir) = nullptr) {
    TestPlatform();
    const std::string dir = MakeTempDir();
    if (prepare) prepare(dir);
    if (list) {
        // The local folder is made only together with a list, so a null list leaves the fixture
        // without either unless prepare adds them.
        std::system(("mkdir -p '" + dir + "/local'").c_str());
        // Binary mode keeps CR LF as given. The temporary stream closes at the end of the
        // statement, so the file is complete before it is loaded.
        std::ofstream(dir + "/local/languages.txt", std::ios::binary) << list;
    }
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    // These are globals that outlive a test; without the reset, the case with no file could see
    // the count of an earlier load.
    Language.clear();
    LanguageCount = 0;
    LoadResources();
    // Goes back so that later tests start from the folder they expect.
    ASSERT_EQ(chdir(cwd), 0);
}

// Clicks at height y with the menu open and reports whether an entry was hit: a hit closes the
// menu and a miss leaves it open. After a hit, Language holds the name of that entry.
bool HoveredAt(float y) {
    MousePos.y = y;
    Language = "unchanged";
    LanguageMenuActive = true;
    LanguageClick();
    return !LanguageMenuActive;
}

} // namespace

TEST(LanguageMenu, ListFileDecidesTheMenuAndItsLayout) {
    // The top entry sits at 235 + 15 per language, so 3 languages start at 280, and with entries
    // 30 apart they are centred on 250. An empty list still opens a menu, while a missing file
    // opens none. A last line without a line end counts.
    struct Case {
        const char* list;
        bool menu;
        int count;
        float top;
    } cases[] = {
        {"en\n", true, 1, 250},
        {"en\nru\n", true, 2, 265},
        {"en\r\nru\r\nde", true, 3, 280},
        {"a\nb\nc\nd\ne\nf\ng\nh\nninth\n", true, 8, 355},
        {"", true, 0, 235},
        {nullptr, false, 0, 0},
    };
    for (const Case& c : cases) {
        LoadLanguageList(c.list);
        EXPECT_EQ(LanguageMenuActive, c.menu) << (c.list ? c.list : "no file");
        EXPECT_EQ(LanguageCount, c.count);
        if (c.count > 0) {
            EXPECT_FLOAT_EQ(LanguageTop, c.top);
        }
    }
    // Entry 7 was filled by the case with nine lines; the two loads after it list no language and
    // leave it as it was.
    EXPECT_EQ(Languages[7].Name, "h"); // the ninth line is never read
    LoadLanguageList("en\n\nru\n");
    EXPECT_EQ(LanguageCount, 3);
    EXPECT_EQ(Languages[1].Name, "");    // a blank line is an entry with an empty name
    EXPECT_EQ(Languages[0].Texture, 0u); // no title picture in the fixture: still listed
    // Three entries lie at 280, 250 and 220, so this is the middle one, the blank line.
    MousePos.y = 250;
    LanguageMenuActive = true;
    LanguageClick();
    EXPECT_FALSE(LanguageMenuActive);
    EXPECT_EQ(Language, "");
    LanguageMenuActive = false;
    LanguageCount = 0;
}

TEST(LanguageMenu, OnlyPlainFolderNamesReachTheTitlePictures) {
    // The same picture sits under local/en and, outside local, under pics: a list line that
    // climbs out of local/ is listed but loads nothing.
    LoadLanguageList("en\n../pics\n", [](const std::string& dir) {
        // The lambda captures nothing, as it must to convert to the plain function pointer that
        // prepare is; the folder comes in as its argument.
        const std::string title = VELMO_RUNTIME_DIR "/local/en/title.png";
        std::system(("mkdir -p '" + dir + "/local/en' '" + dir + "/pics' && cp '" + title + "' '" + dir +
                     "/local/en/' && cp '" + title + "' '" + dir + "/pics/'")
                        .c_str());
    });
    ASSERT_EQ(LanguageCount, 2);
    // The control: the same picture does load through a plain name, so the zero for the other
    // entry comes from its name and not from the picture.
    EXPECT_NE(Languages[0].Texture, 0u);
    EXPECT_EQ(Languages[1].Name, "../pics");
    EXPECT_EQ(Languages[1].Texture, 0u);
    LanguageMenuActive = false;
    LanguageCount = 0;
}

TEST(LanguageMenu, HoverBandIsStrict) {
    LanguageCount = 3;
    Languages[0] = TLanguage{"a", 0};
    Languages[1] = TLanguage{"b", 0};
    Languages[2] = TLanguage{"c", 0};
    LanguageTop = 280; // entries at 280, 250, 220
    // An entry is hit when the pointer is less than 8 away from it: 242.01 is 7.99 from 250 and
    // hits, while 242 and 258 are exactly 8 away and miss. 265 lies in the gap between two
    // entries.
    const std::pair<float, bool> cases[] = {
        {255, true},  {258, false},   {242, false},   {242.01f, true},
        {265, false}, {287.9f, true}, {212.5f, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HoveredAt(c.first), c.second) << c.first;
    // Clicked again because the last hit in the loop was 212.5, which chose "c".
    HoveredAt(255);
    EXPECT_EQ(Language, "b");
    LanguageCount = 0;
    LanguageMenuActive = false;
    Language.clear();
}

TEST(Intro, TimelineOfTextLogoAndTitle) {
    const std::string saved = IntroText;
    struct Typed {
        size_t length;
        float time;
        int count;
    } typed[] = {
        {10, 0, 0},     {10, 1000, 2},  {10, 2000, 5},  {10, 3000, 8},
        {10, 4000, 10}, {10, 6000, 10}, {45, 2800, 32}, // 31.5 in extended precision: a tie, to even
    };
    // The expected counts fit length * time / 4000, with ties rounded to even and the result
    // capped at the length: 10 letters at 1000 ms give 2.5 and so 2, at 3000 ms 7.5 and so 8, and
    // at 6000 ms 15, cut to 10.
    for (const Typed& c : typed) {
        IntroText.assign(c.length, 'A');
        IntroTime = c.time;
        EXPECT_EQ(IntroTypedCount(), c.count) << c.length << " at " << c.time;
    }
    // The real text is put back, since the loop above overwrote the global with letters A.
    IntroText = saved;

    IntroTime = 0;
    // Both fades rest at -0.1, below zero; the logo must be back there at the end.
    LogoAlpha = TitleAlpha = -0.1f;
    float logoAt2100 = 0, logoAt3000 = 0, titleAt4000 = 0, titleAt5200 = 0;
    int steps = 0;
    while (IntroTime < kIntroEndMs) {
        IntroUpdate(kStepMs);
        ++steps;
        // The samples compare floats exactly, which works because the clock moves in whole steps
        // of 25 ms and each of these times is a multiple of 25. The first sample is taken at 2150
        // ms.
        if (IntroTime == 2150) logoAt2100 = LogoAlpha;
        if (IntroTime == 3000) logoAt3000 = LogoAlpha;
        if (IntroTime == 4000) titleAt4000 = TitleAlpha;
        if (IntroTime == 5200) titleAt5200 = TitleAlpha;
    }
    // 8000 ms in steps of 25 ms.
    EXPECT_EQ(steps, 320);
    EXPECT_EQ(IntroTime, kIntroEndMs);
    EXPECT_FLOAT_EQ(logoAt2100, 1);
    EXPECT_FLOAT_EQ(logoAt3000, 1);
    EXPECT_FLOAT_EQ(titleAt4000, -0.1f);
    EXPECT_FLOAT_EQ(titleAt5200, 1);
    EXPECT_FLOAT_EQ(LogoAlpha, -0.1f);
    IntroUpdate(kStepMs);
    EXPECT_EQ(IntroTime, kIntroEndMs); // the clock stops at the end
}

TEST(MainTexts, ReadFromTheLanguageFolderOrLeftEmpty) {
    const std::string dir = MakeTempDir();
    std::system(("mkdir -p '" + dir + "/local/xx'").c_str());
    // The file covers a caret inside a text, a hex coordinate, a malformed one and many endings
    // that are left out.
    std::ofstream(dir + "/local/xx/main.ini")
        << "[main]\ntitle=VELMO\nintro=ONCE\n"
           "[endings]\nend1_1=FIRST^BLINE\nend1_1_x=40\nend1_1_y=0x1B8\n"
           "end2_4=LAST\nend2_4_x=abc\n";
    ScriptedOptions o;
    o.Dir = dir;
    o.EnterDir = false;
    ScriptedPlatform p(o, nullptr);
    Platform* saved = CurrentPlatform;
    // The platform is a local object behind a global pointer, so the old pointer must be restored
    // before the test returns, or it would dangle.
    CurrentPlatform = &p;
    Language = "xx";
    LoadMainTexts();
    EXPECT_EQ(TitleText, "VELMO");
    EXPECT_EQ(IntroText, "ONCE");
    EXPECT_EQ(EndingTexts[0].Text, "FIRST^BLINE");
    EXPECT_EQ(EndingTexts[0].Position.x, 40);
    // 0x1B8 is 256 + 176 + 8 = 440, so positions accept hex like other integers.
    EXPECT_EQ(EndingTexts[0].Position.y, 440);
    // end1_1 is entry 0 and end2_4 is entry 8, which fits five texts for each first number: 5 + 3.
    EXPECT_EQ(EndingTexts[8].Text, "LAST");
    EXPECT_EQ(EndingTexts[8].Position.x, 0); // malformed: the default
    EXPECT_EQ(EndingTexts[4].Text, "");
    // A second load with no file behind it must also empty what the first one filled, so that no
    // text of the former language stays.
    Language = "missing";
    LoadMainTexts();
    EXPECT_EQ(TitleText, "");
    EXPECT_EQ(IntroText, "");
    EXPECT_EQ(EndingTexts[0].Text, "");
    EXPECT_EQ(EndingTexts[0].Position.y, 0);
    Language.clear();
    CurrentPlatform = saved;
}

TEST(IntroReplay, KeyEndsTheIntroAndTheSamePassUpdatesTheGame) {
    // 40 passes a second: every pass runs exactly one 25 ms step.
    const std::string dir = MakeRuntimeCopy("[Advanced]\nLocal=en\n");
    // The state is asked for at the same moment as the key. The intro clock has then jumped to its
    // end and the game has already run one step of 25 ms; the next pass brings it to 50.
    const ReplayResult r =
        RunReplay(dir, "at 2500 key 32\nat 2500 state\nat 2525 state\nend 2600\n", "--fps 40");
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    // Asserted, not just expected, because the lines below index into the states.
    ASSERT_EQ(r.States.size(), 2u);
    EXPECT_EQ(JsonNumber(r.States[0], "IntroTime"), 8000);
    EXPECT_EQ(JsonNumber(r.States[0], "GameTime"), 25);
    EXPECT_FALSE(JsonBool(r.States[0], "MenuActive"));
    EXPECT_EQ(JsonNumber(r.States[1], "GameTime"), 50);
}

TEST(IntroReplay, NoLogoStartsTheGameAtOnceAndEscThenOpensTheMenu) {
    const std::string dir = MakeRuntimeCopy("[Advanced]\nLocal=en\nLogo=0\n");
    const ReplayResult r =
        RunReplay(dir,
                  "at 100 key 27\nat 100 state\n"
                  "at 200 move 250 250\nat 300 click\nat 300 state\n"
                  "at 400 key 27\nat 400 move 10 10\nat 500 click\nat 500 state\nend 600\n",
                  "--fps 40");
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    ASSERT_EQ(r.States.size(), 3u);
    EXPECT_TRUE(JsonBool(r.States[0], "MenuActive"));
    // Game time already runs 100 ms after the start, which leaves no room for the 8000 ms intro.
    EXPECT_GT(JsonNumber(r.States[0], "GameTime"), 0);
    EXPECT_FALSE(JsonBool(r.States[1], "MenuActive")); // the logo closes the menu
    EXPECT_TRUE(JsonBool(r.States[2], "MenuActive"));  // a click beside it does nothing
}

TEST(IntroReplay, FirstStartChoosesALanguageThenPlaysTheIntroAndTheGame) {
    const std::string dir = MakeRuntimeCopy("[Advanced]\nLocal=\n");
    const ReplayResult r = RunReplay(dir, "at 50 state\nat 100 move 250 325\nat 200 click\nat 300 state\n"
                                          "at 9000 state\nat 9000 shot game.png\nend 9100\n");
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    ASSERT_EQ(r.States.size(), 3u);
    EXPECT_TRUE(JsonBool(r.States[0], "LanguageMenuActive"));
    // The intro's clock waits at 0 while the language menu is open.
    EXPECT_EQ(JsonNumber(r.States[0], "IntroTime"), 0);
    EXPECT_FALSE(JsonBool(r.States[1], "LanguageMenuActive"));
    EXPECT_EQ(JsonString(r.States[1], "Language"), "ru");
    // The click came at 200 ms and this state at 300, so the intro has only just begun.
    EXPECT_LT(JsonNumber(r.States[1], "IntroTime"), 500);
    // By 9000 ms, 8800 have passed since the click, more than the intro's 8000, so its clock
    // stands at the end and the game is running.
    EXPECT_EQ(JsonNumber(r.States[2], "IntroTime"), 8000);
    EXPECT_GT(JsonNumber(r.States[2], "GameTime"), 0);
}

TEST(IntroReplay, ClosingTheLanguageMenuStillStartsAndStopsTheGameCleanly) {
    const std::string dir = MakeRuntimeCopy("[Advanced]\nLocal=\n");
    // The script has no end line: closing the window is what must finish the run, with exit code 0
    // and nothing written as an error.
    const ReplayResult r = RunReplay(dir, "at 100 state\nat 200 close\n");
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    ASSERT_EQ(r.States.size(), 1u);
    EXPECT_TRUE(JsonBool(r.States[0], "LanguageMenuActive"));
    EXPECT_TRUE(r.Err.empty()) << r.Err;
}
