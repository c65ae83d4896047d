// velmo-bench [--dir DIR] [--steps N] [--passes N] [--shot FILE.png]
// Figures of the real game on the scripted platform (simulated clock, SDL's offscreen GL):
// start-up to the first frame beside decoding the same files, the cost of one game step in the
// busiest scene there is (the bad ending's storm with every emitter running), loop passes per
// second and CPU time per frame at two drawing scales with the step apart from the drawing, the
// same quads drawn in one batch per texture, and heap allocations per step and per frame.
//
// The runtime folder is used through a scratch folder of links with the bench's own options.ini
// (English, no intro), so the build's options.ini is never touched.
#include <GL/gl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <filesystem>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/Game.h"
#include "particles/ParticlesEngine.h"
#include "platform/Audio.h"
#include "platform/PngImage.h"
#include "platform/ScriptedPlatform.h"
#include "render/Font.h"
#include "render/Models.h"
#include "shell/Loading.h"
#include "shell/Main.h"
#include "shell/Options.h"
#include "shell/Screen.h"
#include "shell/Window.h"

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// Allocation counting: every operator new and every direct malloc of our own code (the linker
// wraps malloc, calloc and realloc for the objects of the game's libraries), on the main thread
// only, while armed. The GL driver's worker threads are not ours to count.

extern "C" void* __real_malloc(size_t);
extern "C" void* __real_calloc(size_t, size_t);
extern "C" void* __real_realloc(void*, size_t);

namespace {

constexpr int kMaxTraces = 12;  // distinct allocation sites remembered while armed
constexpr int kTraceDepth = 24; // frames per backtrace

std::atomic<bool> Armed{false};
thread_local bool OnMainThread = false;
thread_local bool InHook = false;
uint64_t AllocCount = 0; // allocations while armed
uint64_t AllocBytes = 0; // bytes asked for while armed
void* Traces[kMaxTraces][kTraceDepth];
int TraceDepth[kMaxTraces];
uint64_t TraceHits[kMaxTraces];
int TraceCount = 0;

void NoteAllocation(size_t bytes) {
    if (!Armed.load(std::memory_order_relaxed) || !OnMainThread || InHook) return;
    InHook = true;
    ++AllocCount;
    AllocBytes += bytes;
    void* frames[kTraceDepth];
    const int depth = backtrace(frames, kTraceDepth);
    // The caller's return address two frames up tells one site from another well enough.
    bool known = false;
    for (int t = 0; t < TraceCount && !known; ++t) {
        if (TraceDepth[t] == depth &&
            std::memcmp(Traces[t], frames, sizeof(void*) * std::min(depth, 6)) == 0) {
            ++TraceHits[t];
            known = true;
        }
    }
    if (!known && TraceCount < kMaxTraces) {
        std::memcpy(Traces[TraceCount], frames, sizeof(void*) * depth);
        TraceDepth[TraceCount] = depth;
        TraceHits[TraceCount] = 1;
        ++TraceCount;
    }
    InHook = false;
}

void* CountedNew(size_t n) {
    NoteAllocation(n);
    void* p = __real_malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void* CountedAlignedNew(size_t n, std::align_val_t a) {
    NoteAllocation(n);
    const size_t align = static_cast<size_t>(a);
    void* p = std::aligned_alloc(align, (n + align - 1) / align * align);
    if (!p) throw std::bad_alloc();
    return p;
}

} // namespace

extern "C" void* __wrap_malloc(size_t n) {
    NoteAllocation(n);
    return __real_malloc(n);
}
extern "C" void* __wrap_calloc(size_t n, size_t size) {
    NoteAllocation(n * size);
    return __real_calloc(n, size);
}
extern "C" void* __wrap_realloc(void* p, size_t n) {
    NoteAllocation(n);
    return __real_realloc(p, n);
}

void* operator new(size_t n) { return CountedNew(n); }
void* operator new[](size_t n) { return CountedNew(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    NoteAllocation(n);
    return __real_malloc(n ? n : 1);
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept {
    NoteAllocation(n);
    return __real_malloc(n ? n : 1);
}
void* operator new(size_t n, std::align_val_t a) { return CountedAlignedNew(n, a); }
void* operator new[](size_t n, std::align_val_t a) { return CountedAlignedNew(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }

// ---------------------------------------------------------------------------------------------
// Display-list calls: every sprite, particle, tooltip piece and glyph of the game is one call.
// They are counted per frame, and in a recording frame each is kept with its matrix, colour,
// texture and blending so the same quads can be drawn again in one batch.

extern "C" void __real_glCallList(GLuint list);

namespace {

struct RecordedCall {
    GLuint List;      // the display list called
    float Matrix[16]; // modelview at the call, column-major
    float Colour[4];  // current colour
    GLuint Texture;   // bound 2D texture; 0 when texturing is off
    GLint BlendDst;   // GL_ONE for additive, GL_ONE_MINUS_SRC_ALPHA otherwise
};

uint64_t ListCalls = 0; // display-list calls since the counter was last cleared
bool Recording = false;
std::vector<RecordedCall> Recorded;

} // namespace

extern "C" void __wrap_glCallList(GLuint list) {
    ++ListCalls;
    if (Recording && Recorded.size() < Recorded.capacity()) {
        RecordedCall c{};
        c.List = list;
        glGetFloatv(GL_MODELVIEW_MATRIX, c.Matrix);
        glGetFloatv(GL_CURRENT_COLOR, c.Colour);
        GLint texture = 0;
        if (glIsEnabled(GL_TEXTURE_2D)) glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        c.Texture = static_cast<GLuint>(texture);
        c.BlendDst = GL_ONE_MINUS_SRC_ALPHA;
        if (glIsEnabled(GL_BLEND)) glGetIntegerv(GL_BLEND_DST, &c.BlendDst);
        Recorded.push_back(c);
    }
    __real_glCallList(list);
}

namespace {

// ---------------------------------------------------------------------------------------------
// Clocks and figures.

double Seconds(clockid_t clock) {
    timespec t;
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double Wall() { return Seconds(CLOCK_MONOTONIC); }
double ThreadCpu() { return Seconds(CLOCK_THREAD_CPUTIME_ID); }
double ProcessCpu() { return Seconds(CLOCK_PROCESS_CPUTIME_ID); }

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

double Mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v)
        s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

void Row(const char* what, const std::string& figure) { std::printf("  %-52s %s\n", what, figure.c_str()); }

std::string Fmt(const char* format, double a, double b = 0, double c = 0) {
    char buf[160];
    std::snprintf(buf, sizeof buf, format, a, b, c);
    return buf;
}

// ---------------------------------------------------------------------------------------------
// The scratch runtime folder.

std::string ScratchDir;

bool MakeScratchRuntime(const std::string& runtime) {
    char tmpl[] = "/tmp/velmo-bench-XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    ScratchDir = tmpl;
    std::error_code ec;
    for (const char* sub : {"textures", "sound", "local"}) {
        fs::create_directory_symlink(fs::absolute(fs::path(runtime) / sub), fs::path(ScratchDir) / sub, ec);
        if (ec) return false;
    }
    std::FILE* f = std::fopen((ScratchDir + "/options.ini").c_str(), "w");
    if (!f) return false;
    std::fputs("[Video]\nScreen=100\n[Advanced]\nLocal=en\nLogo=0\nDeveloper=0\n", f);
    std::fclose(f);
    return true;
}

void RemoveScratchRuntime() {
    if (ScratchDir.empty()) return;
    std::error_code ec;
    fs::remove_all(ScratchDir, ec); // removes the links, not what they point to
}

// ---------------------------------------------------------------------------------------------
// The game, driven pass by pass.

ScriptedPlatform* Bench = nullptr;
std::string ShotPath;                // --shot: the busiest frame at Screen=100 as a PNG, to look at
constexpr int kPassesPerSecond = 40; // one 25 ms step and one frame per loop pass

// Points the pointer at a scene point, so a tooltip is up.
void PointAt(float x, float y) {
    const float s = Screen.Scale;
    Bench->Post(PlatformMessage{
        kMsgMouseMove, 0, PackPointer(static_cast<int>(x * s), static_cast<int>(Screen.Height - y * s))});
}

size_t EmitterCount() {
    size_t n = 0;
    for (TParticlesEmitter* e : ParticlesEngine->Emitters)
        n += e ? 1 : 0;
    return n;
}

int ActiveEmitters() {
    int n = 0;
    for (TParticlesEmitter* e : ParticlesEngine->Emitters)
        n += e && e->Active ? 1 : 0;
    return n;
}

void StartEveryEmitter() {
    for (TParticlesEmitter* e : ParticlesEngine->Emitters)
        if (e && !(e->Active && e->Emitting)) e->Start(1000);
}

// The bad ending's storm: four unkind advances reach stage 5 with a score of -4, its timed event
// expires into the ending, and then every emitter of the engine is set going on top.
void ForceBusiestScene() {
    for (int k = 0; k < 4; ++k)
        Game->AdvanceStage(-1);
    Game->EventExpired();
    StormFlag = true;
    StartEveryEmitter();
}

// One loop pass as LoopPass runs it, with the step and the frame timed apart; the frame is
// finished by the GL before its clock stops.
struct SplitTimes {
    std::vector<double> StepWall, StepCpu, FrameWall, FrameCpu, FrameProcessCpu;
};

void SplitPass(SplitTimes* t) {
    Platform& p = *CurrentPlatform;
    p.BeginPass();
    PlatformMessage m;
    while (p.PeekMessage(&m)) {
        if (m.Msg == kMsgQuit) QuitRequested = true;
        WindowProc(m.Msg, m.WParam, m.LParam);
    }
    const uint32_t now = ClockMs();
    uint32_t elapsed = now - StepMark;
    double w0 = Wall(), c0 = ThreadCpu();
    while (elapsed >= kStepMsInt) {
        GameStep(kStepMs);
        ++StepsRun;
        elapsed -= kStepMsInt;
    }
    StepMark = now - elapsed;
    double w1 = Wall(), c1 = ThreadCpu(), pc1 = ProcessCpu();
    GameRender();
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

// ---------------------------------------------------------------------------------------------
// The same quads in one batch per texture and blending: vertex arrays built from a recorded
// frame, drawn with the game's projection after the game's clear.

struct Batch {
    GLuint Texture;
    GLint BlendDst;
    GLenum Mode; // GL_QUADS, or GL_TRIANGLES for the lamp's beam
    std::vector<float> Xy, Uv, Rgba;
};

std::vector<Batch> Batches;
int BatchedQuads = 0;

void AddVertex(Batch& b, const float* m, float x, float y, float u, float v, const float* rgba) {
    b.Xy.push_back(m[0] * x + m[4] * y + m[12]);
    b.Xy.push_back(m[1] * x + m[5] * y + m[13]);
    b.Uv.push_back(u);
    b.Uv.push_back(v);
    b.Rgba.insert(b.Rgba.end(), rgba, rgba + 4);
}

void BuildBatches() {
    Batches.clear();
    BatchedQuads = 0;
    const GLuint glyphBase = Font ? Font->ListBase : 0;
    for (const RecordedCall& c : Recorded) {
        const bool ray = c.List == RayList;
        const GLenum mode = ray ? GL_TRIANGLES : GL_QUADS;
        Batch* b = nullptr;
        for (Batch& x : Batches)
            if (x.Texture == c.Texture && x.BlendDst == c.BlendDst && x.Mode == mode) b = &x;
        if (!b) {
            Batches.push_back(Batch{c.Texture, c.BlendDst, mode, {}, {}, {}});
            b = &Batches.back();
        }
        const float* m = c.Matrix;
        if (ray) {
            AddVertex(*b, m, 0, 0, 1.5f, 0, c.Colour);
            AddVertex(*b, m, -0.15f, 1, 1.2f, 1, c.Colour);
            AddVertex(*b, m, 0.15f, 1, 1.8f, 1, c.Colour);
        } else if (glyphBase && c.List > glyphBase && c.List < glyphBase + 64) {
            // A glyph cell: two units across, its eighth of the font sheet.
            const int i = static_cast<int>(c.List - glyphBase);
            const float u = 0.125f, s0 = ((i - 1) % 8) * u, t0 = (7 - (i - 1) / 8) * u;
            AddVertex(*b, m, -1, -1, s0, t0, c.Colour);
            AddVertex(*b, m, 1, -1, s0 + u, t0, c.Colour);
            AddVertex(*b, m, 1, 1, s0 + u, t0 + u, c.Colour);
            AddVertex(*b, m, -1, 1, s0, t0 + u, c.Colour);
        } else {
            AddVertex(*b, m, -0.5f, -0.5f, 0, 0, c.Colour);
            AddVertex(*b, m, 0.5f, -0.5f, 1, 0, c.Colour);
            AddVertex(*b, m, 0.5f, 0.5f, 1, 1, c.Colour);
            AddVertex(*b, m, -0.5f, 0.5f, 0, 1, c.Colour);
        }
        ++BatchedQuads;
    }
}

void DrawBatchedFrame() {
    FrameBegin(); // the game's own clear, viewport, projection and drawing state
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (const Batch& b : Batches) {
        if (b.Texture) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, b.Texture);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        glBlendFunc(GL_SRC_ALPHA, static_cast<GLenum>(b.BlendDst));
        glVertexPointer(2, GL_FLOAT, 0, b.Xy.data());
        glTexCoordPointer(2, GL_FLOAT, 0, b.Uv.data());
        glColorPointer(4, GL_FLOAT, 0, b.Rgba.data());
        glDrawArrays(b.Mode, 0, static_cast<GLsizei>(b.Xy.size() / 2));
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    CurrentPlatform->SwapWindowBuffers();
}

// ---------------------------------------------------------------------------------------------
// Sections.

void FrameSection(float scale, int passes) {
    Screen.Scale = scale;
    ApplyScreen(Screen);
    PointAt(364, 280); // the tree: its tooltip is drawn too
    for (int k = 0; k < 40; ++k)
        LoopPass(false);

    // One recorded frame for the batch; its quads are the figure for "quads per frame".
    Recorded.clear();
    Recorded.reserve(20000);
    Recording = true;
    LoopPass(false);
    Recording = false;
    BuildBatches();
    if (!ShotPath.empty() && scale == 1.0f) {
        FrameBegin();
        DrawFrame();
        if (!Bench->SaveFramePng(ShotPath))
            std::fprintf(stderr, "velmo-bench: cannot write %s\n", ShotPath.c_str());
        FrameEnd();
    }

    // Loop passes as the game runs them: nothing between them but the clock.
    ListCalls = 0;
    glFinish();
    const double w0 = Wall(), c0 = ThreadCpu(), p0 = ProcessCpu();
    for (int k = 0; k < passes; ++k)
        LoopPass(false);
    glFinish();
    const double w1 = Wall(), c1 = ThreadCpu(), p1 = ProcessCpu();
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
    batchWall.reserve(passes);
    batchCpu.reserve(passes);
    for (int k = 0; k < passes; ++k) {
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
        Fmt("%.3f ms (%.0f batches)", Percentile(batchWall, 0.5) * 1e3, static_cast<double>(Batches.size())));
    Row("  batch frame process CPU (mean)", Fmt("%.3f ms", Mean(batchCpu) * 1e3));
    Row("  game frame / batched frame (median wall)",
        Fmt("%.2f x", Percentile(t.FrameWall, 0.5) / std::max(1e-9, Percentile(batchWall, 0.5))));
}

void StepSection(int steps) {
    std::vector<double> wall;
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
    for (size_t i = 0; i < ParticlesEngine->Emitters.size(); ++i)
        if (const TParticlesEmitter* e = ParticlesEngine->Emitters[i]; e && !e->Active)
            std::printf("  (emitter %zu of kind %u stopped by the game meanwhile)\n", i,
                        static_cast<unsigned>(e->Kind));
    Row("median / p99 / max, wall", Fmt("%.1f / %.1f / %.1f us", Percentile(wall, 0.5) * 1e6,
                                        Percentile(wall, 0.99) * 1e6, Percentile(wall, 1.0) * 1e6));
    Row("mean main-thread CPU", Fmt("%.1f us", (c1 - c0) / steps * 1e6));
    Row("share of the 25 ms step budget (median / p99)",
        Fmt("%.3f %% / %.3f %%", Percentile(wall, 0.5) / 0.025 * 100, Percentile(wall, 0.99) / 0.025 * 100));
}

void Arm() {
    AllocCount = 0;
    AllocBytes = 0;
    TraceCount = 0;
    Armed = true;
}

uint64_t Disarm() {
    Armed = false;
    return AllocCount;
}

void PrintTraces() {
    for (int t = 0; t < TraceCount; ++t) {
        std::printf("    site %d (%llu allocations):\n", t + 1,
                    static_cast<unsigned long long>(TraceHits[t]));
        std::fflush(stdout);
        backtrace_symbols_fd(Traces[t], TraceDepth[t], STDOUT_FILENO);
    }
}

void AllocationSection(int count) {
    std::printf("\nHeap allocations once the scene runs (main thread, operator new + malloc), %d of each\n",
                count);
    struct Case {
        const char* Name;
        void (*Run)();
    };
    const Case cases[] = {
        {"per step (GameStep)", [] { GameStep(kStepMs); }},
        {"per frame (GameRender)", [] { GameRender(); }},
        {"per loop pass (LoopPass: input, step, frame)", [] { LoopPass(false); }},
        {"per frame with the developer figures on",
         [] {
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
        asm volatile("" : : "r"(v), "r"(text.data()) : "memory");
        const uint64_t n = Disarm();
        delete v;
        Row("counter check (new vector<int>(3), 64-char string)",
            Fmt("%.0f allocations seen, 3 expected", static_cast<double>(n)));
    }
    for (const Case& c : cases) {
        for (int k = 0; k < 50; ++k)
            c.Run(); // warm: first-time paths of this case stay out of the count
        Arm();
        for (int k = 0; k < count; ++k)
            c.Run();
        const uint64_t n = Disarm();
        Row(c.Name, Fmt("%.3f (%.0f in all, %.0f bytes)", static_cast<double>(n) / count,
                        static_cast<double>(n), static_cast<double>(AllocBytes)));
        if (n) PrintTraces();
    }
}

void DecodeSection(const std::string& runtime, double startupTotal) {
    std::vector<std::string> pngs, wavs;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(runtime) / "textures", ec))
        if (e.path().extension() == ".png") pngs.push_back(e.path().string());
    for (const auto& lang : fs::directory_iterator(fs::path(runtime) / "local", ec))
        if (lang.is_directory())
            for (const auto& e : fs::directory_iterator(lang.path(), ec))
                if (e.path().extension() == ".png") pngs.push_back(e.path().string());
    for (const auto& e : fs::recursive_directory_iterator(fs::path(runtime) / "sound", ec))
        if (e.path().extension() == ".wav") wavs.push_back(e.path().string());

    // Three rounds each; the fastest is the figure (the first round is the one start-up saw).
    double pngBytes = 0, pngFirst = 0, pngBest = 1e9, wavFirst = 0, wavBest = 1e9;
    int loaded = 0;
    for (int round = 0; round < 3; ++round) {
        pngBytes = 0;
        const double p0 = Wall();
        for (const std::string& f : pngs) {
            PngImage image;
            if (DecodePngFile(f, &image)) pngBytes += static_cast<double>(image.Rgba.size());
        }
        const double p = Wall() - p0;
        if (round == 0) pngFirst = p;
        pngBest = std::min(pngBest, p);

        // The WAV path is the platform's own: read, check, decode and hand to OpenAL, on a
        // device that is never played.
        AudioUseLoopback(AudioLoopbackAvailable() ? 44100 : 0);
        double w = 0;
        loaded = 0;
        if (AudioInit()) {
            const double w0 = Wall();
            for (const std::string& f : wavs)
                loaded += AudioStreamCreateFile(f) ? 1 : 0;
            w = Wall() - w0;
            AudioFree();
        }
        AudioUseLoopback(0);
        if (round == 0) wavFirst = w;
        wavBest = std::min(wavBest, w);
    }

    std::printf("\nDecoding only the same files (warm file cache)\n");
    std::printf("  %zu PNG files (%.1f MB of RGBA), %d of %zu WAV files loaded\n", pngs.size(),
                pngBytes / 1e6, loaded, wavs.size());
    Row("PNG decode (DecodePngFile): best of 3 / first",
        Fmt("%.1f / %.1f ms", pngBest * 1e3, pngFirst * 1e3));
    Row("WAV load (AudioStreamCreateFile): best of 3 / first",
        Fmt("%.1f / %.1f ms", wavBest * 1e3, wavFirst * 1e3));
    Row("start-up minus the best decoding", Fmt("%.1f ms", (startupTotal - pngBest - wavBest) * 1e3));
}

bool ParseCount(const char* s, int* out) {
    char* end = nullptr;
    const long v = s ? std::strtol(s, &end, 10) : 0;
    if (!s || *end || v < 1 || v > 10000000) return false;
    *out = static_cast<int>(v);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    OnMainThread = true;
    {
        void* prime[2];
        backtrace(prime, 2); // loads the unwinder now, not inside a counted allocation
    }
    std::string runtime = VELMO_DEFAULT_RUNTIME_DIR;
    int steps = 4000, passes = 500, allocs = 1000;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--dir" && more) {
            runtime = argv[++i];
        } else if (a == "--shot" && more) {
            ShotPath = fs::absolute(argv[++i]).string();
        } else if (a == "--steps" && more && ParseCount(argv[i + 1], &steps)) {
            ++i;
        } else if (a == "--passes" && more && ParseCount(argv[i + 1], &passes)) {
            ++i;
        } else {
            std::fprintf(stderr,
                         "usage: velmo-bench [--dir RUNTIME] [--steps N] [--passes N] [--shot FILE.png]\n");
            return 2;
        }
    }
    runtime = fs::absolute(runtime).string();
    if (!fs::exists(fs::path(runtime) / "textures")) {
        std::fprintf(stderr, "velmo-bench: no runtime folder at %s\n", runtime.c_str());
        return 2;
    }
    if (!MakeScratchRuntime(runtime)) {
        std::fprintf(stderr, "velmo-bench: cannot make a scratch runtime folder\n");
        RemoveScratchRuntime();
        return 2;
    }

    ScriptedOptions options;
    options.Dir = ScratchDir;
    options.Fps = kPassesPerSecond;
    ScriptedPlatform platform(options, nullptr);
    Bench = &platform;
    CurrentPlatform = &platform;
    // A loopback device gives the game its real audio work (sources, fades, the music's timeline)
    // without a sound card; the mix itself is never rendered.
    const bool loopback = AudioLoopbackAvailable();
    if (loopback) AudioUseLoopback(44100);

    // Start-up to the first frame, as RunProgram does it.
    const double s0 = Wall();
    if (!Startup()) {
        std::fprintf(stderr, "velmo-bench: no GL context (set SDL_VIDEODRIVER=offscreen)\n");
        RemoveScratchRuntime();
        return 1;
    }
    const double s1 = Wall();
    StepMark = ClockMs() - kStepMsInt;
    LoadResources();
    const double s2 = Wall();
    while (LanguageMenuActive)
        LoopPass(true);
    GameStart();
    const double s3 = Wall();
    LoopPass(false);
    glFinish();
    const double s4 = Wall();

    const char* lpThreads = std::getenv("LP_NUM_THREADS");
    std::printf("velmo-bench: %s, %s; GL: %s, LP_NUM_THREADS=%s\n", runtime.c_str(),
                loopback ? "audio on the loopback device"
                         : (AudioActive() ? "audio on the default device" : "no audio"),
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)), lpThreads ? lpThreads : "(unset)");
    std::printf("\nStart-up to the first frame (Screen=100)\n");
    Row("Startup (window, GL context, options, screen)", Fmt("%.1f ms", (s1 - s0) * 1e3));
    Row("LoadResources (lists, textures, sounds, music)", Fmt("%.1f ms", (s2 - s1) * 1e3));
    Row("GameStart (font, game, scene, hints, emitters)", Fmt("%.1f ms", (s3 - s2) * 1e3));
    Row("first frame (LoopPass + glFinish)", Fmt("%.1f ms", (s4 - s3) * 1e3));
    Row("total", Fmt("%.1f ms", (s4 - s0) * 1e3));

    ForceBusiestScene();
    for (int k = 0; k < 400; ++k)
        LoopPass(false); // 10 s of play: the storm's particles fill the sky, the piece falls
    StartEveryEmitter(); // the fallen piece ends its stones and the ending runs once more

    FrameSection(1.0f, passes);
    FrameSection(3.0f, passes);
    Screen.Scale = 1.0f;
    ApplyScreen(Screen);
    StartEveryEmitter(); // whatever the story stopped meanwhile
    for (int k = 0; k < 200; ++k)
        LoopPass(false);
    StepSection(steps);
    AllocationSection(allocs);

    GameStop();
    Shutdown();
    DecodeSection(runtime, s4 - s0);
    std::printf("\n");
    Bench = nullptr;
    CurrentPlatform = nullptr;
    RemoveScratchRuntime();
    return 0;
}
