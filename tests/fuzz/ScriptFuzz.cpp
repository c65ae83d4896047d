// Any bytes as a replay script: the scripted platform's parser never crashes, reports a bad line
// instead of acting on it, and delivers nothing but the events a script can name.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/ScriptedPlatform.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // State lines go to standard output; the fuzzer's own report goes to standard error.
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    ScriptedOptions options; // no Dir: the current folder stays as it is
    options.Fps = 20;
    options.OutDir = "/nonexistent";
    ScriptedPlatform platform(options, &script);
    platform.ScriptError = [](int line, const std::string&) { Check(line >= 1); };

    auto drain = [&]() {
        PlatformEvent e;
        while (platform.PollEvent(&e)) {
            Check(e.Kind == EventKind::PointerMoved || e.Kind == EventKind::ButtonDown ||
                  e.Kind == EventKind::ButtonUp || e.Kind == EventKind::KeyDown ||
                  e.Kind == EventKind::Close);
            if (e.Kind == EventKind::ButtonDown || e.Kind == EventKind::ButtonUp)
                Check(e.Button == PointerButton::Left);
            if (e.Kind == EventKind::KeyDown) Check(e.Key < 65536);
        }
    };
    // A few seconds on the simulated clock as the replay driver runs it, state lines included...
    for (int pass = 0; pass < 100; ++pass) {
        platform.BeginPass();
        drain();
        platform.EndPass();
    }
    // ...then the clock leaps ahead so the later lines of the script are read and delivered
    // (times have at most 15 digits; a pass reads no further than a line that asks for an
    // answer). No EndPass here: "every" lines would count every step.
    uint64_t clock = 10000;
    for (int leap = 0; leap < 40; ++leap) {
        clock *= 2;
        platform.SetClock(clock);
        platform.BeginPass();
        drain();
    }
    return 0;
}
