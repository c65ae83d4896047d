// The game driven in-process on the real playing field: the edge cases of the story, the
// machine, the landscape and the weather that a played script would hardly hit.
#include <gtest/gtest.h>

#include <cmath>

#include "base/Random.h"
#include "game/Field.h"
#include "game/Game.h"
#include "game/GameScene.h"
#include "game/SOBottomPiece.h"
#include "game/SOClouds.h"
#include "game/SOLantern.h"
#include "game/SOPistonBase.h"
#include "game/SOPitLamp.h"
#include "game/Timer.h"
#include "game/Weather.h"
#include "particles/ParticlesEngine.h"
#include "shell/Window.h"
#include "tests/TestSupport.h"

namespace {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestPlatform();
        RandomSeed(7);
        StormFlag = false;
        MenuActive = false;
        MousePos = Vec3{};
        GameTime = 0;
        ParticlesEngine = new TParticlesEngine;
        Game = new TGame;
        BuildGameScene();
    }
    void TearDown() override {
        delete Game;
        Game = nullptr;
        delete ParticlesEngine;
        ParticlesEngine = nullptr;
        StormFlag = false;
        MenuActive = false;
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Game->Update(25);
    }
    static void PointAt(float x, float y) {
        MousePos = MakeVec3(x, y, 0);
        Steps(1);
    }
    static TSceneObject& Obj(int slot) { return *GameObject(slot); }
};

TEST_F(GameTest, MenuSlowsTheGameFromItsClockOnButNotTheGlides) {
    Game->SkyTarget = 0;
    Game->ArrowAlpha = 2;
    Game->StartEvent(30);
    MenuActive = true;
    Steps(40);                                        // one second of steps
    EXPECT_DOUBLE_EQ(GameTime, 100);                  // a tenth of the second
    EXPECT_NEAR(Game->EventTime, 29.9f, 1e-4);        // a tenth of a second counted
    EXPECT_NEAR(Game->Sky, 0.98f, 1e-5);              // full speed
    EXPECT_NEAR(Game->ArrowAlpha, 1.0f, 1e-5);        // full speed
    EXPECT_NEAR(Game->GameScene->Reveal, 0.2f, 1e-5); // sinking toward 0.2 behind the menu
    MenuActive = false;
    Steps(40);
    EXPECT_DOUBLE_EQ(GameTime, 1100);
    EXPECT_NEAR(Game->EventTime, 28.9f, 1e-4);
}

TEST_F(GameTest, EnteringStageFourReplacesTheStormsEvent) {
    struct Case {
        int Delta;
        float Event, Sky, Light, Wind;
        bool Storm;
    };
    for (const Case c : {Case{+1, 3, 0.8f, 1.0f, 1.5f, false}, Case{-1, 30, 0.6f, 0.95f, 2.0f, true}}) {
        SCOPED_TRACE(c.Delta);
        TearDown();
        SetUp();
        Game->AdvanceStage(+1);
        Game->AdvanceStage(+1); // the storm: a 30 s event
        Obj(kSlotPit).SetState(2);
        Obj(kSlotTapWater).Visible = true;
        Game->EventTime = 12;
        Game->AdvanceStage(c.Delta);
        EXPECT_EQ(Game->Stage, 4);
        EXPECT_TRUE(Game->EventActive);
        EXPECT_EQ(Game->EventTime, c.Event);
        EXPECT_EQ(Game->SkyTarget, c.Sky);
        EXPECT_EQ(Game->LightTarget, c.Light);
        EXPECT_EQ(Game->WindTarget, c.Wind);
        EXPECT_EQ(StormFlag, c.Storm);
        EXPECT_EQ(Obj(kSlotPit).State, 1);
        EXPECT_FALSE(Obj(kSlotTapWater).Visible);
        EXPECT_EQ(Game->ArrowUp, c.Delta == 1);
    }
}

TEST_F(GameTest, EventOfStageFourEndsByWhatHappenedMeanwhile) {
    for (int i = 0; i < 3; ++i)
        Game->AdvanceStage(+1);
    // Stars out: stage 5 and the good ending in the same call.
    GameEmitter(TStoryEmitter::Stars)->Start(100);
    Game->EventExpired();
    EXPECT_EQ(Game->Stage, 5);
    EXPECT_EQ(Game->Score, 4);
    EXPECT_EQ(Obj(kSlotGearwheel).State, 3);
    EXPECT_EQ(Obj(kSlotHouse1).State, 2);
    EXPECT_TRUE(Game->EventActive);
    EXPECT_EQ(Game->EventTime, 5);

    // The bottom piece loose: no night, the game advances with -1.
    TearDown();
    SetUp();
    for (int i = 0; i < 3; ++i)
        Game->AdvanceStage(-1);
    Obj(kSlotBottomPiece).SetState(2);
    const float sky = Game->SkyTarget;
    Game->EventExpired();
    EXPECT_EQ(Game->Stage, 5);
    EXPECT_EQ(Game->Score, -4);
    EXPECT_EQ(Game->SkyTarget, sky);
    EXPECT_EQ(Obj(kSlotLantern1).State, 1);

    // Neither: night falls and the game waits in stage 4.
    TearDown();
    SetUp();
    for (int i = 0; i < 3; ++i)
        Game->AdvanceStage(+1);
    StormFlag = true;
    Game->EventExpired();
    EXPECT_EQ(Game->Stage, 4);
    EXPECT_EQ(Game->SkyTarget, 0.1f);
    EXPECT_EQ(Game->LightTarget, 0.3f);
    EXPECT_FALSE(StormFlag);
    EXPECT_FALSE(Game->EventActive);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(Obj(kLanternSlots[k]).State, 2);
}

// The ending is applied again when its event runs out; the lantern flames' spreads are drawn only
// for flames actually started or stopped, so with everything already in place the second
// application leaves the random sequence untouched.
TEST_F(GameTest, RepeatedEndingDrawsNoRandomNumber) {
    for (int delta : {+1, -1}) {
        SCOPED_TRACE(delta);
        TearDown();
        SetUp();
        Game->Stage = 4;
        Game->Score = 3 * delta;
        if (delta > 0)
            GameEmitter(TStoryEmitter::Stars)->Start(100);
        else
            Obj(kSlotBottomPiece).SetState(2);
        Game->EventExpired(); // into stage 5, the ending applied
        ASSERT_EQ(Game->Stage, 5);
        RandomSeed(11);
        const float next = Random();
        RandomSeed(11);
        Game->EventExpired();
        EXPECT_EQ(Random(), next);
    }
}

TEST_F(GameTest, LightningOnlyInAStormBelowSkyNineTenthsAndNeverExtended) {
    StormFlag = true;
    Game->Sky = 0.95f;
    for (int i = 0; i < 2000; ++i)
        UpdateWeather(25);
    EXPECT_FALSE(ThunderTimer->Running);

    Game->Sky = 0.85f;
    Game->Light = 0.7f;
    for (int i = 0; i < 2000 && !ThunderTimer->Running; ++i)
        UpdateWeather(25);
    ASSERT_TRUE(ThunderTimer->Running);
    EXPECT_GE(ThunderTimer->Remaining, 200);
    EXPECT_LT(ThunderTimer->Remaining, 400);
    const float remaining = ThunderTimer->Remaining;
    ThunderTimer->Start(400); // a flash under way is not lengthened
    EXPECT_EQ(ThunderTimer->Remaining, remaining);
    // The flash's grey and light are each rounded to a float once, from extended precision.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        RandomSeed(seed);
        const float u = Random(), r = Random();
        RandomSeed(seed);
        ThunderTimer->Update(1);
        if (u <= 0.2L) continue;
        EXPECT_EQ(Game->Sky, static_cast<float>(r * 0.1L + 0.9L)) << seed;
        EXPECT_EQ(Game->Light, static_cast<float>(Game->Sky + 0.05L)) << seed;
    }
    for (int i = 0; i < 4; ++i)
        ThunderTimer->Update(25);
    ThunderTimer->Stop(); // cut short: sky and light come back exactly
    EXPECT_EQ(Game->Sky, 0.85f);
    EXPECT_EQ(Game->Light, 0.7f);
}

TEST_F(GameTest, HiddenLanternsPeekWhereThePointerGoesInStageOne) {
    struct Case {
        float X, Y;
        int Lantern;
        float Target; // x for lanterns 1 and 2, y for lantern 3
    };
    for (const Case c :
         {Case{50, 250, 1, 67}, Case{86, 250, 1, -100}, Case{50, 207, 1, -100}, Case{431, 150, 2, 429},
          Case{430, 150, 2, 600}, Case{130, 129, 3, 124}, Case{160, 100, 3, -100}}) {
        PointAt(c.X, c.Y);
        const TSOLantern* l = GameObjectAs<TSOLantern>(kLanternSlots[c.Lantern]);
        EXPECT_EQ(c.Lantern == 3 ? l->Target.y : l->Target.x, c.Target) << c.X << ", " << c.Y;
    }
    // From stage 2 on the pointer no longer moves them.
    Game->Stage = 2;
    PointAt(300, 300);
    PointAt(50, 250);
    EXPECT_EQ(GameObjectAs<TSOLantern>(kSlotLantern1)->Target.x, -100);
}

TEST_F(GameTest, LampAimsAtThePointerWithinFiftyEightDegrees) {
    auto* lamp = GameObjectAs<TSOPitLamp>(kSlotLamp);
    const Vec3 at = lamp->Position;
    struct Case {
        float Dx, Dy;
        uint8_t Pit;
        float Angle;
    };
    for (const Case c : {Case{100, 100, 2, -45}, Case{-100, 100, 2, 45}, Case{100, 0, 2, -58},
                         Case{0, 0, 2, -58} /* on its centre: no direction */, Case{100, 100, 1, 0}}) {
        Obj(kSlotPit).State = c.Pit;
        Game->Cursor = MakeVec3(at.x + c.Dx, at.y + c.Dy, 0);
        for (int i = 0; i < 400; ++i)
            lamp->Update(25);
        EXPECT_NEAR(lamp->Angle, c.Angle, 0.01) << c.Dx << ", " << c.Dy << " pit " << int(c.Pit);
    }
}

TEST_F(GameTest, LitLampCalmsTheStormAndAdvancesPastNinetyFiveHundredths) {
    Game->AdvanceStage(+1);
    Game->AdvanceStage(+1);
    auto* lamp = GameObjectAs<TSOPitLamp>(kSlotLamp);
    lamp->SetState(2);
    EXPECT_EQ(lamp->Flicker, 0.5f);
    int steps = 0;
    while (Game->Stage == 3 && steps < 1000) {
        lamp->Update(25);
        ++steps;
    }
    EXPECT_EQ(Game->Stage, 4);
    EXPECT_NEAR(steps * 25, 7500, 50); // 0.15 at 0.00002 per ms
    EXPECT_EQ(Game->WindTarget, 1);
}

TEST_F(GameTest, LoosePieceFlashesAndStartsItsEventExactlyOnce) {
    Game->Stage = 4;
    auto* piece = GameObjectAs<TSOBottomPiece>(kSlotBottomPiece);
    piece->SetState(2);
    int flashes = 0, events = 0, firstAt = -1;
    for (int i = 0; i < 600; ++i) {
        piece->Update(25);
        if (ThunderTimer->Running) {
            ++flashes;
            ThunderTimer->Stop();
        }
        if (Game->EventActive) {
            ++events;
            if (firstAt < 0) firstAt = i;
            EXPECT_EQ(Game->EventTime, 3);
            Game->StopEvent();
        }
    }
    EXPECT_EQ(flashes, 1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(firstAt, 120); // the 121st step takes FallTime from 0 below 0
    EXPECT_EQ(piece->FallTime, -10000);
    EXPECT_LT(piece->Position.y, -5 - 100); // it has fallen out of the view
}

TEST_F(GameTest, HouseOneLightsInStageFourOnlyAtNight) {
    Game->Stage = 4;
    TSceneObject& house = Obj(kSlotHouse1);
    // Night is Sky below 0.45 compared unrounded: the float nearest 0.45 lies just below it.
    Game->Sky = std::nextafter(0.45f, 1.0f);
    house.Click();
    EXPECT_EQ(house.State, 1);
    EXPECT_FALSE(GameEmitter(TStoryEmitter::Stars)->Active);
    EXPECT_FALSE(Game->EventActive);

    Game->Sky = 0.45f;
    house.Click();
    EXPECT_EQ(house.State, 2);
    EXPECT_TRUE(GameEmitter(TStoryEmitter::Stars)->Active);
    EXPECT_TRUE(GameEmitter(TStoryEmitter::Smoke1)->Active);
    EXPECT_EQ(Game->EventTime, 20);
    house.Click(); // cannot be switched off in stage 4
    EXPECT_EQ(house.State, 2);

    TSceneObject& house2 = Obj(kSlotHouse2);
    house2.Click();
    EXPECT_EQ(house2.State, 2);
    house2.Click();
    EXPECT_EQ(house2.State, 1);
}

TEST_F(GameTest, StrayClickReachesTheSkyAndTheSecondCloudLayerIsNeverClickable) {
    Game->AdvanceStage(+1);
    PointAt(250, 430);
    EXPECT_EQ(Game->GameScene->HoverIndex, kSlotSky);
    Game->Click();
    EXPECT_EQ(Obj(kSlotSky).State, 2);
    EXPECT_TRUE(Obj(kSlotClouds1).Clickable);
    EXPECT_EQ(Game->SkyTarget, 0.9f);

    // The second layer: shown, hovered, but a click on it does not switch the rain.
    Obj(kSlotClouds2).Show();
    const auto* layer2 = GameObjectAs<TSOClouds>(kSlotClouds2);
    const TCloud* target = nullptr;
    for (const TCloud& c : layer2->Clouds)
        if (c.Pos.y > 350 && c.Pos.x > 20 && c.Pos.x < 480) target = &c;
    ASSERT_NE(target, nullptr);
    PointAt(target->Pos.x, target->Pos.y);
    ASSERT_EQ(Game->GameScene->HoverIndex, kSlotClouds2);
    EXPECT_FALSE(Obj(kSlotClouds2).Clickable);
    Game->Click();
    EXPECT_FALSE(GameEmitter(TStoryEmitter::Rain)->Active);
}

TEST_F(GameTest, EngineClickedWhileRunningStopsAtOnce) {
    auto* engine = GameObjectAs<TSOPistonBase>(kSlotPistonBase);
    engine->Click();
    EXPECT_EQ(engine->State, 2);
    EXPECT_EQ(Obj(kSlotPiston2).State, 2);
    Steps(40);
    EXPECT_EQ(engine->RunTime, 7000);
    engine->Click();
    EXPECT_EQ(engine->State, 1);
    EXPECT_EQ(Obj(kSlotPiston1).State, 1);
    engine->Click();
    EXPECT_EQ(engine->RunTime, 8000);
    Steps(321); // runs out after 8 s
    EXPECT_EQ(engine->State, 1);
    EXPECT_EQ(Obj(kSlotPiston2).State, 1);
}

} // namespace
