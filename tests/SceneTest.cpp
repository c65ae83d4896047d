// Scene objects and scenes: hit boxes, the crossfade, the shaking, hover, tooltips and hints.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "game/Game.h"
#include "game/SOBottomPiece.h"
#include "platform/ScriptedPlatform.h"
#include "render/Font.h"
#include "render/Models.h"
#include "render/Textures.h"
#include "scene/Scene.h"
#include "shell/Options.h"
#include "shell/Random.h"
#include "shell/Strings.h"
#include "tests/RenderTestSupport.h"
#include "tests/TestSupport.h"

namespace {

GLuint SolidTexture(uint8_t r, uint8_t g, uint8_t b) {
    const uint8_t px[16] = {r, g, b, 255, r, g, b, 255, r, g, b, 255, r, g, b, 255};
    return CreateTexture(2, 2, px);
}

// Red, green, blue and alpha of one pixel, scene units ≈ pixels in the 500-pixel test view.
struct Pixel {
    int r, g, b;
};
Pixel PixelAt(float x, float y) {
    const std::vector<uint8_t> p =
        ReadPixels(static_cast<int>(x * 500 / 499), static_cast<int>(y * 500 / 499), 1, 1);
    return {p[0], p[1], p[2]};
}

class ClickCounter : public TSceneObject {
public:
    int Clicks = 0;
    void Click() override { ++Clicks; }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestPlatform();
        if (!QuadList) BuildDisplayLists();
        RandomSeed(11);
        GameTime = 0;
        StormFlag = false;
        Game = new TGame;
        Scene = Game->GameScene;
    }
    void TearDown() override {
        delete Game;
        Game = nullptr;
        StormFlag = false;
        GameTime = 0;
    }
    // A plain object whose picture file does not exist (texture 0 until a test gives it one).
    TSceneObject* Object(float x, float y, float w, float h, uint8_t frames = 1) {
        return CreateObject<TSceneObject>("test_object", x, y, w, h, frames, true, true, 1);
    }
    TScene* Scene = nullptr;
};

TEST_F(SceneTest, CreateSetsTheSpriteBoxAndOneHintPerFrame) {
    struct Case {
        uint8_t Frames;
        size_t Expected;
    } cases[] = {{0, 1}, {1, 1}, {3, 3}};
    for (const Case& c : cases) {
        TSceneObject* o = Object(100, 50, 40, 20, c.Frames);
        EXPECT_EQ(o->FrameCount, c.Expected);
        EXPECT_EQ(o->Frames.size(), c.Expected);
        EXPECT_EQ(o->Hints.size(), c.Expected);
        EXPECT_EQ(o->State, 1);
        EXPECT_EQ(o->PrevState, 0);
        EXPECT_FLOAT_EQ(o->HoverFade, -1);
        EXPECT_FLOAT_EQ(o->Alpha, 1);
        EXPECT_TRUE(o->Pickable);
        EXPECT_FLOAT_EQ(o->HintAnchor.x, 100);
        EXPECT_FLOAT_EQ(o->BoxHalf.x, 20);
        EXPECT_FLOAT_EQ(o->BoxHalf.y, 10);
        EXPECT_FLOAT_EQ(o->BoxOffset.x, 0);
        delete o;
    }
}

TEST_F(SceneTest, MultiFrameObjectsLoadNumberedFrameFiles) {
    ScopedCurrentDir runtime(VELMO_RUNTIME_DIR);
    ASSERT_TRUE(runtime.Changed);
    TSceneObject* piece = CreateObject<TSceneObject>("bottom_piece", 0, 0, 1, 1, 2, true, true, 1);
    TSceneObject* single = CreateObject<TSceneObject>("hill", 0, 0, 1, 1, 0, true, true, 1);
    EXPECT_NE(piece->Frames[0], 0u);
    EXPECT_NE(piece->Frames[1], 0u);
    EXPECT_NE(piece->Frames[0], piece->Frames[1]);
    EXPECT_NE(single->Frames[0], 0u);
    delete piece;
    delete single;
}

TEST_F(SceneTest, HitBoxIncludesItsEdgesAndFollowsTheShake) {
    struct Case {
        float X, Y, ShakeX;
        bool Visible, Pickable, Hit;
    } cases[] = {
        {80, 90, 0, true, true, true}, // corners are inside
        {120, 110, 0, true, true, true},      {79.99f, 100, 0, true, true, false},
        {100, 110.01f, 0, true, true, false}, {124, 100, 5, true, true, true},   // the shake moves the box
        {80, 100, 5, true, true, false},      {100, 100, 0, false, true, false}, // hidden
        {100, 100, 0, true, false, false},                                       // not pickable
    };
    for (const Case& c : cases) {
        TSceneObject* o = Object(100, 100, 40, 20);
        o->Shake.x = c.ShakeX;
        o->Visible = c.Visible;
        o->Pickable = c.Pickable;
        EXPECT_EQ(o->HitTest(MakeVec3(c.X, c.Y, 0)), c.Hit) << c.X << "," << c.Y;
        EXPECT_EQ(o->Hovered, c.Hit);
        delete o;
    }
}

TEST_F(SceneTest, HitBoxEdgesAreComparedUnrounded) {
    // An edge whose sum would round outward onto a float point still leaves that point outside.
    TSceneObject* o = Object(3, 3, 1, 1);
    o->BoxHalf.x = 3 * std::ldexp(1.0f, -24);
    EXPECT_TRUE(o->HitTest(MakeVec3(3, 3, 0)));
    EXPECT_FALSE(o->HitTest(MakeVec3(3 + std::ldexp(1.0f, -22), 3, 0)));
    EXPECT_FALSE(o->HitTest(MakeVec3(3 - std::ldexp(1.0f, -22), 3, 0)));
    delete o;
}

TEST_F(SceneTest, StepsAndChancesAreFormedUnrounded) {
    // Behind the menu the scene runs 2.5 ms steps: one fade step is 0.0025 as a float.
    TSceneObject* o = Object(100, 100, 50, 50);
    o->Alpha = 0;
    o->Update(2.5f);
    EXPECT_EQ(o->Alpha, 0.0025f);

    // The tooltip step (|HoverFade| + 1) * 0.0015 * dt is rounded once, when it is handed on.
    Scene->Objects[5] = o;
    Game->Cursor = MakeVec3(400, 400, 0);
    for (float start : {-0.92f, -0.44f, 0.3f}) {
        o->HoverFade = start;
        Scene->Update(25);
        float expected = start;
        approach(expected,
                 static_cast<float>((std::fabs(static_cast<long double>(start)) + 1) * 0.0015L * 25), -0.5f);
        EXPECT_EQ(o->HoverFade, expected) << start;
    }
    Scene->Objects[5] = nullptr;

    // The running engine shakes on a draw above 0.3, and 0.3 as a float lies above it.
    TSceneObject* engine = Object(0, 0, 1, 1);
    engine->State = 2;
    Scene->Objects[53] = engine;
    constexpr uint32_t kSeedDrawingThreeTenths = 26914597; // its first draw is 0.3f exactly
    RandomSeed(kSeedDrawingThreeTenths);
    ASSERT_EQ(Random(), 0.3f);
    const float shake = RandomSym() * 0.5f;
    ASSERT_NE(shake, 0);
    RandomSeed(kSeedDrawingThreeTenths);
    o->Shake.x = 0;
    o->Update(25);
    EXPECT_EQ(o->Shake.x, shake);
    delete o;
}

TEST_F(SceneTest, SetHitRectTakesEitherPairOfCorners) {
    TSceneObject* a = Object(-1, -1, -1, -1);
    TSceneObject* b = Object(-1, -1, -1, -1);
    a->SetHitRect(600, 600, -100, -100);
    b->SetHitRect(-100, -100, 600, 600);
    for (TSceneObject* o : {a, b}) {
        EXPECT_FLOAT_EQ(o->BoxOffset.x, 251);
        EXPECT_FLOAT_EQ(o->BoxOffset.y, 251);
        EXPECT_FLOAT_EQ(o->BoxHalf.x, 350);
        EXPECT_FLOAT_EQ(o->BoxHalf.y, 350);
        EXPECT_TRUE(o->HitTest(MakeVec3(-100, 600, 0)));
    }
    a->Position = MakeVec3(99, 99, 0); // the box moves with the object
    EXPECT_FALSE(a->HitTest(MakeVec3(-100, -100, 0)));
    EXPECT_TRUE(a->HitTest(MakeVec3(700, 700, 0)));
    delete a;
    delete b;
}

TEST_F(SceneTest, CrossfadeKeepsTheOldFrameForASecondThenFadesInTheNew) {
    TSceneObject* o = Object(250, 250, 100, 100, 2);
    o->Frames = {SolidTexture(255, 0, 0), SolidTexture(0, 0, 255)};
    auto drawn = [&] {
        BeginTestFrame(0);
        o->Draw();
        return PixelAt(250, 250);
    };
    // Before any state change there is no frame to fade from: the current one is drawn alone.
    Pixel p = drawn();
    EXPECT_EQ(p.r, 255);
    EXPECT_EQ(p.b, 0);

    o->SetState(2);
    struct Step {
        int UntilMs;
        int Red, Blue;
    } steps[] = {{975, 255, 0}, {1500, 128, 128}, {2000, 0, 255}, {2050, 0, 255}};
    int ms = 0;
    for (const Step& s : steps) {
        for (; ms < s.UntilMs; ms += 25)
            o->Update(25);
        p = drawn();
        EXPECT_NEAR(p.r, s.Red, 3) << s.UntilMs;
        EXPECT_NEAR(p.b, s.Blue, 3) << s.UntilMs;
    }
    EXPECT_LT(o->Crossfade, 0);
    delete o;
}

TEST_F(SceneTest, CalmObjectsSwayTogetherByTheGameClock) {
    TSceneObject* a = Object(10, 10, 5, 5);
    TSceneObject* b = Object(400, 300, 50, 80);
    for (double t : {0.0, 1234.0, 7000.0, 123456.0}) {
        GameTime = t;
        a->Update(25);
        b->Update(25);
        EXPECT_FLOAT_EQ(a->Shake.x, b->Shake.x);
        EXPECT_FLOAT_EQ(a->Shake.y, b->Shake.y);
        EXPECT_NEAR(a->Shake.x, 2 * std::sin(0.0002 * t) * std::cos(0.0005 * t), 1e-5);
        EXPECT_NEAR(a->Shake.y, 2 * std::cos(0.0004 * t) * std::sin(0.0003 * t), 1e-5);
    }
    delete a;
    delete b;
}

TEST_F(SceneTest, EngineStormAndFallingPieceShakeInsteadOfTheSway) {
    GameTime = 3000; // the calm sway would be far from zero here
    struct Case {
        const char* What;
        bool Engine, Storm;
        uint8_t PieceState;
        float FallTime;
        float MaxX, MaxY; // bounds of |Shake|; 0 means it never moves from its start
        bool Moves;
    } cases[] = {
        {"engine running", true, false, 1, 0, 0.5f, 0, true},
        {"storm", false, true, 1, 0, 0.5f, 0.5f, true},
        {"piece just loose", false, false, 2, 3000, 0, 0, false}, // amplitude 0 yet
        {"piece falling", false, false, 2, 1000, 1, 1, true},
        {"piece long gone", false, false, 2, -3000, 0, 0, false}, // neither shakes nor sways
    };
    for (const Case& c : cases) {
        TSceneObject* engine = Object(0, 0, 1, 1);
        auto* piece = CreateObject<TSOBottomPiece>("bottom_piece", 0, 0, 1, 1, 2, true, true, 1);
        engine->State = c.Engine ? 2 : 1;
        piece->State = c.PieceState;
        piece->FallTime = c.FallTime;
        Scene->Objects[53] = engine;
        Scene->Objects[54] = piece;
        StormFlag = c.Storm;
        TSceneObject* o = Object(100, 100, 10, 10);
        bool moved = false;
        for (int i = 0; i < 40; ++i) {
            o->Update(25);
            EXPECT_LE(std::fabs(o->Shake.x), c.MaxX) << c.What;
            EXPECT_LE(std::fabs(o->Shake.y), c.MaxY) << c.What;
            moved = moved || o->Shake.x != 0;
        }
        EXPECT_EQ(moved, c.Moves) << c.What;
        delete o;
        delete Scene->Objects[53];
        delete Scene->Objects[54];
        Scene->Objects[53] = Scene->Objects[54] = nullptr;
    }
}

TEST_F(SceneTest, TopmostObjectWinsAndSlotZeroTakesTheRest) {
    auto* sky = CreateObject<ClickCounter>("sky", -1000, -1000, 1, 1, 1, true, true, 1);
    auto* low = CreateObject<ClickCounter>("low", 100, 100, 100, 100, 1, true, true, 1);
    auto* high = CreateObject<ClickCounter>("high", 120, 120, 100, 100, 1, true, true, 1);
    Scene->Objects[0] = sky;
    Scene->Objects[10] = low;
    Scene->Objects[20] = high;

    Game->Cursor = MakeVec3(110, 110, 0); // over both
    Scene->Update(25);
    EXPECT_EQ(Scene->HoverIndex, 20);
    EXPECT_TRUE(high->Hovered);
    EXPECT_FALSE(low->Hovered);
    Scene->Click();
    EXPECT_EQ(high->Clicks, 1);

    high->Disable(); // a hovered object that takes no clicks swallows the click
    Scene->Click();
    EXPECT_EQ(high->Clicks, 1);
    EXPECT_EQ(low->Clicks, 0);

    high->Hide();
    Scene->Update(25);
    EXPECT_EQ(Scene->HoverIndex, 10);

    Game->Cursor = MakeVec3(400, 400, 0); // over nothing, not even the slot 0 object
    Scene->Update(25);
    EXPECT_EQ(Scene->HoverIndex, 0);
    Scene->Click();
    EXPECT_EQ(sky->Clicks, 1);
}

TEST_F(SceneTest, TooltipFadesGrowWithTheirDistanceFromZero) {
    TSceneObject* o = Object(100, 100, 50, 50);
    Scene->Objects[5] = o;
    auto stepsUntil = [&](float cursorX, auto done) {
        Game->Cursor = MakeVec3(cursorX, 100, 0);
        int n = 0;
        while (!done(o->HoverFade) && n < 100) {
            Scene->Update(25);
            ++n;
        }
        return n;
    };
    const auto above0 = [](float f) { return f > 0; };
    EXPECT_EQ(stepsUntil(100, above0), 19); // from -1
    EXPECT_EQ(stepsUntil(100, [](float f) { return f == 1; }) > 0, true);
    EXPECT_EQ(stepsUntil(400, [](float f) { return f <= 0; }), 19); // from 1
    stepsUntil(400, [](float f) { return f == -0.5f; });
    EXPECT_EQ(stepsUntil(100, above0), 11); // from its resting value

    Game->Stage = 5; // in the last stage no tooltip rises
    for (int i = 0; i < 60; ++i)
        Scene->Update(25);
    EXPECT_EQ(Scene->HoverIndex, 5);
    EXPECT_FLOAT_EQ(o->HoverFade, -0.5f);
}

TEST_F(SceneTest, HintsComeFromTheLanguagesFileUpToTheFirstGap) {
    const std::string dir = MakeTempDir() + "/";
    ASSERT_EQ(system(("mkdir -p '" + dir + "local/xx'").c_str()), 0);
    std::ofstream(dir + "local/xx/hints.ini") << "[lamp]\n1=first\n2=second\n4=fourth\n"
                                                 "[TAP]\n1=\n[pit]\n2=no first\n";
    ScriptedOptions options;
    options.Dir = dir;
    ScriptedPlatform platform(options, nullptr);
    Platform* previousPlatform = CurrentPlatform;
    const std::string previousLanguage = Language;
    CurrentPlatform = &platform;
    Language = "xx";

    const char* names[] = {"lamp", "lamp", "tap", "pit", "tree"};
    for (int i = 0; i < 5; ++i)
        Scene->Objects[i * 10] = CreateObject<TSceneObject>(names[i], 0, 0, 1, 1, 2, true, true, 1);
    Scene->LoadHints("hints");
    const std::vector<std::string> lamp = {"first", "second"};
    EXPECT_EQ(Scene->Objects[0]->Hints, lamp);
    EXPECT_EQ(Scene->Objects[10]->Hints, lamp); // a shared section
    EXPECT_EQ(Scene->Objects[20]->Hints, std::vector<std::string>{""});
    EXPECT_EQ(Scene->Objects[30]->Hints, std::vector<std::string>{"0000"});
    EXPECT_EQ(Scene->Objects[40]->Hints, std::vector<std::string>{"0000"});

    Scene->LoadHints("missing");
    EXPECT_EQ(Scene->Objects[0]->Hints, std::vector<std::string>{"0000"});

    Language = previousLanguage;
    CurrentPlatform = previousPlatform;
}

class TooltipTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Saved = TextureTable;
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
        float Right; // anchor.x + 10 (L - 1) + 16
    } cases[] = {{"a", 116}, {"abcd", 146}, {"^1abcdefgh", 206}};
    for (const Case& c : cases) {
        BeginTestFrame(0);
        Scene->DrawTooltip(MakeVec3(100, 300, 0), c.Text, 1);
        EXPECT_NEAR(PixelAt(92, 300).g, 178, 2); // the left cap alone, at 0.7
        EXPECT_TRUE(Boxed(85, 300));
        EXPECT_FALSE(Boxed(83, 300));
        EXPECT_TRUE(Boxed(100, 315));
        EXPECT_FALSE(Boxed(100, 317.5f));
        EXPECT_NEAR(RightEnd(100, 300), c.Right, 1.5) << c.Text;
    }
}

TEST_F(TooltipTest, HintOfTheStateOrTheFirstOneBeyondTheHints) {
    TSceneObject* o = Object(50, 50, 10, 10, 1);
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
    o->HoverFade = 0; // faded out: no tooltip
    BeginTestFrame(0);
    Scene->DrawHints();
    EXPECT_FALSE(Boxed(100, 200));
}

TEST_F(TooltipTest, ClosingTextsOfTheLastStageFollowTheScoresSign) {
    TStringEnding saved[kEndingTexts];
    for (int k = 0; k < kEndingTexts; ++k) {
        saved[k] = EndingTexts[k];
        EndingTexts[k].Text = "x";
        EndingTexts[k].Position = MakeVec3(40 + 50 * k, 250, 0);
    }
    for (int k = 1; k <= 5; ++k)
        Game->EndingAlpha[k] = 1;
    Game->Stage = 5;
    for (int score : {1, 0, -2}) {
        Game->Score = score;
        BeginTestFrame(0);
        Scene->DrawHints();
        for (int k = 0; k < kEndingTexts; ++k)
            EXPECT_EQ(Boxed(40 + 50 * k, 250), score > 0 ? k < 5 : k >= 5) << score << " " << k;
    }
    Game->Stage = 4;
    BeginTestFrame(0);
    Scene->DrawHints();
    EXPECT_FALSE(Boxed(40, 250));
    for (int k = 0; k < kEndingTexts; ++k)
        EndingTexts[k] = saved[k];
}

TEST_F(SceneTest, DrawsSlotsInOrderAndNeverSlotZero) {
    TSceneObject* back = Object(250, 250, 600, 600);
    TSceneObject* low = Object(200, 250, 100, 100);
    TSceneObject* high = Object(250, 250, 100, 100);
    back->Frames[0] = SolidTexture(255, 0, 0);
    low->Frames[0] = SolidTexture(0, 255, 0);
    high->Frames[0] = SolidTexture(0, 0, 255);
    Scene->Objects[0] = back;
    Scene->Objects[20] = high;
    Scene->Objects[10] = low;
    BeginTestFrame(0);
    Scene->Draw();
    EXPECT_EQ(PixelAt(50, 50).r, 0);     // the background object is not drawn
    EXPECT_EQ(PixelAt(170, 250).g, 255); // the lower slot where it is alone
    EXPECT_EQ(PixelAt(230, 250).b, 255); // the higher slot over it
    EXPECT_EQ(PixelAt(230, 250).g, 0);
}

} // namespace
