// Start-up beside decoding alone, each in a process of its own started by the bench: the clock
// runs from just before the process is started (so the program's loading and its libraries count
// too) until the child says it is done, on the one monotonic clock both share.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/PngImage.h"
#include "platform/ScriptedPlatform.h"
#include "platform/WavFile.h"
#include "shell/Loading.h"
#include "shell/LoopParts.h"
#include "shell/Main.h"
#include "shell/Options.h"
#include "tools/bench/Bench.h"

extern char** environ;

namespace bench {

namespace {

// Runs this program with the arguments; the seconds from just before it started to the clock
// reading it printed first, and the rest of that line. Negative when it failed.
double TimeChild(const std::vector<std::string>& args, std::string* rest) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const double start = Wall();
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    char* end = nullptr;
    const double done = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return -1;
    const size_t from = size_t(end - text.c_str());
    *rest = text.substr(from, text.find('\n') - std::min(from, text.find('\n')));
    return done - start;
}

// "median (min - max) unit" of the figures, times scale.
std::string Spread(const std::vector<double>& v, double scale, const char* format) {
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return Fmt(format, Percentile(v, 0.5) * scale, *lo * scale, *hi * scale);
}

} // namespace

int StartupChild(const std::string& mode, const std::string& dir) {
    ScriptedOptions options;
    options.Dir = dir;
    options.Fps = kPassesPerSecond;
    ScriptedPlatform platform(options, nullptr);
    CurrentPlatform = &platform;
    if (mode == "--child-startup") {
        if (AudioLoopbackAvailable()) AudioUseLoopback(44100);
        if (!StartProgram()) return 1;
        ProgramPass(); // GameStart, then the first frame
        glFinish();
        const double done = Wall();
        const DecodeAheadCounts& c = StartupDecoding;
        std::printf("%.6f %d files named, %d decoded, %d unused, %d loads not named, %d workers\n", done,
                    c.Named, c.Decoded, c.Unused, c.Missed, c.Workers);
        GameStop();
        Shutdown();
    } else {
        // The same files, each once, one after the other on this thread, through the same
        // decoders (libpng, SDL's WAV reader).
        LoadOptions();
        const std::vector<std::string> files = StartupFiles();
        std::set<std::string> seen;
        int pngs = 0, wavs = 0;
        for (const std::string& f : files) {
            if (!seen.insert(f).second) continue;
            if (f.size() > 4 && f.compare(f.size() - 4, 4, ".wav") == 0) {
                WavSamples samples;
                wavs += DecodeWavFile(f, &samples) ? 1 : 0;
            } else {
                PngImage picture;
                pngs += DecodePngFile(f, &picture) ? 1 : 0;
            }
        }
        std::printf("%.6f %d PNG and %d WAV files decoded\n", Wall(), pngs, wavs);
    }
    std::fflush(stdout);
    CurrentPlatform = nullptr;
    return 0;
}

void StartupSection(const std::string& dir, int pairs) {
    std::vector<double> startup, decode, ratio;
    std::string startupNote, decodeNote;
    for (int k = 0; k < pairs; ++k) {
        // Each pair runs its two in turn, the first one first in every other pair, so that a
        // change in the machine's load falls on both alike.
        double s = 0, d = 0;
        for (int half = 0; half < 2; ++half) {
            if ((half == 0) == (k % 2 == 0))
                s = TimeChild({"velmo-bench", "--child-startup", dir}, &startupNote);
            else
                d = TimeChild({"velmo-bench", "--child-decode", dir}, &decodeNote);
        }
        if (s <= 0 || d <= 0) {
            std::printf("\nStart-up beside decoding alone: a child process failed\n");
            return;
        }
        startup.push_back(s);
        decode.push_back(d);
        ratio.push_back(s / d);
    }
    std::printf("\nStart-up beside decoding alone, each from exec, in %d pairs: median (min - max)\n", pairs);
    std::printf("  start-up:%s\n  decoding alone:%s\n", startupNote.c_str(), decodeNote.c_str());
    Row("start-up to the first frame (StartProgram, ProgramPass, glFinish)",
        Spread(startup, 1e3, "%.1f (%.1f - %.1f) ms"));
    Row("decoding alone, one thread (DecodePngFile, DecodeWavFile)",
        Spread(decode, 1e3, "%.1f (%.1f - %.1f) ms"));
    Row("start-up / decoding alone, pair by pair", Spread(ratio, 1, "%.2f (%.2f - %.2f) x"));
}

} // namespace bench
