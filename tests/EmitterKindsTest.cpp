// The eleven emitter kinds: their own spawn, update and drawing rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "game/Game.h"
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
#include "shell/Random.h"
#include "tests/FreshGame.h"
#include "tests/TestSupport.h"

namespace {

const Color4 kWhite = {1, 1, 1, 1};

class EmitterKindsTest : public FreshGame<3> {
protected:
    template <class T> T* Make(TEmitterKind kind, Vec3 origin, int count) {
        return static_cast<T*>(
            ParticlesEngine->Emitter(ParticlesEngine->AddEmitter(kind, origin, count, kWhite)));
    }
};

TEST_F(EmitterKindsTest, FlowersLeanAgainstTheWindAndSwayHarder) {
    struct Case {
        float Wind, Low, High;
    } cases[] = {{0, 2, 18}, {3, -112, -48}};
    for (const Case& c : cases) {
        auto* bed = Make<TPEFlowers>(kPEFlowers, MakeVec3(250, 183, 0), 2);
        bed->Emitting = true;
        TParticle& p = bed->Particles[0];
        p.ScaleX = 4;  // not mirrored
        p.Life = 3000; // done blooming
        Game->Wind = c.Wind;
        float low = 1e9f, high = -1e9f;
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
    while (full->Sway < full->SwayTarget && ms < 10000) {
        full->Update(25);
        ms += 25;
    }
    EXPECT_LT(ms, 1000);
    while (full->SwayTarget > 1 && ms < 20000) {
        full->Update(25);
        ms += 25;
    }
    EXPECT_NEAR(ms, 8000, 500);
}

TEST_F(EmitterKindsTest, StarKeepsAFastSidewaysSpeedFromItsLastLife) {
    auto* stars = Make<TPEStars>(kPEStars, MakeVec3(286, 244, 0), 3);
    TParticle& p = stars->Particles[0];
    p.Vel.x = -30;
    stars->Spawn(0);
    EXPECT_FLOAT_EQ(p.Vel.x, -30);
    for (int i = 0; i < 50; ++i) {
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
    p.Pos = MakeVec3(250, 250, 0);
    p.ScaleX = p.ScaleY = 60;
    p.LifeSpan = 6000;
    struct Case {
        float Life, StartDelay;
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
        ParticlesDrawn = 0;
        e->Draw();
        EXPECT_EQ(ParticlesDrawn, 0) << kind;
    }
}

TEST_F(EmitterKindsTest, RainFallsFromTheShownCloudLayers) {
    auto* first = new TSOClouds(7);
    auto* second = new TSOClouds(10);
    Game->GameScene->Objects[1] = first;
    Game->GameScene->Objects[2] = second;
    ParticlesEngine->RainClouds[0] = first;
    ParticlesEngine->RainClouds[1] = second;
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

    second->Show();
    int fromSecond = 0;
    for (int i = 0; i < 400; ++i) {
        rain->Spawn(i);
        fromSecond += fromLayer(second, rain->Particles[i]) ? 1 : 0;
    }
    EXPECT_NEAR(fromSecond, 200, 40);

    // The wind drifts a falling drop by W units a second.
    Game->Wind = 3;
    TParticle& p = rain->Particles[0];
    p.Ground = -1e9f;
    const float x = p.Pos.x;
    for (int i = 0; i < 40; ++i)
        rain->UpdateParticle(0, 25);
    EXPECT_NEAR(p.Pos.x - x, 3, 1e-3);
    EXPECT_FLOAT_EQ(p.Life, 21);
}

// The rules as written, each value rounded to a float only where it is stored. Re-seeding the
// generator replays the draws the emitter made, in the order the rules name them.
using Exact = long double;
Exact R() { return Random(); }
Exact S() { return RandomSym(); }
float F(Exact v) { return static_cast<float>(v); }
constexpr Exact kPi = 3.14159265358979323846264338327950288L;

void ExpectSameParticle(const TParticle& got, const TParticle& want, const std::string& what) {
    EXPECT_EQ(got.Pos.x, want.Pos.x) << what;
    EXPECT_EQ(got.Pos.y, want.Pos.y) << what;
    EXPECT_EQ(got.Vel.x, want.Vel.x) << what;
    EXPECT_EQ(got.Vel.y, want.Vel.y) << what;
    EXPECT_EQ(got.ScaleX, want.ScaleX) << what;
    EXPECT_EQ(got.ScaleY, want.ScaleY) << what;
    EXPECT_EQ(got.Angle, want.Angle) << what;
    EXPECT_EQ(got.Life, want.Life) << what;
    EXPECT_EQ(got.LifeSpan, want.LifeSpan) << what;
    EXPECT_EQ(got.Ground, want.Ground) << what;
}

TEST_F(EmitterKindsTest, SpawnRulesRoundOnlyWhereAValueIsStored) {
    const Vec3 o = MakeVec3(250.3f, 183.7f, 0);
    constexpr int kCount = 30, kIndex = 7;
    struct Case {
        TEmitterKind Kind;
        std::function<void(TParticle&)> Rule;
    } cases[] = {
        {kPEFlowers,
         [&](TParticle& p) {
             const float a = F(2 * kPi * kIndex / (kCount - 1));
             const Exact rx = R(), sx = S();
             p.Pos.x = F(o.x + 205 * std::cos(static_cast<Exact>(a)) * (0.5L * rx + 0.5L) + 5 * sx);
             const Exact ry = R(), sy = S();
             p.Pos.y = F(o.y + 50 * std::sin(static_cast<Exact>(a)) * (0.5L * ry + 0.5L) + 5 * sy);
             p.ScaleX = p.ScaleY = F(8 * R());
             if (RandomInt(2) == 0) p.ScaleX = -p.ScaleX;
             p.Vel.x = p.Vel.y = 0;
             p.Angle = F(20 * S() - 90);
             p.LifeSpan = 3100;
             p.Life = F(300 * R() + 100);
         }},
        {kPELeaves,
         [&](TParticle& p) {
             const Exact dy = 40 * S();
             Exact dx = 10 * S();
             if (std::fabs(dy) > 10) dx = 20 / std::sqrt(std::fabs(dy / 15)) + 10 * S();
             if (RandomInt(2) == 0) dx = -dx;
             p.Pos.x = F(o.x + dx);
             p.Pos.y = F(o.y + dy + 10 * S());
             p.ScaleX = p.ScaleY = F(24 * R() + 16);
             if (RandomInt(2) == 0) p.ScaleX = -p.ScaleX;
             p.Vel.x = p.Vel.y = 0;
             p.Angle = F(20 * S() - 90);
             p.LifeSpan = 3000;
             p.Life = F(1000 * R() + 200);
         }},
        {kPERain, // no cloud layers here: the drop starts at the origin
         [&](TParticle& p) {
             p.Pos.x = F(o.x + 0.4L * 0 * S());
             p.Pos.y = o.y;
             p.ScaleX = 8;
             p.ScaleY = F(5 * S() + 16);
             p.Vel.x = 0;
             p.Vel.y = F(-0.2L * (R() + 1));
             p.Ground = -30;
             if (p.Pos.x > 50 && p.Pos.x < 450 && R() > 0.3L) p.Ground = F(50 * S() + 170);
             p.LifeSpan = 30;
             p.Life = 21;
         }},
        {kPEWater,
         [&](TParticle& p) {
             Exact d = 2 * R() + 7;
             if (RandomInt(2) == 0) d = -d;
             if (RandomInt(4) == 0) d = 7 * S();
             p.Pos.x = F(o.x + d);
             p.Pos.y = o.y;
             p.ScaleX = 8;
             p.ScaleY = F(4 * S() + 32);
             p.Vel.x = 0;
             p.Vel.y = F(-0.3L * (R() + 1));
             p.Ground = -30;
             p.LifeSpan = 300;
             p.Life = 150;
         }},
        {kPEStones,
         [&](TParticle& p) {
             const float k = F(18 * S());
             p.Pos.x = F(o.x + 2 * static_cast<Exact>(k) + 20 * S());
             p.Pos.y = F(o.y + 3 * static_cast<Exact>(k) + 5 * S());
             p.ScaleX = p.ScaleY = F(12 * R() + 8);
             if (RandomInt(2) == 0) p.ScaleX = -p.ScaleX;
             if (RandomInt(2) == 0) p.ScaleY = -p.ScaleY;
             p.Vel.x = F(0.02L * S());
             p.Vel.y = F(0.02L * R());
             p.Angle = F(360 * R());
             p.LifeSpan = p.Life = 2000;
         }},
        {kPESmoke,
         [&](TParticle& p) {
             p.Pos.x = F(o.x + 3 * S());
             p.Pos.y = o.y;
             p.ScaleX = 8;
             p.ScaleY = 1;
             p.Vel.x = 0;
             p.Vel.y = F(0.008L * (R() + 1));
             p.LifeSpan = F(4000 * R() / 0.8L);
             p.Life = F(0.9L * p.LifeSpan);
         }},
        {kPEStars,
         [&](TParticle& p) {
             p.Pos.x = F(o.x + 3 * S());
             p.Pos.y = o.y;
             p.ScaleX = 8;
             p.ScaleY = 1;
             while (std::fabs(p.Vel.x) < 8)
                 p.Vel.x = F(9 * (4 * S() - 1));
             p.Vel.y = F(8 * (2 * R() + 1.5L));
             p.Angle = F(360 * R());
             p.LifeSpan = F(2000 * R() + 200);
             p.Life = 200;
         }},
        {kPEFire,
         [&](TParticle& p) {
             p.Pos.x = F(o.x + 3 * S());
             p.Pos.y = o.y;
             p.ScaleX = 8;
             p.ScaleY = 1;
             p.Vel.x = F(0.02L * S());
             p.Vel.y = F(0.02L * S());
             p.Angle = F(360 * R());
             p.LifeSpan = F(2000 * R() + 2000);
             p.Life = F(0.5L * p.LifeSpan);
         }},
        {kPEGleams,
         [&](TParticle& p) {
             p.Pos.x = F(static_cast<Exact>(o.x) + 100 + 300 * S());
             p.Pos.y = F(o.y + 10 * S());
             p.ScaleX = F(1.5L * (24 * R() + 8));
             p.ScaleY = F(2.5L * (150 * R() + 100));
             p.Vel.x = F(-0.007L * R());
             p.Angle = -45;
             p.LifeSpan = p.Life = F(4000 * R() + 4000);
         }},
        {kPEStatics,
         [&](TParticle& p) {
             p.Pos.x = F(510 * R());
             p.Pos.y = 250;
             p.ScaleX = F(8 * R() + 4);
             p.ScaleY = RandomInt(2) == 0 ? -600 : 600;
             p.Vel.x = F(0.005L * S());
             p.Vel.y = 0;
             p.LifeSpan = F(2 * (3000 * R() + 3000));
             p.Life = F(0.3L * p.LifeSpan);
         }},
    };
    for (const Case& c : cases) {
        TParticlesEmitter* e = Make<TParticlesEmitter>(c.Kind, o, kCount);
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            TParticle want = e->Particles[kIndex]; // a spawn keeps what its rule does not set
            RandomSeed(seed);
            e->Spawn(kIndex);
            RandomSeed(seed);
            c.Rule(want);
            ExpectSameParticle(e->Particles[kIndex], want,
                               std::to_string(c.Kind) + "/" + std::to_string(seed));
        }
    }
}

TEST_F(EmitterKindsTest, UpdateRulesRoundOnlyWhereAValueIsStored) {
    GameTime = 1234;
    struct Case {
        TEmitterKind Kind;
        std::function<void(TParticle&, Exact)> Rule; // for particle 0, emitting, no draws
    } cases[] = {
        {kPEWater,
         [](TParticle& p, Exact dt) {
             p.Pos.x = F(p.Pos.x + p.Vel.x * dt);
             p.Pos.y = F(p.Pos.y + p.Vel.y * dt);
             p.Life = F(0.5L * p.LifeSpan); // above its ground
         }},
        {kPEStones,
         [](TParticle& p, Exact dt) {
             p.Pos.x = F(p.Pos.x + p.Vel.x * dt);
             p.Pos.y = F(p.Pos.y + p.Vel.y * dt);
             p.Vel.y = F(p.Vel.y - 0.0005L * dt);
             p.Angle = F(p.Angle + 0.04L * dt);
         }},
        {kPESmoke,
         [](TParticle& p, Exact dt) {
             p.Pos.x = F(p.Pos.x + p.Vel.x * dt);
             p.Pos.y = F(p.Pos.y + p.Vel.y * dt);
             p.ScaleY = F(p.ScaleY + 0.02L * dt);
         }},
        {kPEFire,
         [](TParticle& p, Exact dt) {
             p.Pos.x = F(p.Pos.x + p.Vel.x * dt);
             p.Pos.y = F(p.Pos.y + p.Vel.y * dt);
             p.ScaleX = p.ScaleY = F(16 * std::sin(0.001L * GameTime) + 16);
             p.Angle = F(p.Angle - 0.04L * dt);
         }},
        {kPEGleams,
         [](TParticle& p, Exact dt) {
             const Exact d = p.Vel.x * dt;
             p.Pos.x = F(p.Pos.x + d);
             p.Pos.y = F(p.Pos.y + d);
             p.ScaleX = F(p.ScaleX + 0.5L * d);
             p.ScaleY = F(p.ScaleY + 0.5L * d);
         }},
        {kPEStatics, [](TParticle& p, Exact dt) { p.Pos.x = F(p.Pos.x + p.Vel.x * dt); }},
        {kPERain, // in calm air
         [](TParticle& p, Exact dt) {
             p.Pos.x = F(p.Pos.x + p.Vel.x * dt);
             p.Pos.y = F(p.Pos.y + p.Vel.y * dt);
             p.Life = F(0.7L * p.LifeSpan);
         }},
    };
    std::mt19937 gen(9);
    auto in = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen); };
    for (const Case& c : cases) {
        TParticlesEmitter* e = Make<TParticlesEmitter>(c.Kind, MakeVec3(250, 250, 0), 2);
        e->Emitting = true;
        for (int k = 0; k < 60; ++k) {
            TParticle& p = e->Particles[0];
            p.Pos = MakeVec3(in(-50, 550), in(-5, 550), 0);
            p.Vel = MakeVec3(in(-0.3f, 0.3f), in(-0.3f, 0.3f), 0);
            p.ScaleX = in(1, 40);
            p.ScaleY = in(1, 600);
            p.Angle = in(-300, 300);
            p.Life = p.LifeSpan = 3000;
            p.Ground = -1e9f;
            const float dt = k % 2 ? 25.0f : 2.5f; // the full step and the one behind the menu
            TParticle want = p;
            e->UpdateParticle(0, dt);
            c.Rule(want, dt);
            ExpectSameParticle(p, want, std::to_string(c.Kind) + "/" + std::to_string(k));
        }
    }

    // The plants' sway steps and the flowers' growth, from values where a rounding shows.
    auto* bed = Make<TPEFlowers>(kPEFlowers, MakeVec3(250, 183, 0), 2);
    auto* crown = Make<TPELeaves>(kPELeaves, MakeVec3(250, 300, 0), 2);
    bed->Emitting = crown->Emitting = true;
    bed->SwayTarget = crown->SwayTarget = 0;
    bed->UpdateParticle(0, 25);
    crown->UpdateParticle(0, 25);
    EXPECT_EQ(bed->SwayTarget, F(0.00001L * 25));
    EXPECT_EQ(crown->SwayTarget, F(0.00001L * 25));
    bed->Particles[0].Life = 1000; // still blooming
    bed->Particles[0].ScaleX = 0;  // grows mirrored
    bed->UpdateParticle(0, 2.5f);
    EXPECT_EQ(bed->Particles[0].ScaleX, F(-0.03L * 2.5L));
}

TEST_F(EmitterKindsTest, ChancesCompareTheDrawWithTheExactConstant) {
    // Seeds whose draws hit the constant as a float exactly; 0.3f and 0.985f lie above 0.3 and
    // 0.985, so the chance is taken.
    constexpr uint32_t kSixthDrawThreeTenths = 19189784, kFirstDraw0985 = 6232430;
    auto* rain = Make<TPERain>(kPERain, MakeVec3(250, 0, 0), 2);
    RandomSeed(kSixthDrawThreeTenths);
    rain->Spawn(0);
    EXPECT_NE(rain->Particles[0].Ground, -30);

    auto* bed = Make<TPEFlowers>(kPEFlowers, MakeVec3(250, 183, 0), 2);
    bed->Emitting = false;
    bed->Particles[0].Vel.x = 0;
    RandomSeed(kFirstDraw0985);
    bed->UpdateParticle(0, 25);
    EXPECT_GE(bed->Particles[0].Vel.x, 0.1f);
    auto* crown = Make<TPELeaves>(kPELeaves, MakeVec3(250, 300, 0), 2);
    crown->Shedding = true;
    crown->Particles[0].Vel.x = 0;
    RandomSeed(kFirstDraw0985);
    crown->UpdateParticle(0, 25);
    EXPECT_GE(crown->Particles[0].Vel.x, 0.1f);
}

TEST_F(EmitterKindsTest, SingleGrassBladeOrFlowerIsLostWithoutHarm) {
    for (TEmitterKind kind : {kPEGrass, kPEFlowers}) {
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
