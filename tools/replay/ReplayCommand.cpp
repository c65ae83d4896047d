/*
 * Reads the replay tool's arguments from left to right into a ReplayCommand, with a strict
 * digits-only parser for the numeric options. The first bad argument ends the parse with an exit
 * code and a reason in why, leaving earlier options already stored.
 */
#include "tools/replay/ReplayCommand.h"

bool ParseDecimal(const char* text, uint64_t max, uint64_t* out) {
    if (!text || !*text) return false;
    uint64_t v = 0;
    for (const char* c = text; *c; ++c) {
        if (*c < '0' || *c > '9') return false;
        const uint64_t digit = static_cast<uint64_t>(*c - '0');
        // Tested before multiplying so that v cannot wrap. With max 4294967295 and v 429496729, a
        // digit of 5 passes, while 6 lowers the limit to 429496728 and is refused.
        if (v > (max - digit) / 10) return false; // v * 10 + digit would pass max
        v = v * 10 + digit;
    }
    *out = v;
    return true;
}

int ParseReplayCommand(int argc, const char* const* argv, ReplayCommand* command, std::string* why) {
    ScriptedOptions& options = command->Options;
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last, without its value, matches no branch that needs one and is
        // reported as unknown.
        const bool hasValue = i + 1 < argc;
        uint64_t v = 0;
        if (a == "--dir" && hasValue) {
            options.Dir = argv[++i];
        } else if (a == "--out" && hasValue) {
            options.OutDir = argv[++i];
        } else if (a == "--audio" && hasValue) {
            command->AudioPath = argv[++i];
        } else if (a == "--seed" && hasValue) {
            if (!ParseDecimal(argv[++i], UINT32_MAX, &v)) {
                *why = "--seed takes a number from 0 to 4294967295";
                return kReplayExitBadInput;
            }
            options.Seed = static_cast<uint32_t>(v);
        } else if (a == "--fps" && hasValue) {
            if (!ParseDecimal(argv[++i], kReplayMaxFps, &v) || v < kReplayMinFps) {
                *why = "--fps takes a number from " + std::to_string(kReplayMinFps) + " to " +
                       std::to_string(kReplayMaxFps);
                return kReplayExitBadInput;
            }
            options.Fps = static_cast<int>(v);
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            *why = "unknown option " + QuoteBriefly(a);
            return kReplayExitBadInput;
        } else if (!haveScript) {
            // A lone "-" also lands here and is kept as the script path.
            command->ScriptPath = a;
            haveScript = true;
        } else {
            *why = "only one script";
            return kReplayExitBadInput;
        }
    }
    // A command line without a script still succeeds, with ScriptPath left as the caller set it.
    return 0;
}
