/*
 * Drives the running game through timed passes and prints what frames, steps and heap allocations
 * cost. The sections share one global game, which must already be started with Bench and
 * CurrentPlatform set, and each takes the scene as the one before left it. FrameSection records a
 * single frame through the display-list counter, turns it into batches, then times whole passes,
 * split passes and batched redraws. The other two call the game's step and render functions
 * directly, timing them or counting allocations between Arm and Disarm.
 */
#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/Game.h"
#include "particles/ParticlesEngine.h"
#include "platform/Audio.h"
#include "platform/PngImage.h"
#include "platform/ScriptedPlatform.h"
#include "shell/Events.h"
#include "shell/Loop.h"
#include "shell/LoopParts.h"
#include "shell/Options.h"
#include "shell/Screen.h"
#include "tools/bench/Bench.h"
#include "tools/bench/BusiestScene.h"

namespace bench {

// ---------------------------------------------------------------------------------------------
// The game, driven pass by pass.

ScriptedPlatform* Bench = nullptr;
// Empty means that no picture is written.
std::string ShotPath;

namespace {

void PointAt(float x, float y) { ::PointAt(*Bench, x, y); }

// One loop pass as LoopPass runs it, with the step and the frame timed apart; the frame is
// finished by the GL before its clock stops.
struct SplitTimes {
    // In seconds, one entry per pass, so the same index in each list belongs to the same pass.
    std::vector<double> StepWall, StepCpu, FrameWall, FrameCpu, FrameProcessCpu;
};

void SplitPass(SplitTimes* t) {
    Platform& p = *CurrentPlatform;
    p.BeginPass();
    DrainEvents();
    // Input and the count of due steps are settled before the first clock reading, so neither is
    // charged to the step or the frame.
    const uint32_t steps = StepsDue(ClockMs());
    double w0 = Wall(), c0 = ThreadCpu();
    for (uint32_t n = 0; n < steps; ++n) {
        GameStep(kStepMs);
        ++StepsRun;
    }
    double w1 = Wall(), c1 = ThreadCpu(), pc1 = ProcessCpu();
    GameRender();
    // GL may queue drawing and return early; waiting here puts the rendering itself inside the
    // frame's time.
    glFinish();
    double w2 = Wall(), c2 = ThreadCpu(), pc2 = ProcessCpu();
    ++PassesRun;
    p.EndPass();
    t->StepWall.push_back(w1 - w0);
    t->StepCpu.push_back(c1 - c0);
    t->FrameWall.push_back(w2 - w1);
    t->FrameCpu.push_back(c2 - c1);
    t->FrameProcessCpu.push_back(pc2 - pc1);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Sections.

void FrameSection(float scale, int passes) {
    // The new scale stays in force after the section returns, so the caller must set it back for
    // later sections.
    Screen.Scale = scale;
    ApplyScreen(Screen);
    PointAt(364, 280); // the tree: its tooltip is drawn too
    // Forty passes are one second of game time at kPassesPerSecond, run before anything is
    // recorded.
    for (int k = 0; k < 40; ++k)
        LoopPass(false);

    // One recorded frame for the batch; its quads are the figure for "quads per frame".
    Recorded.clear();
    // The counter keeps a call only while Recorded is below its capacity, so this reserve is what
    // lets recording happen at all, and it sets the limit on quads kept.
    Recorded.reserve(20000);
    Recording = true;
    LoopPass(false);
    Recording = false;
    BuildBatches();
    // Recording is already off, so this extra drawing of the scene adds nothing to Recorded.
    if (!ShotPath.empty() && scale == 1.0f) {
        FrameBegin();
        DrawFrame();
        if (!Bench->SaveFramePng(ShotPath))
            std::fprintf(stderr, "velmo-bench: cannot write %s\n", ShotPath.c_str());
        FrameEnd();
    }

    // Loop passes as the game runs them: nothing between them but the clock.
    ListCalls = 0;
    // Finishes the work queued by the recording and the picture, which would otherwise be charged
    // to the first timed passes.
    glFinish();
    const double w0 = Wall(), c0 = ThreadCpu(), p0 = ProcessCpu();
    for (int k = 0; k < passes; ++k)
        LoopPass(false);
    glFinish();
    const double w1 = Wall(), c1 = ThreadCpu(), p1 = ProcessCpu();
    // ListCalls was cleared just before the loop, so it holds these passes alone: 1,000,000 calls
    // in 500 passes give 2000.0.
    const double quadsPerPass = static_cast<double>(ListCalls) / passes;

    SplitTimes t;
    t.StepWall.reserve(passes);
    t.StepCpu.reserve(passes);
    t.FrameWall.reserve(passes);
    t.FrameCpu.reserve(passes);
    t.FrameProcessCpu.reserve(passes);
    for (int k = 0; k < passes; ++k)
        SplitPass(&t);

    std::vector<double> batchWall, batchCpu;
    // The push to batchWall happens before the CPU clock is read again, so room is reserved to
    // keep a regrowing vector out of that figure.
    batchWall.reserve(passes);
    batchCpu.reserve(passes);
    for (int k = 0; k < passes; ++k) {
        // Process CPU rather than thread CPU, so that work done on the GL driver's own threads
        // counts too.
        const double bw0 = Wall(), bc0 = ProcessCpu();
        DrawBatchedFrame();
        glFinish();
        batchWall.push_back(Wall() - bw0);
        batchCpu.push_back(ProcessCpu() - bc0);
    }

    const int px = Screen.Width;
    std::printf("\nFrame at Screen=%d (%d x %d px), %d passes, one step + one frame per pass, %d of %zu "
                "emitters active\n",
                static_cast<int>(scale * 100 + 0.5f), px, px, passes, ActiveEmitters(), EmitterCount());
    Row("quads per frame (display-list calls, recorded frame)",
        Fmt("%.0f", static_cast<double>(BatchedQuads)));
    Row("quads per frame (mean over the timed passes)", Fmt("%.1f", quadsPerPass));
    Row("particles drawn (recorded frame's engine count)", Fmt("%.0f", static_cast<double>(ParticlesDrawn)));
    Row("loop passes per second (LoopPass, wall)", Fmt("%.0f", passes / (w1 - w0)));
    Row("per pass: wall / main-thread CPU / process CPU",
        Fmt("%.3f / %.3f / %.3f ms", (w1 - w0) / passes * 1e3, (c1 - c0) / passes * 1e3,
            (p1 - p0) / passes * 1e3));
    Row("  step (GameStep): median / p99, wall",
        Fmt("%.1f / %.1f us", Percentile(t.StepWall, 0.5) * 1e6, Percentile(t.StepWall, 0.99) * 1e6));
    Row("  frame (GameRender+glFinish): median / p99, wall",
        Fmt("%.3f / %.3f ms", Percentile(t.FrameWall, 0.5) * 1e3, Percentile(t.FrameWall, 0.99) * 1e3));
    Row("  frame CPU: main thread / process (mean)",
        Fmt("%.3f / %.3f ms", Mean(t.FrameCpu) * 1e3, Mean(t.FrameProcessCpu) * 1e3));
    Row("same quads, one batch per texture: median wall",
        Fmt("%.3f ms (%.0f batches)", Percentile(batchWall, 0.5) * 1e3, static_cast<double>(BatchCount())));
    Row("  batch frame process CPU (mean)", Fmt("%.3f ms", Mean(batchCpu) * 1e3));
    // The floor of one nanosecond keeps the division finite should the batched median be zero.
    Row("  game frame / batched frame (median wall)",
        Fmt("%.2f x", Percentile(t.FrameWall, 0.5) / std::max(1e-9, Percentile(batchWall, 0.5))));
}

void StepSection(int steps) {
    std::vector<double> wall;
    // The CPU reading spans the whole loop, pushes included; reserving keeps reallocation out of
    // the mean.
    wall.reserve(steps);
    const double c0 = ThreadCpu();
    for (int k = 0; k < steps; ++k) {
        const double w0 = Wall();
        GameStep(kStepMs);
        wall.push_back(Wall() - w0);
    }
    const double c1 = ThreadCpu();
    std::printf(
        "\nGame step, busiest scene (stage %d, storm %d, %d of %zu emitters active after), %d steps\n",
        Game->Stage, StormFlag ? 1 : 0, ActiveEmitters(), EmitterCount(), steps);
    // Names the emitters that are no longer active, since the figures below then cover steps run
    // with fewer of them.
    for (size_t i = 0; i < ParticlesEngine->Emitters.size(); ++i)
        if (const TParticlesEmitter* e = ParticlesEngine->Emitters[i]; e && !e->Active)
            std::printf("  (emitter %zu of kind %u stopped by the game meanwhile)\n", i,
                        static_cast<unsigned>(e->Kind));
    // A percentile of 1.0 picks the last sorted sample, the maximum.
    Row("median / p99 / max, wall", Fmt("%.1f / %.1f / %.1f us", Percentile(wall, 0.5) * 1e6,
                                        Percentile(wall, 0.99) * 1e6, Percentile(wall, 1.0) * 1e6));
    Row("mean main-thread CPU", Fmt("%.1f us", (c1 - c0) / steps * 1e6));
    // Wall times are in seconds, so a 50 us step is 0.00005 / 0.025 * 100 = 0.2 % of the budget.
    Row("share of the 25 ms step budget (median / p99)",
        Fmt("%.3f %% / %.3f %%", Percentile(wall, 0.5) / 0.025 * 100, Percentile(wall, 0.99) / 0.025 * 100));
}

void AllocationSection(int count) {
    std::printf("\nHeap allocations once the scene runs (main thread, operator new + malloc), %d of each\n",
                count);
    struct Case {
        const char* Name;
        // A plain function pointer: the lambdas below capture nothing, so calling a case allocates
        // nothing by itself.
        void (*Run)();
    };
    const Case cases[] = {
        {"per step (GameStep)", [] { GameStep(kStepMs); }},
        {"per frame (GameRender)", [] { GameRender(); }},
        {"per loop pass (LoopPass: input, step, frame)", [] { LoopPass(false); }},
        {"per frame with the developer figures on",
         [] {
             // Switched on and off within each run, so the warm-up takes the same path and the
             // flag is off afterwards.
             DeveloperMode = true;
             GameRender();
             DeveloperMode = false;
         }},
    };
    // The counter itself: one vector and one long string must be seen as two allocations.
    {
        Arm();
        std::vector<int>* v = new std::vector<int>(3);
        std::string text(64, 'x');
        // Makes both pointers look used, since a compiler may otherwise drop a new and delete pair
        // whose result nobody needs.
        asm volatile("" : : "r"(v), "r"(text.data()) : "memory");
        // Three are due: the vector object, its buffer of three ints, and the string's buffer, as
        // 64 characters do not fit inside the string object.
        const uint64_t n = Disarm();
        delete v;
        Row("counter check (new vector<int>(3), 64-char string)",
            Fmt("%.0f allocations seen, 3 expected", static_cast<double>(n)));
    }
    for (const Case& c : cases) {
        for (int k = 0; k < 50; ++k)
            c.Run(); // warm: first-time paths of this case stay out of the count
        // Arm also forgets the sites and bytes of the case before, so what is printed below
        // belongs to this case alone.
        Arm();
        for (int k = 0; k < count; ++k)
            c.Run();
        const uint64_t n = Disarm();
        // AllocBytes keeps its value after Disarm until the next Arm. Four allocations in 1000
        // runs print as 0.004.
        Row(c.Name, Fmt("%.3f (%.0f in all, %.0f bytes)", static_cast<double>(n) / count,
                        static_cast<double>(n), static_cast<double>(AllocBytes)));
        if (n) PrintTraces();
    }
}

} // namespace bench
