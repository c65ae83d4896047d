// Scene objects: the base set-up, hit boxes, the crossfade, the shared sway and the shaking.
#include <gtest/gtest.h>

#include <cmath>

#include "base/Random.h"
#include "base/World.h"
#include "tests/RenderTestSupport.h"
#include "tests/SceneFixture.h"

namespace {

// The test that creates an object here also deletes it.
class SceneObjectTest : public SceneFixture {};

TEST_F(SceneObjectTest, CreateSetsTheSpriteBoxAndOneHintPerFrame) {
    struct Case {
        uint8_t Frames;
        // An object asked for with 0 frames still gets one frame and one hint, so code may index
        // the first of each.
        size_t Expected;
    } cases[] = {{0, 1}, {1, 1}, {3, 3}};
    for (const Case& c : cases) {
        TSceneObject* o = Object(100, 50, 40, 20, c.Frames);
        EXPECT_EQ(o->FrameCount, c.Expected);
        EXPECT_EQ(o->Frames.size(), c.Expected);
        EXPECT_EQ(o->Hints.size(), c.Expected);
        // States count from 1. PrevState 0 means there is no earlier state to fade from.
        EXPECT_EQ(o->State, 1);
        EXPECT_EQ(o->PrevState, 0);
        EXPECT_FLOAT_EQ(o->HoverFade, -1);
        EXPECT_FLOAT_EQ(o->Alpha, 1);
        EXPECT_TRUE(o->Pickable);
        EXPECT_FLOAT_EQ(o->HintAnchor.x, 100);
        // The box is kept as half sizes around the centre: 40 by 20 gives 20 and 10, with no
        // offset until SetHitRect is called.
        EXPECT_FLOAT_EQ(o->BoxHalf.x, 20);
        EXPECT_FLOAT_EQ(o->BoxHalf.y, 10);
        EXPECT_FLOAT_EQ(o->BoxOffset.x, 0);
        delete o;
    }
}

TEST_F(SceneObjectTest, MultiFrameObjectsLoadNumberedFrameFiles) {
    ScopedCurrentDir runtime(VELMO_RUNTIME_DIR);
    ASSERT_TRUE(runtime.Changed);
    TSceneObject* piece = CreateObject<TSceneObject>("bottom_piece", 0, 0, 1, 1, 2, true, true, 1);
    // A frame count of 0 still loads a picture; the check below would find texture 0 otherwise.
    TSceneObject* single = CreateObject<TSceneObject>("hill", 0, 0, 1, 1, 0, true, true, 1);
    EXPECT_NE(piece->Frames[0], 0u);
    EXPECT_NE(piece->Frames[1], 0u);
    EXPECT_NE(piece->Frames[0], piece->Frames[1]);
    EXPECT_NE(single->Frames[0], 0u);
    delete piece;
    delete single;
}

TEST_F(SceneObjectTest, HitBoxIncludesItsEdgesAndFollowsTheShake) {
    // The object at (100, 100) measuring 40 by 20 covers x 80 to 120 and y 90 to 110. A shake of 5
    // moves that to x 85 to 125, so 124 becomes a hit and 80 a miss.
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
        // HitTest also stores its answer in Hovered, on a miss as well as on a hit.
        EXPECT_EQ(o->Hovered, c.Hit);
        delete o;
    }
}

TEST_F(SceneObjectTest, HitBoxEdgesAreComparedUnrounded) {
    // An edge whose sum would round outward onto a float point still leaves that point outside.
    TSceneObject* o = Object(3, 3, 1, 1);
    // Floats near 3 are 2^-22 apart, and this half width is three quarters of that gap. Added to 3
    // in float it would round up to the next float, and the point tested there would count as
    // inside.
    o->BoxHalf.x = 3 * std::ldexp(1.0f, -24);
    EXPECT_TRUE(o->HitTest(MakeVec3(3, 3, 0)));
    EXPECT_FALSE(o->HitTest(MakeVec3(3 + std::ldexp(1.0f, -22), 3, 0)));
    EXPECT_FALSE(o->HitTest(MakeVec3(3 - std::ldexp(1.0f, -22), 3, 0)));
    delete o;
}

TEST_F(SceneObjectTest, StepsAndChancesAreFormedUnrounded) {
    // Behind the menu the scene runs 2.5 ms steps: one fade step is 0.0025 as a float.
    TSceneObject* o = Object(100, 100, 50, 50);
    o->Alpha = 0;
    o->Update(2.5f);
    // Compared with EXPECT_EQ rather than EXPECT_FLOAT_EQ, because a difference in the last bit is
    // what this test looks for.
    EXPECT_EQ(o->Alpha, 0.0025f);

    // The tooltip step (|HoverFade| + 1) * 0.0015 * dt is rounded once, when it is handed on.
    Scene->Objects[5] = o;
    // The cursor is away from the object, so the fade heads for its resting value of -0.5. From
    // 0.3 one step is 1.3 * 0.0015 * 25 = 0.04875, which leaves 0.25125.
    World.Cursor = MakeVec3(400, 400, 0);
    for (float start : {-0.92f, -0.44f, 0.3f}) {
        o->HoverFade = start;
        Scene->Update(25);
        float expected = start;
        // The product is formed in long double and rounded by this single cast. Float arithmetic
        // along the way could end one bit off and fail the exact comparison.
        approach(expected,
                 static_cast<float>((std::fabs(static_cast<long double>(start)) + 1) * 0.0015L * 25), -0.5f);
        EXPECT_EQ(o->HoverFade, expected) << start;
    }
    // The slot is emptied before the object is deleted below, so the scene keeps no pointer to it
    // when TearDown destroys the game.
    Scene->Objects[5] = nullptr;

    // The running engine shakes on a draw above 0.3, and 0.3 as a float lies above it.
    World.Machine.EngineRunning = true;
    constexpr uint32_t kSeedDrawingThreeTenths = 26914597; // its first draw is 0.3f exactly
    RandomSeed(kSeedDrawingThreeTenths);
    ASSERT_EQ(Random(), 0.3f);
    // This repeats the draws that Update makes for a running engine: one for the chance, then one
    // for the amount. An extra draw or another order in Update would change the expected value.
    const float shake = RandomSym() * 0.5f;
    // With a shake of 0 the final check could not tell a shaking object from one left at the 0 set
    // below.
    ASSERT_NE(shake, 0);
    RandomSeed(kSeedDrawingThreeTenths);
    o->Shake.x = 0;
    o->Update(25);
    EXPECT_EQ(o->Shake.x, shake);
    // World outlives the test and the fixture does not reset it, so the engine is switched off
    // here.
    World.Machine = TMachineShake();
    delete o;
}

TEST_F(SceneObjectTest, SetHitRectTakesEitherPairOfCorners) {
    // The object stands at -1, so the offset shows that the box is stored relative to it. The
    // corners -100 and 600 have their centre at 250, giving an offset of 250 + 1 = 251 and a half
    // size of 700 / 2 = 350.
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
    // The centre is now 99 + 251 = 350, so the box runs from 0 to 700: the old corner is outside
    // and (700, 700) is exactly on the edge.
    a->Position = MakeVec3(99, 99, 0); // the box moves with the object
    EXPECT_FALSE(a->HitTest(MakeVec3(-100, -100, 0)));
    EXPECT_TRUE(a->HitTest(MakeVec3(700, 700, 0)));
    delete a;
    delete b;
}

TEST_F(SceneObjectTest, CrossfadeKeepsTheOldFrameForASecondThenFadesInTheNew) {
    TSceneObject* o = Object(250, 250, 100, 100, 2);
    // Pure red and pure blue let the two channels show directly how much of each frame is in the
    // picture.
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
        // The old frame stands alone for the first second and the new one is blended in over the
        // next. Halfway, at 1500 ms, each gives about 255 / 2 = 128.
        int Red, Blue;
    } steps[] = {{975, 255, 0}, {1500, 128, 128}, {2000, 0, 255}, {2050, 0, 255}};
    int ms = 0;
    // The elapsed time carries over from row to row: 39 updates reach 975 ms, then 21 more reach
    // 1500 ms.
    for (const Step& s : steps) {
        for (; ms < s.UntilMs; ms += 25)
            o->Update(25);
        p = drawn();
        EXPECT_NEAR(p.r, s.Red, 3) << s.UntilMs;
        EXPECT_NEAR(p.b, s.Blue, 3) << s.UntilMs;
    }
    // A value below zero marks the crossfade as finished.
    EXPECT_LT(o->Crossfade, 0);
    delete o;
}

TEST_F(SceneObjectTest, CalmObjectsSwayTogetherByTheGameClock) {
    TSceneObject* a = Object(10, 10, 5, 5);
    TSceneObject* b = Object(400, 300, 50, 80);
    // Position, size and earlier updates have no part in the sway, only the clock. At 7000 ms it
    // is 2 * sin(1.4) * cos(3.5), about -1.85 in x, and 2 * cos(2.8) * sin(2.1), about -1.63 in y.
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

TEST_F(SceneObjectTest, EngineStormAndFallingPieceShakeInsteadOfTheSway) {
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
        World.Machine.EngineRunning = c.Engine;
        // State 2 stands for a loose piece in these rows. How far its fall time has run then
        // decides whether anything shakes.
        World.Machine.PieceLoose = c.PieceState == 2;
        World.Machine.PieceFallTime = c.FallTime;
        StormFlag = c.Storm;
        TSceneObject* o = Object(100, 100, 10, 10);
        bool moved = false;
        // The shake is random and a running engine skips some updates, so 40 tries are made before
        // judging whether the object moved.
        for (int i = 0; i < 40; ++i) {
            o->Update(25);
            EXPECT_LE(std::fabs(o->Shake.x), c.MaxX) << c.What;
            // At this clock time the sway would be about 0.08 in x and 0.57 in y, so a bound of 0
            // also catches a sway that was not switched off. The engine row has that bound in y
            // because the engine shakes sideways only.
            EXPECT_LE(std::fabs(o->Shake.y), c.MaxY) << c.What;
            moved = moved || o->Shake.x != 0;
        }
        EXPECT_EQ(moved, c.Moves) << c.What;
        delete o;
    }
    // StormFlag is reset by the fixture, but the machine's state is not.
    World.Machine = TMachineShake();
}

} // namespace
