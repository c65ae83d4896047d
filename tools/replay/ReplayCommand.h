// The replay driver's command line, read by the same code natively and in the browser's replay
// page (which hands its seed and fps parameters over as options), with fixed-width numbers so
// that both accept and refuse exactly the same values.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ScriptedPlatform.h"

constexpr int kReplayMinFps = 1;    // loop passes per simulated second, at least...
constexpr int kReplayMaxFps = 1000; // ...and at most: the clock counts whole milliseconds

struct ReplayCommand {
    ScriptedOptions Options; // --dir, --seed, --fps, --out over the defaults it holds
    std::string ScriptPath;  // empty or "-": standard input
    std::string AudioPath;   // --audio; empty: no WAV
};

// Decimal digits only (no sign, no blanks), at most max; false for anything else.
bool ParseDecimal(const char* text, uint64_t max, uint64_t* out);

// Reads argv[1..argc-1] into command. 0, or kReplayExitBadInput with the reason in why.
int ParseReplayCommand(int argc, const char* const* argv, ReplayCommand* command, std::string* why);
