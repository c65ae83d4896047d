// velmo-replay [--dir DIR] [--seed N] [--fps N] [--out DIR] [--audio FILE.wav] [SCRIPT]
// Runs the real game on the scripted platform: simulated clock, input from the script (a file or
// standard input, read lazily so another program can drive it through pipes), frames saved as
// PNG on request and the game's state printed as one JSON object per line. Exit codes: 0 done,
// 1 output lost, 2 bad input, 128 + N stopped by signal N (README, "The replay driver").
#include <cstdio>
#include <string>

#include "audio/AudioReport.h"
#include "base/JsonWriter.h"
#include "game/GameReport.h"
#include "game/SceneReport.h"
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
#include "shell/ShellReport.h"
#include "tools/replay/ReplayAudio.h"
#include "tools/replay/ReplayCommand.h"
#include "tools/replay/ReplayInput.h"

namespace {

ScriptedPlatform* Replay = nullptr;

std::string StateLine() {
    JsonWriter w;
    w.BeginObject();
    w.Key("t");
    w.Int(static_cast<int64_t>(Replay->Clock()));
    w.Key("passes");
    w.Int(static_cast<int64_t>(Replay->Passes()));
    WriteShellReport(w);
    WriteSceneReport(w);
    WriteGameReport(w);
    WriteAudioReport(w);
    w.EndObject();
    return w.Text();
}

int Usage(const std::string& why) {
    std::fprintf(stderr,
                 "velmo-replay: %s\nusage: velmo-replay [--dir DIR] [--seed N] [--fps N] [--out DIR] "
                 "[--audio FILE.wav] [SCRIPT]\n",
                 why.c_str());
    return kReplayExitBadInput;
}

int Fail(int code, const std::string& why) {
    std::fprintf(stderr, "velmo-replay: %s\n", why.c_str());
    return code;
}

} // namespace

int main(int argc, char** argv) {
    CatchStopSignals();
    ReplayCommand command;
    ScriptedOptions& options = command.Options;
    options.Dir = VELMO_DEFAULT_RUNTIME_DIR;
    if (options.Dir.empty() && argc > 0) {
        // Built to be unpacked anywhere (the Windows package): the folder the program lies in.
        const std::string self = argv[0];
        const size_t cut = self.find_last_of("/\\");
        if (cut != std::string::npos) options.Dir = self.substr(0, cut + 1);
    }
    std::string why;
    if (ParseReplayCommand(argc, argv, &command, &why) != 0) return Usage(why);
    ScriptInput script;
    if (!script.Open(command.ScriptPath, &why)) return Fail(kReplayExitBadInput, why);
    // The platform moves into the runtime folder; the WAV is named from where we started.
    const std::string audioPath = AbsolutePath(command.AudioPath);
    ReplayPlatform platform(options, script.Stream());
    Replay = &platform;
    platform.StateProvider = StateLine;
    platform.StopCheck = [&script]() {
        if (const int signal = StopSignal())
            Replay->Stop(kReplayExitSignal + signal, std::string("stopped by ") + StopSignalName(signal));
        else if (!script.Error().empty())
            Replay->Stop(kReplayExitBadInput, "cannot read the script: " + script.Error());
    };
    CurrentPlatform = &platform;
    if (!audioPath.empty() && !ReplayAudioBegin(audioPath, platform, &why))
        return Fail(kReplayExitLostOutput, why);
    RunProgram();
    int exitCode = platform.ExitCode();
    std::string lost;
    if (!ReplayAudioEnd(&lost)) {
        if (!lost.empty()) Fail(kReplayExitLostOutput, lost);
        if (exitCode == 0) exitCode = kReplayExitLostOutput;
    }
    CurrentPlatform = nullptr;
    return exitCode;
}
