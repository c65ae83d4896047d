// The events a replay script's lines deliver. Lines with numbers out of range are reported as
// malformed and deliver nothing; the same lines in range deliver their event. (Found by the
// script fuzz target: the out-of-range numbers were converted before the line was refused.)
#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ScriptedPlatform.h"

namespace {

struct Outcome {
    std::vector<int> BadLines;
    std::vector<PlatformEvent> Events;
};

// clientSide: the client area's size in pixels, 0 before the window is placed.
Outcome RunScript(const std::string& script, int clientSide = 0) {
    std::istringstream in(script);
    ScriptedOptions options;
    options.EnterDir = false;
    ScriptedPlatform platform(options, &in);
    if (clientSide > 0) platform.SetWindowPlacement(0, 0, clientSide, clientSide);
    Outcome o;
    platform.ScriptError = [&](int line, const std::string&) { o.BadLines.push_back(line); };
    platform.BeginPass();
    PlatformEvent e;
    while (platform.PollEvent(&e))
        if (e.Kind != EventKind::Close) o.Events.push_back(e);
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
        EXPECT_TRUE(o.Events.empty()) << line;
    }
}

TEST(ScriptLine, NumbersInRangeDeliverTheirEvent) {
    const Outcome o = RunScript("at 0 key 65535\nat 0 move -150 3e38\n");
    EXPECT_TRUE(o.BadLines.empty());
    ASSERT_EQ(o.Events.size(), 2u);
    EXPECT_EQ(o.Events[0].Kind, EventKind::KeyDown);
    EXPECT_EQ(o.Events[0].Key, 65535u);
    EXPECT_EQ(o.Events[1].Kind, EventKind::PointerMoved);
}

TEST(ScriptLine, EachLineDeliversItsEventsInClientPixels) {
    // At scale 1.5 (750 pixels) the scene point (100, 200) is pixel (150, 450) from the top left;
    // the buttons are the left one, pressed where the pointer was last moved to.
    const Outcome o =
        RunScript("at 0 move 100 200\nat 0 press\nat 0 release\nat 0 click\nat 0 key 27\n", 750);
    EXPECT_TRUE(o.BadLines.empty());
    const struct {
        EventKind Kind;
        uint32_t Key;
    } expected[] = {{EventKind::PointerMoved, 0}, {EventKind::ButtonDown, 0}, {EventKind::ButtonUp, 0},
                    {EventKind::ButtonDown, 0},   {EventKind::ButtonUp, 0},   {EventKind::KeyDown, 27}};
    ASSERT_EQ(o.Events.size(), std::size(expected));
    for (size_t i = 0; i < o.Events.size(); ++i) {
        const PlatformEvent& e = o.Events[i];
        EXPECT_EQ(e.Kind, expected[i].Kind) << i;
        EXPECT_EQ(e.Key, expected[i].Key) << i;
        if (e.Kind == EventKind::KeyDown) continue;
        EXPECT_EQ(e.Button, PointerButton::Left) << i;
        EXPECT_EQ(e.X, 150) << i;
        EXPECT_EQ(e.Y, 450) << i;
    }
}
