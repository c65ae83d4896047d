// The scene container: hover and clicks, tooltips and their fades, hints, the closing texts and
// the drawing order of the slots.
#include <gtest/gtest.h>

#include <fstream>

#include "game/Strings.h"
#include "platform/ScriptedPlatform.h"
#include "render/Font.h"
#include "render/Textures.h"
#include "scene/Scene.h"
#include "shell/Options.h"
#include "tests/SceneFixture.h"

namespace {

// Counts the clicks the scene passes on, which shows which slot received them.
class ClickCounter : public TSceneObject {
public:
    int Clicks = 0;
    void Click() override { ++Clicks; }
};

class SceneTest : public SceneFixture {};

TEST_F(SceneTest, TopmostObjectWinsAndSlotZeroTakesTheRest) {
    // This object lies far from every cursor position used below, so it can receive a click only
    // as the fallback in slot 0, not by being hit.
    auto* sky = CreateObject<ClickCounter>("sky", -1000, -1000, 1, 1, 1, true, true, 1);
    auto* low = CreateObject<ClickCounter>("low", 100, 100, 100, 100, 1, true, true, 1);
    auto* high = CreateObject<ClickCounter>("high", 120, 120, 100, 100, 1, true, true, 1);
    Scene->Objects[0] = sky;
    Scene->Objects[10] = low;
    Scene->Objects[20] = high;

    // The lower box covers 50 to 150 and the higher one 70 to 170 on both axes.
    World.Cursor = MakeVec3(110, 110, 0); // over both
    Scene->Update(25);
    EXPECT_EQ(Scene->HoverIndex, 20);
    EXPECT_TRUE(high->Hovered);
    EXPECT_FALSE(low->Hovered);
    Scene->Click();
    EXPECT_EQ(high->Clicks, 1);

    // No Update runs before the next click, so slot 20 is still the hovered one.
    high->Disable(); // a hovered object that takes no clicks swallows the click
    Scene->Click();
    EXPECT_EQ(high->Clicks, 1);
    EXPECT_EQ(low->Clicks, 0);

    // A hidden object fails its hit test, so the search goes on to the slot below. A disabled one
    // stays in the way.
    high->Hide();
    Scene->Update(25);
    EXPECT_EQ(Scene->HoverIndex, 10);

    World.Cursor = MakeVec3(400, 400, 0); // over nothing, not even the slot 0 object
    Scene->Update(25);
    EXPECT_EQ(Scene->HoverIndex, 0);
    Scene->Click();
    EXPECT_EQ(sky->Clicks, 1);
}

TEST_F(SceneTest, TooltipFadesGrowWithTheirDistanceFromZero) {
    TSceneObject* o = Object(100, 100, 50, 50);
    Scene->Objects[5] = o;
    // Counts the 25 ms updates until the fade meets the condition. It is tested before each step,
    // so a condition that already holds gives 0, and the cap of 100 ends the loop if the fade
    // never gets there.
    auto stepsUntil = [&](float cursorX, auto done) {
        World.Cursor = MakeVec3(cursorX, 100, 0);
        int n = 0;
        while (!done(o->HoverFade) && n < 100) {
            Scene->Update(25);
            ++n;
        }
        return n;
    };
    const auto above0 = [](float f) { return f > 0; };
    // Each step is (|fade| + 1) * 0.0375, so on the way to zero |fade| + 1 shrinks by the factor
    // 0.9625. From 2 it takes 19 steps to fall below 1.
    EXPECT_EQ(stepsUntil(100, above0), 19); // from -1
    // The fade has to stop at exactly 1 first, as the next count starts from there.
    EXPECT_EQ(stepsUntil(100, [](float f) { return f == 1; }) > 0, true);
    EXPECT_EQ(stepsUntil(400, [](float f) { return f <= 0; }), 19); // from 1
    stepsUntil(400, [](float f) { return f == -0.5f; });
    // Here |fade| + 1 starts at 1.5, and 11 steps of the factor 0.9625 bring it below 1.
    EXPECT_EQ(stepsUntil(100, above0), 11); // from its resting value

    // The cursor is still over the object. Hovering goes on being recorded while the fade sinks
    // back to its resting value.
    World.Stage = 5; // in the last stage no tooltip rises
    for (int i = 0; i < 60; ++i)
        Scene->Update(25);
    EXPECT_EQ(Scene->HoverIndex, 5);
    EXPECT_FLOAT_EQ(o->HoverFade, -0.5f);
}

TEST_F(SceneTest, HintsComeFromTheLanguagesFileUpToTheFirstGap) {
    const std::string dir = MakeTempDir() + "/";
    ASSERT_EQ(system(("mkdir -p '" + dir + "local/xx'").c_str()), 0);
    // The missing key 3 cuts off "fourth", a key with no value is still a hint, and a section
    // without key 1 gives none. [TAP] must also be found for the object named "tap", so case does
    // not matter.
    std::ofstream(dir + "local/xx/hints.ini") << "[lamp]\n1=first\n2=second\n4=fourth\n"
                                                 "[TAP]\n1=\n[pit]\n2=no first\n";
    ScriptedOptions options;
    options.Dir = dir;
    // The platform lives on this test's stack, so CurrentPlatform has to be set back before the
    // function ends.
    ScriptedPlatform platform(options, nullptr);
    Platform* previousPlatform = CurrentPlatform;
    const std::string previousLanguage = Language;
    CurrentPlatform = &platform;
    Language = "xx";

    const char* names[] = {"lamp", "lamp", "tap", "pit", "tree"};
    // Two frames give each object two hints to begin with. The single-entry lists expected below
    // show that loading replaces the list rather than filling it in.
    for (int i = 0; i < 5; ++i)
        Scene->Objects[i * 10] = CreateObject<TSceneObject>(names[i], 0, 0, 1, 1, 2, true, true, 1);
    Scene->LoadHints("hints");
    const std::vector<std::string> lamp = {"first", "second"};
    EXPECT_EQ(Scene->Objects[0]->Hints, lamp);
    EXPECT_EQ(Scene->Objects[10]->Hints, lamp); // a shared section
    EXPECT_EQ(Scene->Objects[20]->Hints, std::vector<std::string>{""});
    // "0000" is the hint left when the file offers none, whether the section lacks its first key
    // or does not exist.
    EXPECT_EQ(Scene->Objects[30]->Hints, std::vector<std::string>{"0000"});
    EXPECT_EQ(Scene->Objects[40]->Hints, std::vector<std::string>{"0000"});

    Scene->LoadHints("missing");
    // A file that cannot be found also resets the hints; those loaded before are not kept.
    EXPECT_EQ(Scene->Objects[0]->Hints, std::vector<std::string>{"0000"});

    Language = previousLanguage;
    CurrentPlatform = previousPlatform;
}

class TooltipTest : public SceneTest {
protected:
    void SetUp() override {
        // The base set-up runs first and its tear-down last, so the changes made here are undone
        // while the game still exists.
        SceneTest::SetUp();
        Saved = TextureTable;
        // All three textures are plain white, so every part of the box shows the same brightness:
        // 0.7 * 255 is about 178, well above the 150 that Boxed asks for.
        TextureTable.text1 = TextureTable.text2 = TextureTable.text3 = SolidTexture(255, 255, 255);
        SavedFont = Font;
        Font = nullptr; // the box alone
    }
    void TearDown() override {
        TextureTable = Saved;
        Font = SavedFont;
        SceneTest::TearDown();
    }
    // Whether the box covers a point, on a black background (the box is drawn at 0.7).
    static bool Boxed(float x, float y) { return PixelAt(x, y).g > 150; }
    // The box's right end along y, scanning from its anchor.
    static float RightEnd(float x, float y) {
        // Moves one scene unit at a time and stops at the edge of the view, so a box that is too
        // long cannot keep the loop running.
        while (Boxed(x, y) && x < 499)
            ++x;
        return x;
    }
    TTextureTable Saved;
    TFont* SavedFont = nullptr;
};

TEST_F(TooltipTest, BoxIsSizedByTheTextsLength) {
    struct Case {
        std::string Text;
        // With the anchor at x 100, "abcd" gives 100 + 30 + 16 = 146. In the last row the "^1"
        // counts towards the length: ten characters give 100 + 90 + 16 = 206.
        float Right; // anchor.x + 10 (L - 1) + 16
    } cases[] = {{"a", 116}, {"abcd", 146}, {"^1abcdefgh", 206}};
    for (const Case& c : cases) {
        BeginTestFrame(0);
        Scene->DrawTooltip(MakeVec3(100, 300, 0), c.Text, 1);
        EXPECT_NEAR(PixelAt(92, 300).g, 178, 2); // the left cap alone, at 0.7
        EXPECT_TRUE(Boxed(85, 300));
        // The left cap reaches 16 units from the anchor, to x 84, however long the text is. The
        // box reaches 16 units above the anchor too, hence the checks at 315 and 317.5.
        EXPECT_FALSE(Boxed(83, 300));
        EXPECT_TRUE(Boxed(100, 315));
        EXPECT_FALSE(Boxed(100, 317.5f));
        EXPECT_NEAR(RightEnd(100, 300), c.Right, 1.5) << c.Text;
    }
}

TEST_F(TooltipTest, HintOfTheStateOrTheFirstOneBeyondTheHints) {
    TSceneObject* o = Object(50, 50, 10, 10, 1);
    // The lengths 1 and 10 put the right end at 116 or 206, so the width tells which hint was
    // drawn. State 3 has no hint of its own and falls back to the first.
    o->Hints = {"a", "abcdefghij"};
    o->SetHintAnchor(100, 200);
    o->HoverFade = 1;
    Scene->Objects[7] = o;
    struct Case {
        uint8_t State;
        float Right;
    } cases[] = {{1, 116}, {2, 206}, {3, 116}};
    for (const Case& c : cases) {
        o->State = c.State;
        BeginTestFrame(0);
        Scene->DrawHints();
        EXPECT_NEAR(RightEnd(100, 200), c.Right, 1.5) << int(c.State);
    }
    // Zero itself already counts as faded out; a tooltip needs a value above it.
    o->HoverFade = 0; // faded out: no tooltip
    BeginTestFrame(0);
    Scene->DrawHints();
    EXPECT_FALSE(Boxed(100, 200));
}

// The game frame draws the closing texts in the tooltips' style.
TEST_F(TooltipTest, ClosingTextsOfTheLastStageFollowTheScoresSign) {
    // The closing texts are global, so they are copied here and written back at the end of the
    // test.
    TStringEnding saved[kEndingTexts];
    for (int k = 0; k < kEndingTexts; ++k) {
        saved[k] = EndingTexts[k];
        EndingTexts[k].Text = "x";
        // A one-letter box reaches 16 units to either side, so a spacing of 50 keeps neighbours
        // apart and each probe sees its own text only.
        EndingTexts[k].Position = MakeVec3(40 + 50 * k, 250, 0);
    }
    // The alphas are indexed from 1, unlike the texts. Setting them to 1 skips the fade-in.
    for (int k = 1; k <= 5; ++k)
        Game->EndingAlpha[k] = 1;
    Game->Stage = 5;
    for (int score : {1, 0, -2}) {
        Game->Score = score;
        BeginTestFrame(0);
        Game->DrawEndings();
        // A positive score shows the first five texts. Zero is treated like a negative score and
        // shows those from index 5 on.
        for (int k = 0; k < kEndingTexts; ++k)
            EXPECT_EQ(Boxed(40 + 50 * k, 250), score > 0 ? k < 5 : k >= 5) << score << " " << k;
    }
    Game->Stage = 4;
    BeginTestFrame(0);
    Game->DrawEndings();
    EXPECT_FALSE(Boxed(40, 250));
    for (int k = 0; k < kEndingTexts; ++k)
        EndingTexts[k] = saved[k];
}

TEST_F(SceneTest, DrawsSlotsInOrderAndNeverSlotZero) {
    // This object would cover the whole view, from -50 to 550, so drawing slot 0 would turn the
    // pixel at (50, 50) red.
    TSceneObject* back = Object(250, 250, 600, 600);
    TSceneObject* low = Object(200, 250, 100, 100);
    TSceneObject* high = Object(250, 250, 100, 100);
    back->Frames[0] = SolidTexture(255, 0, 0);
    low->Frames[0] = SolidTexture(0, 255, 0);
    high->Frames[0] = SolidTexture(0, 0, 255);
    Scene->Objects[0] = back;
    // Slot 20 is filled before slot 10 so that the result depends on the slot numbers and not on
    // the order of assignment.
    Scene->Objects[20] = high;
    Scene->Objects[10] = low;
    BeginTestFrame(0);
    Scene->Draw();
    EXPECT_EQ(PixelAt(50, 50).r, 0);     // the background object is not drawn
    // The lower object covers x 150 to 250 and the higher one 200 to 300, so 170 belongs to the
    // lower alone and 230 lies in the overlap.
    EXPECT_EQ(PixelAt(170, 250).g, 255); // the lower slot where it is alone
    EXPECT_EQ(PixelAt(230, 250).b, 255); // the higher slot over it
    EXPECT_EQ(PixelAt(230, 250).g, 0);
}

} // namespace
