// velmo-replay [--dir DIR] [--seed N] [--fps N] [--out DIR] [--audio FILE.wav] [SCRIPT]
// Runs the real game on the scripted platform: simulated clock, input from the script (a file or
// standard input, read lazily so another program can drive it through pipes), frames saved as
// PNG on request and the game's state printed as one JSON object per line.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "audio/Sound.h"
#include "base/JsonWriter.h"
#include "game/Game.h"
#include "platform/Files.h"
#include "platform/ScriptedPlatform.h"
#ifdef __EMSCRIPTEN__
// In a browser page (replay.html) the canvas is the drawing surface and the console shows the
// state lines; the page passes the options and the script it fetched as the command line.
#include "platform/web/WebScriptedPlatform.h"
using ReplayPlatform = WebScriptedPlatform;
#else
using ReplayPlatform = ScriptedPlatform;
#endif
#include "shell/Main.h"
#include "tools/replay/ReplayAudio.h"

namespace {

ScriptedPlatform* Replay = nullptr;

std::string StateLine() {
    JsonWriter w;
    w.BeginObject();
    w.Key("t");
    w.Int(static_cast<int64_t>(Replay->Clock()));
    w.Key("passes");
    w.Int(static_cast<int64_t>(Replay->Passes()));
    WriteShellState(w);
    WriteSceneState(w);
    WriteGameState(w);
    WriteAudioState(w);
    w.EndObject();
    return w.Text();
}

int Usage(const char* why) {
    std::fprintf(stderr,
                 "velmo-replay: %s\nusage: velmo-replay [--dir DIR] [--seed N] [--fps N] [--out DIR] "
                 "[--audio FILE.wav] [SCRIPT]\n",
                 why);
    return 2;
}

bool ParseUnsigned(const char* s, unsigned long max, unsigned long* out) {
    char* end = nullptr;
    if (!s || !*s || *s == '-') return false;
    const unsigned long v = std::strtoul(s, &end, 10);
    if (*end || v > max) return false;
    *out = v;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    ScriptedOptions options;
    options.Dir = VELMO_DEFAULT_RUNTIME_DIR;
    if (options.Dir.empty() && argc > 0) {
        // Built to be unpacked anywhere (the Windows package): the folder the program lies in.
        const std::string self = argv[0];
        const size_t cut = self.find_last_of("/\\");
        if (cut != std::string::npos) options.Dir = self.substr(0, cut + 1);
    }
    std::string scriptPath, audioPath;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        unsigned long v = 0;
        if (a == "--dir" && hasValue) {
            options.Dir = argv[++i];
        } else if (a == "--out" && hasValue) {
            options.OutDir = argv[++i];
        } else if (a == "--audio" && hasValue) {
            audioPath = argv[++i];
        } else if (a == "--seed" && hasValue) {
            if (!ParseUnsigned(argv[++i], 0xFFFFFFFFul, &v)) return Usage("--seed takes a number");
            options.Seed = static_cast<uint32_t>(v);
        } else if (a == "--fps" && hasValue) {
            if (!ParseUnsigned(argv[++i], 1000000ul, &v) || v == 0)
                return Usage("--fps takes a positive number");
            options.Fps = static_cast<int>(v);
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return Usage(("unknown option " + a).c_str());
        } else if (scriptPath.empty()) {
            scriptPath = a;
        } else {
            return Usage("only one script");
        }
    }
    std::ifstream file;
    std::istream* script = &std::cin;
    if (!scriptPath.empty() && scriptPath != "-") {
        file.open(scriptPath);
        if (!file) return Usage(("cannot read " + scriptPath).c_str());
        script = &file;
    }
    // The platform moves into the runtime folder; the WAV is named from where we started.
    audioPath = AbsolutePath(audioPath);
    ReplayPlatform platform(options, script);
    Replay = &platform;
    platform.StateProvider = StateLine;
    CurrentPlatform = &platform;
    if (!audioPath.empty()) ReplayAudioBegin(audioPath, platform);
    RunProgram();
    if (!audioPath.empty()) ReplayAudioEnd();
    CurrentPlatform = nullptr;
    return 0;
}
