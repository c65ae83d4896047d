// velmo-bench [--dir DIR] [--steps N] [--passes N] [--pairs N] [--shot FILE.png]
// Figures of the real game on the scripted platform (simulated clock, SDL's offscreen GL):
// start-up to the first frame, and beside decoding the same files in processes of their own, in
// pairs, with the ratio; the cost of one game step in the
// busiest scene there is (the bad ending's storm with every emitter running), loop passes per
// second and CPU time per frame at two drawing scales with the step apart from the drawing, the
// same quads drawn in one batch per texture, heap allocations per step and per frame, and the INI
// reader on the largest file it reads.
//
// The runtime folder is used through a scratch folder of links with the bench's own options.ini
// (English, no intro), so the build's options.ini is never touched.
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Audio.h"
#include "platform/ScriptedPlatform.h"
#include "shell/Loading.h"
#include "shell/LoopParts.h"
#include "shell/Main.h"
#include "shell/Screen.h"
#include "tools/bench/Bench.h"
#include "tools/bench/BusiestScene.h"

namespace fs = std::filesystem;
using namespace bench;

namespace {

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

bool ParseCount(const char* s, int* out) {
    char* end = nullptr;
    const long v = s ? std::strtol(s, &end, 10) : 0;
    if (!s || *end || v < 1 || v > 10000000) return false;
    *out = static_cast<int>(v);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3) {
        const std::string mode = argv[1];
        if (mode == "--child-startup" || mode == "--child-decode") return StartupChild(mode, argv[2]);
    }
    bench::CountThisThread();
    std::string runtime = VELMO_DEFAULT_RUNTIME_DIR;
    int steps = 4000, passes = 500, allocs = 1000, pairs = 21;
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
        } else if (a == "--pairs" && more && ParseCount(argv[i + 1], &pairs)) {
            ++i;
        } else {
            std::fprintf(stderr, "usage: velmo-bench [--dir RUNTIME] [--steps N] [--passes N] [--pairs N] "
                                 "[--shot FILE.png]\n");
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

    // Start-up to the first frame, as RunProgram does it (the options name a language).
    const double s0 = Wall();
    if (!StartProgram()) {
        std::fprintf(stderr, "velmo-bench: no GL context (set SDL_VIDEODRIVER=offscreen)\n");
        RemoveScratchRuntime();
        return 1;
    }
    const double s1 = Wall();
    ProgramPass();
    glFinish();
    const double s2 = Wall();

    const char* lpThreads = std::getenv("LP_NUM_THREADS");
    std::printf("velmo-bench: %s, %s; GL: %s, LP_NUM_THREADS=%s\n", runtime.c_str(),
                loopback ? "audio on the loopback device"
                         : (AudioActive() ? "audio on the default device" : "no audio"),
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)), lpThreads ? lpThreads : "(unset)");
    std::printf("\nStart-up to the first frame (Screen=100)\n");
    Row("StartProgram (decoding started, window, GL, options, LoadResources)",
        Fmt("%.1f ms", (s1 - s0) * 1e3));
    Row("first pass (GameStart, the first frame, glFinish)", Fmt("%.1f ms", (s2 - s1) * 1e3));
    Row("total, in this process", Fmt("%.1f ms", (s2 - s0) * 1e3));
    const DecodeAheadCounts& ahead = StartupDecoding;
    Row("decoded ahead: files, decoded, unused, loads not named, workers",
        Fmt("%.0f, %.0f, %.0f, ", ahead.Named, ahead.Decoded, ahead.Unused) +
            Fmt("%.0f, %.0f", ahead.Missed, ahead.Workers));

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
    StartupSection(ScratchDir, pairs);
    IniSection();
    std::printf("\n");
    Bench = nullptr;
    CurrentPlatform = nullptr;
    RemoveScratchRuntime();
    return 0;
}
