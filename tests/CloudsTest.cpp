// The cloud layers: respawning, drifting, fading with Show and Hide, hit tests and the rain click.
#include <gtest/gtest.h>

#include <cmath>

#include "base/Random.h"
#include "game/Field.h"
#include "game/Game.h"
#include "game/SOClouds.h"
#include "particles/ParticlesEngine.h"
#include "tests/FreshGame.h"
#include "tests/TestSupport.h"

namespace {

using CloudsTest = FreshGame<9>;

// The ranges follow from random values in 0 to 1, with 1 excluded: x is r * 700 - 256, hence -256
// up to but not including 444, and y is 500 - r * 240, hence above 260.
TEST_F(CloudsTest, NewCloudsStartInvisibleInTheUpperHalf) {
    TSOClouds layer(50);
    EXPECT_EQ(layer.Name, "clouds");
    EXPECT_FALSE(layer.Visible);
    EXPECT_FALSE(layer.Clickable);
    ASSERT_EQ(layer.Kinds.size(), 3u);
    EXPECT_FLOAT_EQ(layer.Kinds[2].Size.x, 512);
    for (const TCloud& c : layer.Clouds) {
        EXPECT_LT(c.Kind, 3);
        EXPECT_GE(c.Pos.x, -256);
        EXPECT_LT(c.Pos.x, 444);
        EXPECT_GT(c.Pos.y, 260);
        EXPECT_LE(c.Pos.y, 500);
        EXPECT_FLOAT_EQ(c.BaseY, c.Pos.y);
        EXPECT_GE(c.Speed, 1);
        EXPECT_LT(c.Speed, 4);
        EXPECT_LE(c.Alpha, 0);
        EXPECT_GT(c.Alpha, -1);
    }

    // Kind, then r1 to r4 in order; each value is rounded once, when it is stored.
    RandomSeed(31);
    // Seeding again with 31 replays the numbers this constructor drew, so one extra or reordered
    // draw in it shifts the values compared below.
    TSOClouds exact(20);
    RandomSeed(31);
    for (const TCloud& c : exact.Clouds) {
        EXPECT_EQ(c.Kind, RandomInt(3));
        // Declarators in one declaration are evaluated left to right, which fixes the order of the
        // four draws.
        const long double r1 = Random(), r2 = Random(), r3 = Random(), r4 = Random();
        EXPECT_EQ(c.Pos.x, static_cast<float>(r1 * 700 - 256));
        EXPECT_EQ(c.Pos.y, static_cast<float>(500 - r2 * 240));
        EXPECT_EQ(c.Speed, static_cast<float>(r3 * 3 + 1));
        EXPECT_EQ(c.Alpha, static_cast<float>(-r4));
    }
}

TEST_F(CloudsTest, WantedLayerFadesInAndDriftsOnlyWithWind) {
    TSOClouds layer(7);
    layer.Show();
    std::vector<float> xs;
    for (const TCloud& c : layer.Clouds)
        xs.push_back(c.Pos.x);
    // A cloud may start just above -1, so it has to climb almost 1.5 within these 120 steps.
    for (int i = 0; i < 120; ++i)
        layer.Update(25); // 3 s: every cloud is at 0.5
    for (size_t i = 0; i < xs.size(); ++i) {
        EXPECT_FLOAT_EQ(layer.Clouds[i].Alpha, 0.5f);
        EXPECT_FLOAT_EQ(layer.Clouds[i].Pos.x, xs[i]);
    }
    Game->Wind = 1;
    // A copy, because Update moves the cloud in place. At speed 2, one step with wind 1 drifts 25
    // * 2 * 0.004 = 0.2 units.
    const TCloud before = layer.Clouds[0];
    layer.Update(25);
    EXPECT_NEAR(layer.Clouds[0].Pos.x - before.Pos.x, 25 * before.Speed * 0.004, 1e-4);
    EXPECT_NEAR(layer.Clouds[1].Pos.y, layer.Clouds[1].BaseY + 4 * std::sin(138.0), 1e-4); // bobbing
}

TEST_F(CloudsTest, UnwantedLayerGoesWhenItsFirstCloudHasFaded) {
    TSOClouds layer(7);
    layer.Show();
    for (int i = 0; i < 120; ++i)
        layer.Update(25);
    layer.Hide();
    // Hide alone leaves the layer visible; the updates that follow fade it and then clear the
    // flag.
    EXPECT_TRUE(layer.Visible);
    int steps = 0;
    // The cap of 1000 steps ends the loop even if the layer never disappears.
    while (layer.Visible && steps < 1000) {
        layer.Update(25);
        ++steps;
    }
    // Each 25 ms step takes off 0.0025, and 0.5 / 0.0025 = 200; the tolerance of one step absorbs
    // float rounding.
    EXPECT_NEAR(steps, 200, 1); // 0.5 down to 0 at 0.1 a second

    TSOClouds fresh(7); // a cloud still below 0 from its respawn: gone at the next update
    fresh.Show();
    fresh.Hide();
    fresh.Update(25);
    EXPECT_FALSE(fresh.Visible);
}

// The edges lie 256 units to the side of the centre and 8 above it, so 200 + 256 = 456 and 400 + 8
// = 408 already miss.
TEST_F(CloudsTest, HitTestIsStrictlyInsideACloud) {
    TSOClouds layer(1);
    layer.Clouds[0].Pos = MakeVec3(200, 400, 0);
    layer.Show();
    struct Case {
        float X, Y;
        bool Hit;
    } cases[] = {{200, 400, true}, {455.9f, 407.9f, true}, {456, 400, false}, {200, 408, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(layer.HitTest(MakeVec3(c.X, c.Y, 0)), c.Hit) << c.X << "," << c.Y;
        // Hovered must follow every test, so a miss also clears what an earlier hit set.
        EXPECT_EQ(layer.Hovered, c.Hit);
    }
    layer.Visible = false;
    EXPECT_FALSE(layer.HitTest(MakeVec3(200, 400, 0)));
}

TEST_F(CloudsTest, ClickTogglesTheLightRainOnlyInStageTwo) {
    // The index is stored in the story's slot for rain, through which GameEmitter then finds this
    // emitter.
    StoryEmitterIndex(TStoryEmitter::Rain) =
        ParticlesEngine->AddEmitter(kPEWater, Vec3{}, 5, MakeColor4(1, 1, 1, 1));
    TParticlesEmitter* rain = GameEmitter(TStoryEmitter::Rain);
    TSOClouds layer(7);
    Game->Stage = 1;
    layer.Click();
    EXPECT_FALSE(rain->Active);
    Game->Stage = 2;
    layer.Click();
    EXPECT_TRUE(rain->Active && rain->Emitting);
    layer.Click();
    // The second click in stage 2 has to stop the emission; whether the emitter stays Active is
    // left open here.
    EXPECT_FALSE(rain->Emitting);
}

} // namespace
