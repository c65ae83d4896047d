// The replay driver's command line, as velmo-replay and the browser's replay page (which passes
// its seed and fps parameters on as these options) both read it: the same values accepted, the
// same refused with exit code 2, whatever the width of the system's long.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/replay/ReplayCommand.h"

TEST(ReplayCommand, NumbersAreReadWithFixedWidths) {
    const struct {
        const char* Args;
        int ExitCode;
        uint32_t Seed; // when accepted
        int Fps;
    } cases[] = {
        {"", 0, 1, 60},
        {"--seed 0 --fps 1", 0, 0, 1},
        {"--seed 4294967295 --fps 1000", 0, 4294967295u, 1000},
        {"--seed 007", 0, 7, 60},
        // One past 32 bits, and far past 64: a 32-bit unsigned long must not wrap or saturate.
        {"--seed 4294967296", 2, 0, 0},
        {"--seed 18446744073709551616", 2, 0, 0},
        {"--seed 99999999999999999999", 2, 0, 0},
        {"--seed -1", 2, 0, 0},
        {"--seed +1", 2, 0, 0},
        {"--seed 1x", 2, 0, 0},
        {"--seed 0x10", 2, 0, 0},
        {"--fps 0", 2, 0, 0},
        {"--fps 1001", 2, 0, 0},
        {"--fps 1000000", 2, 0, 0},
        {"--fps 4294967297", 2, 0, 0}, // 1 once cut to 32 bits
        {"--fps", 2, 0, 0},
        {"--frames 5", 2, 0, 0},
        {"one.txt two.txt", 2, 0, 0},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words = {"velmo-replay"};
        std::istringstream in(c.Args);
        for (std::string w; in >> w;)
            words.push_back(w);
        std::vector<const char*> argv;
        for (const std::string& w : words)
            argv.push_back(w.c_str());
        ReplayCommand command;
        std::string why;
        const int code = ParseReplayCommand(static_cast<int>(argv.size()), argv.data(), &command, &why);
        EXPECT_EQ(code, c.ExitCode) << c.Args;
        EXPECT_EQ(why.empty(), code == 0) << c.Args << ": " << why;
        if (code != 0 || c.ExitCode != 0) continue;
        EXPECT_EQ(command.Options.Seed, c.Seed) << c.Args;
        EXPECT_EQ(command.Options.Fps, c.Fps) << c.Args;
    }
}

TEST(ReplayCommand, PathsAndTheScript) {
    const char* argv[] = {"velmo-replay", "--dir", "rt", "--out", "o", "--audio", "a.wav", "-"};
    ReplayCommand command;
    std::string why;
    ASSERT_EQ(ParseReplayCommand(8, argv, &command, &why), 0) << why;
    EXPECT_EQ(command.Options.Dir, "rt");
    EXPECT_EQ(command.Options.OutDir, "o");
    EXPECT_EQ(command.AudioPath, "a.wav");
    EXPECT_EQ(command.ScriptPath, "-");
}
