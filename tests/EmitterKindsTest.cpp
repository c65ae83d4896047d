// The eleven emitter kinds: what their own spawn, update and drawing rules make them do. The
// rules value by value are checked in EmitterRulesTest.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "base/World.h"
#include "game/SOClouds.h"
#include "particles/PEFire.h"
#include "particles/PEFlowers.h"
#include "particles/PEGleams.h"
#include "particles/PELeaves.h"
#include "particles/PERain.h"
#include "particles/PEStars.h"
#include "particles/PEStones.h"
#include "particles/ParticlesEngine.h"
#include "render/Models.h"
#include "render/Textures.h"
#include "tests/FreshGame.h"
#include "tests/TestSupport.h"

namespace {

using EmitterKindsTest = FreshGame<3>;

TEST_F(EmitterKindsTest, FlowersLeanAgainstTheWindAndSwayHarder) {
    struct Case {
        // Expected lowest and highest angle in degrees. Calm air gives a middle of 10 with a swing
        // of 8 to each side; a wind of 3 moves the middle to -80, 30 degrees per unit of wind, and
        // widens the swing to 32, four times as much.
        float Wind, Low, High;
    } cases[] = {{0, 2, 18}, {3, -112, -48}};
    for (const Case& c : cases) {
        auto* bed = Make<TPEFlowers>(kPEFlowers, MakeVec3(250, 183, 0), 2);
        bed->Emitting = true;
        TParticle& p = bed->Particles[0];
        p.ScaleX = 4;  // not mirrored
        p.Life = 3000; // done blooming
        World.Wind = c.Wind;
        float low = 1e9f, high = -1e9f;
        // The angle follows the global clock, so the loop moves GameTime itself, apart from the 25
        // ms handed to the update. Steps of 7 ms over 20 seconds sample the swing finely enough to
        // meet both extremes within 0.05.
        for (GameTime = 0; GameTime < 20000; GameTime += 7) {
            bed->UpdateParticle(0, 25);
            low = std::min(low, p.Angle);
            high = std::max(high, p.Angle);
        }
        EXPECT_NEAR(low, c.Low, 0.05) << c.Wind;
        EXPECT_NEAR(high, c.High, 0.05) << c.Wind;
    }
}

TEST_F(EmitterKindsTest, SwaySettlesOncePerLiveFlower) {
    struct Case {
        int Flowers;
        // Change after one 25 ms update. Each live flower adds its own step to the shared sway: 30
        // × 0.0001 × 25 = 0.075 for Sway and a tenth of that for SwayTarget. Ten flowers therefore
        // settle three times as slowly.
        float SwayStep, TargetStep;
    } cases[] = {{30, 0.075f, 0.0075f}, {10, 0.025f, 0.0025f}};
    for (const Case& c : cases) {
        auto* bed = Make<TPEFlowers>(kPEFlowers, MakeVec3(250, 183, 0), c.Flowers);
        bed->SwayTarget = 3.5f;
        bed->Update(25);
        EXPECT_NEAR(bed->Sway, 1 + c.SwayStep, 1e-4) << c.Flowers;
        EXPECT_NEAR(bed->SwayTarget, 3.5f - c.TargetStep, 1e-4) << c.Flowers;
    }
    auto* full = Make<TPEFlowers>(kPEFlowers, MakeVec3(250, 183, 0), 30);
    full->SwayTarget = 3.5f;
    int ms = 0;
    // Sway climbs 0.075 a step while the target drops 0.0075, so the gap of 2.5 closes after 31
    // steps, 775 ms. The bound on ms ends the loop if the two fail to meet.
    while (full->Sway < full->SwayTarget && ms < 10000) {
        full->Update(25);
        ms += 25;
    }
    EXPECT_LT(ms, 1000);
    // The target goes on down to 1 at 0.0075 a step. Since ms still counts from the start, the
    // whole fall of 2.5 takes about 334 steps, 8350 ms, which the tolerance of 500 admits.
    while (full->SwayTarget > 1 && ms < 20000) {
        full->Update(25);
        ms += 25;
    }
    EXPECT_NEAR(ms, 8000, 500);
}

TEST_F(EmitterKindsTest, StarKeepsAFastSidewaysSpeedFromItsLastLife) {
    auto* stars = Make<TPEStars>(kPEStars, MakeVec3(286, 244, 0), 3);
    TParticle& p = stars->Particles[0];
    // A speed of 8 or more either way meets the spawn rule's condition, so no new one is drawn and
    // -30 stays to the last bit.
    p.Vel.x = -30;
    stars->Spawn(0);
    EXPECT_FLOAT_EQ(p.Vel.x, -30);
    for (int i = 0; i < 50; ++i) {
        // Below 8, so this spawn has to draw a new speed, and draws again until one is fast
        // enough. The formula 9 × (4s - 1), with s between -1 and 1, gives the bounds -45 and 27.
        p.Vel.x = 5;
        stars->Spawn(0);
        EXPECT_GE(std::fabs(p.Vel.x), 8);
        EXPECT_GT(p.Vel.x, -45);
        EXPECT_LT(p.Vel.x, 27);
    }
}

TEST_F(EmitterKindsTest, StoneRisesTwiceThenFalls) {
    auto* stones = Make<TPEStones>(kPEStones, MakeVec3(340, 55, 0), 5);
    TParticle& p = stones->Particles[0];
    p.Pos.y = 100;
    p.Vel = MakeVec3(0, 0.02f, 0);
    // The stone moves first and loses speed afterwards. At 0.02 it rises 0.02 × 25 = 0.5; each
    // step then takes off 0.0005 × 25 = 0.0125, so the next speeds are 0.0075 and -0.005. Slowing
    // it before the move would make the first rise 0.1875.
    const float rises[] = {0.5f, 0.1875f, -0.125f};
    for (float rise : rises) {
        const float before = p.Pos.y;
        stones->UpdateParticle(0, 25);
        EXPECT_NEAR(p.Pos.y - before, rise, 1e-5);
    }
}

TEST_F(EmitterKindsTest, FlameAngleWrapsOnlyBelowMinus360) {
    auto* fire = Make<TPEFire>(kPEFire, MakeVec3(-100, -100, 0), 2);
    struct Case {
        // The flame turns back 0.04 degrees a millisecond. From -359, 50 ms lead to -361, which
        // wraps to -1, while 25 ms lead to exactly -360, which stays. Angles at or above zero just
        // count down.
        float Start, Dt, End;
    } cases[] = {{-359, 50, -1}, {-359, 25, -360}, {10, 25, 9}, {0, 25, -1}};
    for (const Case& c : cases) {
        fire->Particles[0].Angle = c.Start;
        fire->UpdateParticle(0, c.Dt);
        EXPECT_NEAR(fire->Particles[0].Angle, c.End, 1e-4) << c.Start << " " << c.Dt;
    }
}

TEST_F(EmitterKindsTest, FlameDrawingRestoresTheBlending) {
    auto* fire = Make<TPEFire>(kPEFire, MakeVec3(250, 250, 0), 4);
    BeginTestFrame(0);
    // A mode that differs from the expected one in both factors, so the check cannot pass on
    // leftover state. What Draw leaves behind is the usual alpha blending, not the mode its caller
    // had set.
    glBlendFunc(GL_ONE, GL_ZERO);
    fire->Draw();
    GLint src = 0, dst = 0;
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    EXPECT_EQ(src, GL_SRC_ALPHA);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
}

TEST_F(EmitterKindsTest, GleamRisesToFullLightAtMidLifeAndShowsWhileWaiting) {
    auto* gleams = Make<TPEGleams>(kPEGleams, MakeVec3(250, 500, 0), 1);
    const uint8_t white[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                               255, 255, 255, 255, 255, 255, 255, 255};
    gleams->Texture = CreateTexture(2, 2, white);
    TParticle& p = gleams->Particles[0];
    // Moved from its random spawn place onto the pixel that is read back, and made large enough to
    // cover it.
    p.Pos = MakeVec3(250, 250, 0);
    p.ScaleX = p.ScaleY = 60;
    p.LifeSpan = 6000;
    struct Case {
        float Life, StartDelay;
        // Red is 255 × (1 - |2 × Life / LifeSpan - 1|): at 4000 of 6000 that is two thirds, 170,
        // and at 1000 one third, 85. A new gleam and a dead one both look black; the drawn count
        // tells them apart, since the new one is still drawn.
        int Red, Drawn;
    } cases[] = {{6000, -1, 0, 1},  {4000, -1, 170, 1},  {3000, -1, 255, 1},
                 {1000, -1, 85, 1}, {3000, 500, 255, 1}, {0, -1, 0, 0}};
    for (const Case& c : cases) {
        p.Life = c.Life;
        p.StartDelay = c.StartDelay;
        BeginTestFrame(0);
        ParticlesDrawn = 0;
        gleams->Draw();
        EXPECT_NEAR(ReadPixels(250, 250, 1, 1)[0], c.Red, 2) << c.Life;
        EXPECT_EQ(ParticlesDrawn, c.Drawn) << c.Life;
    }
}

TEST_F(EmitterKindsTest, StartWithoutDelayIsNeverDrawnByAnyKindButTheGleams) {
    const TEmitterKind kinds[] = {kPEStars, kPEFire, kPEWater, kPESmoke, kPEStones};
    for (TEmitterKind kind : kinds) {
        TParticlesEmitter* e = Make<TParticlesEmitter>(kind, MakeVec3(250, 250, 0), 10);
        e->Start(0);
        for (int i = 0; i < 8; ++i)
            e->Update(25);
        // Draw adds to this global counter, so it is cleared right before the one call that is
        // measured, after 200 ms of updates.
        ParticlesDrawn = 0;
        e->Draw();
        EXPECT_EQ(ParticlesDrawn, 0) << kind;
    }
}

TEST_F(EmitterKindsTest, RainFallsFromTheShownCloudLayers) {
    // The layers the rain is handed, standing in no scene: the rain does not look for clouds.
    TSOClouds firstLayer(7);
    TSOClouds secondLayer(10);
    TSOClouds* first = &firstLayer;
    TSOClouds* second = &secondLayer;
    ParticlesEngine->RainClouds[0] = first;
    ParticlesEngine->RainClouds[1] = second;
    // A drop takes its height straight from a cloud, which allows an exact comparison, and its x
    // from up to 0.4 of 512, or 204.8 units, to either side of that cloud.
    auto fromLayer = [](const TSOClouds* layer, const TParticle& p) {
        for (const TCloud& c : layer->Clouds)
            if (p.Pos.y == c.Pos.y && std::fabs(p.Pos.x - c.Pos.x) <= 0.4f * 512) return true;
        return false;
    };
    auto* rain = Make<TPERain>(kPERain, Vec3{}, 400);
    int middle = 0, meadow = 0;
    for (const TParticle& p : rain->Particles) {
        EXPECT_TRUE(fromLayer(first, p));
        EXPECT_FLOAT_EQ(p.Life, 21);
        // The edge columns keep the low ground of -30. Between them 7 drops in 10 land on the
        // meadow instead, at 170 give or take 50, which is why the share is taken of the middle
        // drops alone.
        if (p.Pos.x <= 50 || p.Pos.x >= 450) {
            EXPECT_FLOAT_EQ(p.Ground, -30);
        } else {
            ++middle;
            if (p.Ground != -30) {
                ++meadow;
                EXPECT_GE(p.Ground, 120);
                EXPECT_LE(p.Ground, 220);
            }
        }
    }
    EXPECT_NEAR(static_cast<double>(meadow) / middle, 0.7, 0.1);

    // Until now the second layer was hidden and gave no drops. Once shown, it shares them evenly
    // with the first: about 200 of 400, with a standard deviation of 10, so 40 is a wide margin.
    second->Show();
    int fromSecond = 0;
    for (int i = 0; i < 400; ++i) {
        rain->Spawn(i);
        fromSecond += fromLayer(second, rain->Particles[i]) ? 1 : 0;
    }
    EXPECT_NEAR(fromSecond, 200, 40);

    // The wind drifts a falling drop by W units a second.
    World.Wind = 3;
    TParticle& p = rain->Particles[0];
    // Far out of reach, so the drop cannot land and start over during the 40 steps. They add up to
    // one second, and as a spawned drop has no sideways speed of its own, the whole shift of 3
    // comes from the wind.
    p.Ground = -1e9f;
    const float x = p.Pos.x;
    for (int i = 0; i < 40; ++i)
        rain->UpdateParticle(0, 25);
    EXPECT_NEAR(p.Pos.x - x, 3, 1e-3);
    EXPECT_FLOAT_EQ(p.Life, 21);
}

TEST_F(EmitterKindsTest, SingleGrassBladeOrFlowerIsLostWithoutHarm) {
    for (TEmitterKind kind : {kPEGrass, kPEFlowers}) {
        // The flower rule spreads its plants around a circle by index / (count - 1). With a single
        // one that is 0 / 0, and the NaN passes through the sine and cosine into the position.
        // Starting, updating and drawing such a particle must still run through.
        TParticlesEmitter* e = Make<TParticlesEmitter>(kind, MakeVec3(250, 183, 0), 1);
        ASSERT_EQ(e->Particles.size(), 1u);
        EXPECT_TRUE(std::isnan(e->Particles[0].Pos.x)) << kind;
        e->Start(0);
        for (int i = 0; i < 4; ++i)
            e->Update(25);
        BeginTestFrame(0);
        e->Draw();
    }
}

} // namespace
