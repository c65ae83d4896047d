// The particle engine and the emitter base: slots, the update loop's three particle states,
// starting, stopping and winding down, and the drawing with its count.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/Random.h"
#include "base/World.h"
#include "particles/PEFlowers.h"
#include "particles/ParticlesEngine.h"
#include "particles/SOParticles.h"
#include "render/Models.h"
#include "render/Textures.h"
#include "tests/FreshGame.h"
#include "tests/TestSupport.h"

namespace {

// Particles that live 100 ms where they are put, counting the calls the loop makes.
class CountingEmitter : public TParticlesEmitter {
public:
    // Tallies that let the tests tell a rebirth from a plain step. They run from construction on,
    // so a test compares against a value it saved earlier instead of expecting zero.
    int Spawns = 0;
    int Updates = 0;
    // Set by the start delay test so that a particle, once running, does not die. Rebirths then
    // stop adding to Spawns and the count can be checked exactly.
    bool Immortal = false; // keeps every particle at full life
    explicit CountingEmitter(int count)
        : TParticlesEmitter(MakeVec3(250, 250, 0), count, MakeColor4(1, 1, 1, 1)) {
        // Called here and not left to the base constructor: virtual calls made while the base is
        // being built would not reach the Spawn and UpdateParticle below.
        Setup();
    }
    // Puts the particle back at Origin, which undoes the drift UpdateParticle added, and sets Life
    // equal to LifeSpan, so it starts at full strength.
    void Spawn(int i) override {
        ++Spawns;
        TParticle& p = Particles[i];
        p.Pos = Origin;
        p.ScaleX = p.ScaleY = 60;
        p.Life = p.LifeSpan = 100;
    }
    void UpdateParticle(int i, float dt) override {
        ++Updates;
        Particles[i].Pos.y += dt; // moves only while alive
        if (Immortal) Particles[i].Life = Particles[i].LifeSpan;
    }
};

class ParticlesTest : public FreshGame<5> {
protected:
    // ParticlesDrawn is a shared counter that drawing adds to. Clearing it first makes the result
    // the count of this one emitter's draw.
    static int Drawn(TParticlesEmitter& e) {
        ParticlesDrawn = 0;
        e.Draw();
        return ParticlesDrawn;
    }
};

TEST_F(ParticlesTest, EngineFillsTheFirstFreeSlotAndGrowsByThree) {
    TParticlesEngine& engine = *ParticlesEngine;
    const Color4 white = MakeColor4(1, 1, 1, 1);
    EXPECT_EQ(engine.AddEmitter(kPEWater, Vec3{}, 4, white), 0);
    EXPECT_EQ(engine.Emitters.size(), 3u);
    EXPECT_EQ(engine.AddEmitter(kPESmoke, Vec3{}, 4, white), 1);
    EXPECT_EQ(engine.AddEmitter(kPEStones, Vec3{}, 4, white), 2);
    // Slots 0 to 2 are taken, so the fourth emitter makes the list grow from 3 to 6 and lands in
    // slot 3.
    EXPECT_EQ(engine.AddEmitter(kPEGleams, Vec3{}, 4, white), 3);
    EXPECT_EQ(engine.Emitters.size(), 6u);
    EXPECT_EQ(engine.Emitter(3)->Kind, kPEGleams);

    // An unknown kind hands out the free slot and leaves it empty; the next emitter takes it.
    EXPECT_EQ(engine.AddEmitter(static_cast<TEmitterKind>(11), Vec3{}, 4, white), 4);
    EXPECT_EQ(engine.Emitter(4), nullptr);
    EXPECT_EQ(engine.Emitter(-1), nullptr);
    // With six slots the last valid index is 5, so 6 is the first one past the end. Lookups
    // outside the range give null, as an empty slot does.
    EXPECT_EQ(engine.Emitter(6), nullptr);
    // Slot 4 is still null here. The update and both draw passes have to step over it without
    // touching it.
    engine.Update(25);
    engine.DrawBack();
    engine.DrawFront();
    EXPECT_EQ(engine.AddEmitter(kPEFire, Vec3{}, 4, white), 4);
    EXPECT_EQ(engine.Emitter(4)->Kind, kPEFire);
}

TEST_F(ParticlesTest, ParticleHolderWithAnUnknownKindDoesNothing) {
    TSOParticles holder(static_cast<TEmitterKind>(200), MakeVec3(250, 183, 0), 30, 1.5f);
    EXPECT_EQ(holder.Name, "none");
    EXPECT_EQ(holder.State, 0); // the scene object's own set-up is not run
    EXPECT_EQ(holder.FrameCount, 0);
    EXPECT_EQ(holder.Alpha, 0);
    EXPECT_EQ(ParticlesEngine->Emitter(holder.EmitterIndex), nullptr);
    // The holder's index leads to no emitter, so both calls must cope with a null lookup, as must
    // the draw and the hit test at the holder's own position below.
    holder.StartEmitter(100);
    holder.StopEmitter(100);
    ParticlesDrawn = 0;
    holder.Draw();
    ParticlesEngine->Update(25);
    EXPECT_EQ(ParticlesDrawn, 0);
    EXPECT_FALSE(holder.HitTest(MakeVec3(250, 183, 0)));
}

TEST_F(ParticlesTest, StartDelaysHideParticlesUntilTheyAreSpawnedAfresh) {
    CountingEmitter e(50);
    e.Immortal = true;
    RandomSeed(21);
    e.Start(1000);
    EXPECT_TRUE(e.Active && e.Emitting);
    // Replays the generator from the seed Start used. The loop matches just because Start draws
    // one number per particle, in list order, and nothing else in between.
    RandomSeed(21);
    for (const TParticle& p : e.Particles) {
        EXPECT_GE(p.StartDelay, 100);
        EXPECT_LT(p.StartDelay, 1100);
        // The comparison is exact, so the arithmetic must stay in long double until the final
        // cast. A draw of 0.5 gives (0.5 + 0.1) × 1000 = 600 ms.
        EXPECT_EQ(p.StartDelay, static_cast<float>((Random() + 0.1L) * 1000)); // rounded once
    }
    RandomSeed(22);
    e.Stop(700);
    // Stop was called for its delays alone. Emission is switched back on so that the rest of the
    // test sees a starting emitter and not one winding down.
    e.Emitting = true;
    RandomSeed(22);
    for (const TParticle& p : e.Particles)
        EXPECT_EQ(p.StopDelay, static_cast<float>((Random() + 0.1L) * 700));
    EXPECT_EQ(Drawn(e), 0); // waiting: not drawn
    const int spawned = e.Spawns;
    // Three steps make 75 ms, still short of the smallest possible delay of 100 ms.
    for (int t = 0; t < 75; t += 25)
        e.Update(25);
    EXPECT_EQ(e.Updates, 0); // nor moved
    // Another 42 steps bring the total to 1125 ms, past the longest delay of just under 1100 ms.
    // By then the 50 particles have had one fresh spawn apiece.
    for (int t = 75; t < 1125; t += 25)
        e.Update(25);
    EXPECT_EQ(e.Spawns, spawned + 50);
    EXPECT_EQ(Drawn(e), 50);
}

// Start(0) makes the delay (r + 0.1) × 0 = 0 for any draw. The 300 ms of updates cover several 100
// ms lives, yet nothing is drawn: a delay of exactly 0 does not count as over for drawing. The
// fading test below sets StartDelay to -1 for that reason.
TEST_F(ParticlesTest, StartWithoutDelayRunsParticlesThatAreNeverDrawn) {
    CountingEmitter e(10);
    e.Start(0);
    for (int i = 0; i < 12; ++i)
        e.Update(25);
    EXPECT_GT(e.Updates, 0);
    EXPECT_GT(e.Spawns, 10);
    EXPECT_EQ(Drawn(e), 0);
}

TEST_F(ParticlesTest, StopWindsDownOverEachParticlesLivingTimeThenDeactivates) {
    CountingEmitter e(20);
    e.Start(100);
    // 500 ms is well past the longest start delay of 110 ms, so the particles are living and being
    // reborn before Stop is called.
    for (int i = 0; i < 20; ++i)
        e.Update(25);
    e.Stop(1000);
    EXPECT_FALSE(e.Emitting);
    EXPECT_TRUE(e.Active);
    float longest = 0;
    for (const TParticle& p : e.Particles)
        longest = std::max(longest, p.StopDelay);
    const int spawnsAtStop = e.Spawns;
    int ms = 0;
    // The 5000 ms cap ends the loop even if the emitter stays active; the check after it then
    // fails instead of the test hanging.
    while (e.Active && ms < 5000) {
        e.Update(25);
        ms += 25;
    }
    EXPECT_FALSE(e.Active);
    EXPECT_GT(e.Spawns, spawnsAtStop + 20); // it thinned out rather than stopping at once
    // A particle lives 100 of every 125 ms and is reborn until its living time passes its delay.
    EXPECT_GE(ms, longest * 0.8f - 25);
    // Living 100 of every 125 ms stretches a delay by 1.25: a delay of 1000 ms may take 1250 ms.
    // The extra 150 ms leaves room for one more cycle and one step.
    EXPECT_LE(ms, longest * 1.25f + 150);
    const int spawnsAtEnd = e.Spawns;
    ParticlesEngine->Emitters.push_back(new CountingEmitter(1));
    ParticlesEngine->Emitters[0]->Toggle(100); // idle: starts
    EXPECT_TRUE(ParticlesEngine->Emitters[0]->Emitting);
    ParticlesEngine->Emitters[0]->Toggle(100); // active: stops, still winding down
    EXPECT_FALSE(ParticlesEngine->Emitters[0]->Emitting);
    EXPECT_TRUE(ParticlesEngine->Emitters[0]->Active);
    ParticlesEngine->Update(25);
    EXPECT_EQ(e.Spawns, spawnsAtEnd);
}

// The holder goes by Active, not by Emitting. After a stop Emitting is false but Active stays true
// until the last particles are gone, and a start in that time is ignored.
TEST_F(ParticlesTest, HolderStartsOnlyIdleAndStopsOnlyActiveEmitters) {
    TSOParticles bed(kPEFlowers, MakeVec3(250, 183, 0), 5, 1);
    TParticlesEmitter* e = ParticlesEngine->Emitter(bed.EmitterIndex);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->DrawnByEngine);
    bed.StopEmitter(100); // idle: nothing
    EXPECT_FALSE(e->Active);
    bed.StartEmitter(100);
    EXPECT_TRUE(e->Emitting);
    bed.StopEmitter(100);
    EXPECT_FALSE(e->Emitting);
    bed.StartEmitter(100); // still winding down: nothing
    EXPECT_FALSE(e->Emitting);
}

TEST_F(ParticlesTest, PassWithoutLiveParticlesDeactivatesDespiteRebirths) {
    CountingEmitter e(2);
    // The state is set by hand because Start and Stop draw random delays, which could not give
    // this exact mix of particles.
    e.Active = true;
    e.Emitting = false;
    e.Particles[0].Life = 0;
    e.Particles[0].StopDelay = 50; // dead but still within its stop delay: reborn
    e.Particles[1].Life = 0;
    e.Particles[1].StopDelay = 0;
    e.Update(25);
    // Both results come from the same pass: particle 0 is reborn, but it was dead when the pass
    // reached it, so it does not keep the emitter active.
    EXPECT_GT(e.Particles[0].Life, 0);
    EXPECT_FALSE(e.Active);
}

TEST_F(ParticlesTest, NoAgingLeavesLifeToTheKind) {
    CountingEmitter e(3);
    e.NoAging = true;
    for (int i = 0; i < 10; ++i)
        e.Update(25);
    for (const TParticle& p : e.Particles)
        EXPECT_FLOAT_EQ(p.Life, 100);
}

TEST_F(ParticlesTest, DefaultDrawingFadesWithTheSquareOfLifeAndFollowsTheLight) {
    CountingEmitter e(1);
    const uint8_t white[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                               255, 255, 255, 255, 255, 255, 255, 255};
    e.Texture = CreateTexture(2, 2, white);
    e.Particles[0].StartDelay = -1;
    struct Case {
        float Life, Light;
        int Red;
    } cases[] = {{100, 1, 255}, {50, 1, 64}, {100, 0.5f, 128}};
    // Half a life gives 0.5 × 0.5 × 255 = 63.75, about 64; half light at full life gives 127.5,
    // about 128. The white texture adds no colour of its own.
    for (const Case& c : cases) {
        e.Particles[0].Life = c.Life;
        World.Light = c.Light;
        BeginTestFrame(0);
        e.Draw();
        EXPECT_NEAR(ReadPixels(250, 250, 1, 1)[0], c.Red, 2) << c.Life << " " << c.Light;
    }
}

TEST_F(ParticlesTest, DrawnCountCoversBothPassesAndTheFlowersBetween) {
    TParticlesEngine& engine = *ParticlesEngine;
    const Color4 white = MakeColor4(1, 1, 1, 1);
    const int statics = engine.AddEmitter(kPEStatics, Vec3{}, 10, white);            // front, starts itself
    const int water = engine.AddEmitter(kPEWater, MakeVec3(100, 400, 0), 20, white); // back
    TSOParticles bed(kPEFlowers, MakeVec3(250, 183, 0), 30, 1.5f);
    // Gives the statics, which start on creation, a full second to get past their start delays.
    // The other two are started afterwards, with delays of at most 110 ms that the next 250 ms
    // cover.
    for (int t = 0; t < 1000; t += 25)
        engine.Update(25);
    engine.Emitter(water)->Start(100);
    bed.StartEmitter(100);
    for (int t = 0; t < 250; t += 25)
        engine.Update(25);
    ASSERT_TRUE(engine.Emitter(statics)->Active);

    // Expected totals are 20 water, then 20 + 30 flowers = 50, then 50 + 10 statics = 60. If
    // DrawBack did not reset the count, the second frame would begin at 80.
    for (int frame = 0; frame < 2; ++frame) { // the count starts afresh every frame
        engine.DrawBack();
        EXPECT_EQ(ParticlesDrawn, 20);
        bed.Draw();
        EXPECT_EQ(ParticlesDrawn, 50);
        engine.DrawFront(); // the flowers are not drawn again by the engine
        EXPECT_EQ(ParticlesDrawn, 60);
    }
}

} // namespace
