// velmo-web-bench (bench.html): the frame of the busiest scene in the browser, measured as
// velmo-bench measures it natively: the real game on the scripted platform (the page's canvas,
// our GL layer over WebGL), the bad ending's storm with every emitter running and the tree's
// tooltip up, then at Screen 100 and 300 passes whose frame is timed apart from the step, from
// the first GL call to the GL having finished it (a one-pixel read waits for the frame's drawing,
// as glFinish does natively), and until the page's own part of it, up to its GL calls returning;
// then the heap allocations of whole loop passes. Prints its figures (medians, ms) to the console
// and ends; the page is bench.html?passes=N.
#include <GL/gl.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "gl11/WebGl.h"
#include "platform/web/WebScriptedPlatform.h"
#include "shell/Loading.h"
#include "shell/Loop.h"
#include "shell/LoopParts.h"
#include "shell/Screen.h"
#include "tools/bench/BusiestScene.h"

// Heap allocations of C++ code (the game's, our GL layer's, the platforms'): every operator new
// of the page's program passes here; counted while armed. (The native bench also counts C
// mallocs by wrapping malloc at link time, which emscripten's own JavaScript library, calling
// malloc by name, does not allow.)
namespace {

bool Armed = false;
uint64_t Allocations = 0;

void* CountedNew(size_t n) {
    Allocations += Armed ? 1 : 0;
    return std::malloc(n ? n : 1); // nothing of the game throws; a failed allocation aborts anyway
}

} // namespace

void* operator new(size_t n) { return CountedNew(n); }
void* operator new[](size_t n) { return CountedNew(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace {

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5))];
}

struct PassTimes {
    double Step;   // GameStep, ms
    double Submit; // GameRender until its GL calls have returned (the page's own work), ms
    double Frame;  // GameRender until the GL has finished drawing it, ms
};

// One step and one frame, as a loop pass of the bench's clock runs them (one 25 ms step per
// pass).
PassTimes TimedPass() {
    const double t0 = emscripten_get_now();
    GameStep(kStepMs);
    unsigned char pixel[4];
    const double t1 = emscripten_get_now();
    GameRender();
    const double t2 = emscripten_get_now();
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    const double t3 = emscripten_get_now();
    return PassTimes{t1 - t0, t2 - t1, t3 - t1};
}

void FrameSection(ScriptedPlatform& platform, float scale, int passes) {
    Screen.Scale = scale;
    ApplyScreen(Screen);
    PointAt(platform, 364, 280); // the tree: its tooltip is drawn too
    for (int k = 0; k < 40; ++k)
        LoopPass(false);
    std::vector<double> step, submit, frame;
    step.reserve(passes);
    submit.reserve(passes);
    frame.reserve(passes);
    int drawCalls = 0;
    for (int k = 0; k < passes; ++k) {
        const PassTimes t = TimedPass();
        step.push_back(t.Step);
        submit.push_back(t.Submit);
        frame.push_back(t.Frame);
        drawCalls = WebGlFrameDrawCalls();
    }
    std::printf("web frame at Screen=%d (%d x %d px), %d passes, %d of %zu emitters active: median %.3f ms, "
                "p99 %.3f ms, %d draw calls; of it the page's own work %.3f ms; step %.3f ms\n",
                static_cast<int>(scale * 100 + 0.5f), Screen.Width, Screen.Height, passes, ActiveEmitters(),
                EmitterCount(), Percentile(frame, 0.5), Percentile(frame, 0.99), drawCalls,
                Percentile(submit, 0.5), Percentile(step, 0.5));
}

} // namespace

int main(int argc, char** argv) {
    int passes = argc > 1 ? std::atoi(argv[1]) : 300;
    if (passes < 1) passes = 300;
    // The bench's own options: English, no intro, as velmo-bench has them.
    if (std::FILE* f = std::fopen("/options.ini", "w")) {
        std::fputs("[Video]\nScreen=100\n[Advanced]\nLocal=en\nLogo=0\nDeveloper=0\n", f);
        std::fclose(f);
    }
    ScriptedOptions options;
    options.Dir = "/";
    options.Fps = 40; // one 25 ms step and one frame per loop pass
    WebScriptedPlatform platform(options, nullptr);
    CurrentPlatform = &platform;
    if (!Startup()) {
        std::printf("velmo-web-bench: no GL context\n");
        return 1;
    }
    StepMark = ClockMs() - kStepMsInt;
    LoadResources();
    GameStart();
    ForceBusiestScene();
    for (int k = 0; k < 400; ++k)
        LoopPass(false); // 10 s of play: the storm's particles fill the sky, the piece falls
    StartEveryEmitter(); // the fallen piece ends its stones and the ending runs once more
    FrameSection(platform, 1.0f, passes);
    FrameSection(platform, 3.0f, passes);
    // The counter itself: a vector made with new is two allocations.
    static std::vector<int>* volatile sink;
    Allocations = 0;
    Armed = true;
    sink = new std::vector<int>(3);
    Armed = false;
    std::printf("web heap allocation counter check: %llu seen, 2 expected\n",
                static_cast<unsigned long long>(Allocations));
    delete sink;
    // Whole loop passes as the page runs them: events, step, frame and the GL layer's batches.
    for (int k = 0; k < 50; ++k)
        LoopPass(false);
    Allocations = 0;
    Armed = true;
    for (int k = 0; k < passes; ++k)
        LoopPass(false);
    Armed = false;
    std::printf("web heap allocations (operator new) per loop pass: %.3f (%llu in %d passes)\n",
                static_cast<double>(Allocations) / passes, static_cast<unsigned long long>(Allocations), passes);
    GameStop();
    Shutdown();
    CurrentPlatform = nullptr;
    return 0;
}
