// The story scripts played in every language: whatever the game speaks it must behave the same, so
// each language's state lines equal the English ones apart from the language's own field. The
// languages are played one after another at 4 passes a second (10 steps a frame): the same
// steps and state lines at a fifth of the frames, and one replay's memory at a time.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ReplaySupport.h"

namespace {

const char* const kLanguages[] = {"en", "ru", "de", "fr", "es", "it", "pt", "uk"};

std::string ReadScript(const std::string& name) {
    std::ifstream in(std::string(VELMO_SOURCE_DIR) + "/tests/scripts/" + name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The state lines of a script played with the language, its own field written as English's;
// none when the build has no such language (a missing one would play on with empty texts).
std::vector<std::string> Played(const std::string& script, const std::string& code) {
    const std::string dir = MakeRuntimeCopy("[Video]\nScreen=100\n[Advanced]\nLocal=" + code +
                                            "\nLogo=0\nDeveloper=0\n");
    if (!std::ifstream(dir + "/local/" + code + "/game.ini") || !std::ifstream(dir + "/local/" + code + "/font.png"))
        return {};
    const ReplayResult r = RunReplay(dir, script, "--fps 4");
    std::vector<std::string> states = r.States;
    if (r.ExitCode != 0) states.push_back("exit code " + std::to_string(r.ExitCode) + ": " + r.Err);
    const std::string own = "\"Language\":\"" + code + "\"";
    for (std::string& line : states)
        if (const std::size_t at = line.find(own); at != std::string::npos)
            line.replace(at, own.size(), "\"Language\":\"en\"");
    return states;
}

class LanguageStory : public testing::TestWithParam<const char*> {};

TEST_P(LanguageStory, PlaysAsInEnglish) {
    const std::string script = ReadScript(GetParam());
    ASSERT_FALSE(script.empty());
    const std::vector<std::string> english = Played(script, kLanguages[0]);
    ASSERT_GT(english.size(), 10u);
    for (std::size_t k = 1; k < std::size(kLanguages); ++k) {
        const std::vector<std::string> own = Played(script, kLanguages[k]);
        ASSERT_EQ(own.size(), english.size()) << kLanguages[k];
        for (std::size_t i = 0; i < own.size(); ++i)
            ASSERT_EQ(own[i], english[i]) << kLanguages[k] << ", state line " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, LanguageStory,
                         testing::Values("story_good.txt", "story_bad.txt", "story_mixed.txt"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
