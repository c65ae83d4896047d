// Lines of a replay script with numbers out of range are reported as malformed and deliver
// nothing; the same lines in range deliver their message. (Found by the script fuzz target: the
// out-of-range numbers were converted before the line was refused.)
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/ScriptedPlatform.h"

namespace {

struct Outcome {
    std::vector<int> BadLines;
    std::vector<PlatformMessage> Messages;
};

Outcome RunScript(const std::string& script) {
    std::istringstream in(script);
    ScriptedOptions options;
    options.EnterDir = false;
    ScriptedPlatform platform(options, &in);
    Outcome o;
    platform.ScriptError = [&](int line, const std::string&) { o.BadLines.push_back(line); };
    platform.BeginPass();
    PlatformMessage m;
    while (platform.PeekMessage(&m))
        if (m.Msg != kMsgClose) o.Messages.push_back(m);
    return o;
}

} // namespace

TEST(ScriptLine, NumbersOutOfRangeAreMalformed) {
    const char* const bad[] = {
        "at 0 key 1e200",    "at 0 key 65536",    "at 0 key -1", "at 0 key 2.5",
        "at 0 move 1e300 5", "at 0 move 5 -1e39", "at 0 move 5", "at 0 move nan 5",
    };
    for (const char* line : bad) {
        const Outcome o = RunScript(line);
        EXPECT_EQ(o.BadLines, std::vector<int>{1}) << line;
        EXPECT_TRUE(o.Messages.empty()) << line;
    }
}

TEST(ScriptLine, NumbersInRangeDeliverTheirMessage) {
    const Outcome o = RunScript("at 0 key 65535\nat 0 move -150 3e38\n");
    EXPECT_TRUE(o.BadLines.empty());
    ASSERT_EQ(o.Messages.size(), 2u);
    EXPECT_EQ(o.Messages[0].Msg, kMsgKeyDown);
    EXPECT_EQ(o.Messages[0].WParam, 65535u);
    EXPECT_EQ(o.Messages[1].Msg, kMsgMouseMove);
}
