// The emitter kinds' spawn and update rules value by value: each value is formed in extended
// precision and rounded to a float once, where it is stored, and a chance compares its draw with
// the exact constant.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "base/Random.h"
#include "particles/PEFlowers.h"
#include "particles/PELeaves.h"
#include "particles/PERain.h"
#include "particles/ParticlesEngine.h"
#include "tests/FreshGame.h"

namespace {

using EmitterRulesTest = FreshGame<3>;

// The rules as written, each value rounded to a float only where it is stored. Re-seeding the
// generator replays the draws the emitter made, in the order the rules name them.
using Exact = long double;
// Widened at once, so that an expression built on a draw is worked out in long double throughout.
Exact R() { return Random(); }
Exact S() { return RandomSym(); }
// The one place where a rule rounds. Each F in the rules below marks a value the emitter stores as
// a float; one F more or less would change the last bit of some results.
float F(Exact v) { return static_cast<float>(v); }
constexpr Exact kPi = 3.14159265358979323846264338327950288L;

// Compares for equality, without a tolerance, because an extra rounding shows in the last bit
// only.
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

TEST_F(EmitterRulesTest, SpawnRulesRoundOnlyWhereAValueIsStored) {
    // Fractions that a float cannot hold exactly, so that sums with the origin really need
    // rounding.
    const Vec3 o = MakeVec3(250.3f, 183.7f, 0);
    constexpr int kCount = 30, kIndex = 7;
    struct Case {
        TEmitterKind Kind;
        std::function<void(TParticle&)> Rule;
    } cases[] = {
        {kPEFlowers,
         [&](TParticle& p) {
             // The angle is itself a stored float, so it is rounded before the sine and cosine see
             // it. For plant 7 of 30 it is 2π × 7 / 29, about 1.517.
             const float a = F(2 * kPi * kIndex / (kCount - 1));
             // The draws go into named values first: C++ leaves open which operand of a sum is
             // evaluated first, and swapped draws would no longer match the emitter's.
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
             // This draw is made even when the next line replaces dx; leaving it out would shift
             // every later draw. The crown narrows away from its middle: at dy = 30 the offset is
             // 20 / sqrt(2), about 14.1, and at 40 about 12.2, before the last jitter.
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
             // The width is 0 without a cloud, yet the draw is still used up, as it is in the
             // emitter.
             p.Pos.x = F(o.x + 0.4L * 0 * S());
             p.Pos.y = o.y;
             p.ScaleX = 8;
             p.ScaleY = F(5 * S() + 16);
             p.Vel.x = 0;
             p.Vel.y = F(-0.2L * (R() + 1));
             p.Ground = -30;
             // The order of the conditions matters: the chance is drawn only for a drop between 50
             // and 450, and the ground height only when that chance is taken. This origin, 250.3,
             // gets as far as the chance.
             if (p.Pos.x > 50 && p.Pos.x < 450 && R() > 0.3L) p.Ground = F(50 * S() + 170);
             p.LifeSpan = 30;
             p.Life = 21;
         }},
        {kPEWater,
         [&](TParticle& p) {
             // Drops fall 7 to 9 units to either side of the middle, and one in four is then
             // placed anywhere within 7. The first two draws are made in both cases.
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
             // One shared offset, rounded because it is stored, pushes x by 2k and y by 3k, so the
             // stones lie along a slope: k = 10 gives 20 across and 30 up before the jitter.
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
             // Taken from the life span already rounded on the line before, not from the unrounded
             // expression. The fire and the statics do the same.
             p.Life = F(0.9L * p.LifeSpan);
         }},
        {kPEStars,
         [&](TParticle& p) {
             p.Pos.x = F(o.x + 3 * S());
             p.Pos.y = o.y;
             p.ScaleX = 8;
             p.ScaleY = 1;
             // The number of draws depends on the speed the star had before, so the copy must
             // carry the old Vel.x. A draw of 0.25 gives speed 0 and is repeated; 0.5 gives 9 and
             // is kept. From the second seed on the old speed is fast enough and nothing is drawn
             // here.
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
             // Without the cast, o.x + 100 would be added as floats and rounded before the draw
             // joins in.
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
            // Copied before the spawn, as the spawn overwrites the particle.
            TParticle want = e->Particles[kIndex]; // a spawn keeps what its rule does not set
            RandomSeed(seed);
            e->Spawn(kIndex);
            // Back to the same seed, so that the rule receives the very draws the emitter has just
            // used. Forty seeds in turn reach both sides of the one-in-two and one-in-four
            // choices.
            RandomSeed(seed);
            c.Rule(want);
            ExpectSameParticle(e->Particles[kIndex], want,
                               std::to_string(c.Kind) + "/" + std::to_string(seed));
        }
    }
}

TEST_F(EmitterRulesTest, UpdateRulesRoundOnlyWhereAValueIsStored) {
    // Fixed because the flame's size hangs on the clock: 16 × sin(1.234) + 16 is about 31.1.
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
             // After the move, so a step still travels at the speed it began with.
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
             // One step serves both axes: y moves by the sideways speed too, and each scale
             // changes by half of it. At Vel.x = -0.007 and 25 ms, d is -0.175 and the scales
             // shrink by 0.0875.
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
    // A fixed seed of its own, so a failing round can be repeated and the game's generator is left
    // alone.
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
            // One step turns a flame by 1 degree at most, so from -300 it stays clear of the wrap
            // below -360, which the rule here leaves out.
            p.Angle = in(-300, 300);
            p.Life = p.LifeSpan = 3000;
            // Deep enough that no drop lands: a landing would leave the plain falling rule that is
            // compared here.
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
    // Starting from 0, the stored sum is the bare step of 0.00025 with all its digits. Added to a
    // target near 1, most of them would be rounded away and a wrongly formed step could pass.
    bed->SwayTarget = crown->SwayTarget = 0;
    bed->UpdateParticle(0, 25);
    crown->UpdateParticle(0, 25);
    EXPECT_EQ(bed->SwayTarget, F(0.00001L * 25));
    EXPECT_EQ(crown->SwayTarget, F(0.00001L * 25));
    bed->Particles[0].Life = 1000; // still blooming
    bed->Particles[0].ScaleX = 0;  // grows mirrored
    bed->UpdateParticle(0, 2.5f);
    // A scale of 0 counts as mirrored, so growth goes downwards: -0.03 × 2.5 = -0.075.
    EXPECT_EQ(bed->Particles[0].ScaleX, F(-0.03L * 2.5L));
}

TEST_F(EmitterRulesTest, ChancesCompareTheDrawWithTheExactConstant) {
    // Seeds whose draws hit the constant as a float exactly; 0.3f and 0.985f lie above 0.3 and
    // 0.985, so the chance is taken.
    constexpr uint32_t kSixthDrawThreeTenths = 19189784, kFirstDraw0985 = 6232430;
    // An origin at x = 250 lies in the middle columns, where the ground chance is drawn at all.
    auto* rain = Make<TPERain>(kPERain, MakeVec3(250, 0, 0), 2);
    RandomSeed(kSixthDrawThreeTenths);
    rain->Spawn(0);
    // The draw equals 0.3f, about 0.30000001, which is greater than 0.3 and sets a meadow ground.
    // Compared with 0.3f itself it would be equal, not greater, and the ground would stay at -30.
    EXPECT_NE(rain->Particles[0].Ground, -30);

    auto* bed = Make<TPEFlowers>(kPEFlowers, MakeVec3(250, 183, 0), 2);
    bed->Emitting = false;
    // At rest beforehand, so a speed of 0.1 or more can only come from the chance having been
    // taken in this update.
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

} // namespace
