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
    std::vector<std::string> Notes; // what was said about each bad line
    std::vector<PlatformEvent> Events;
    std::streamoff BytesRead = 0; // of the script, by the pass
};

// clientSide: the client area's size in pixels, 0 before the window is placed.
Outcome RunScript(const std::string& script, int clientSide = 0) {
    std::istringstream in(script);
    ScriptedOptions options;
    options.EnterDir = false;
    ScriptedPlatform platform(options, &in);
    if (clientSide > 0) platform.SetWindowPlacement(0, 0, clientSide, clientSide);
    Outcome o;
    platform.ScriptError = [&](int line, const std::string& note) {
        o.BadLines.push_back(line);
        o.Notes.push_back(note);
    };
    platform.BeginPass();
    o.BytesRead = in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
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

// Lines hold at most kMaxScriptLine bytes before their line end; one byte more is refused at
// once (the rest of the line is never read) and quoted only by its start.
TEST(ScriptLine, LinesAreBoundedInLength) {
    const std::string event = "at 0 key 27 #";
    const std::string full = event + std::string(kMaxScriptLine - event.size(), 'x'); // just fits
    const struct {
        std::string Script;
        bool Refused;
    } cases[] = {
        {full + "\n", false},
        {full + "\r\n", false},
        {full, false}, // the last line needs no line end
        {full + "y\n", true},
        {full + "\ry\n", true}, // a CR inside the line counts
        {full + std::string(10u << 20, 'y'), true},
    };
    for (const auto& c : cases) {
        const Outcome o = RunScript(c.Script);
        const std::string what = c.Script.substr(kMaxScriptLine - 2, 4);
        if (!c.Refused) {
            EXPECT_TRUE(o.BadLines.empty()) << what;
            EXPECT_EQ(o.Events.size(), 1u) << what;
            continue;
        }
        EXPECT_EQ(o.BadLines, std::vector<int>{1}) << what;
        EXPECT_TRUE(o.Events.empty()) << what;
        EXPECT_LE(o.BytesRead, static_cast<std::streamoff>(kMaxScriptLine + 2)) << what;
        ASSERT_EQ(o.Notes.size(), 1u);
        EXPECT_LT(o.Notes[0].size(), kMaxQuotedBytes + 40) << o.Notes[0];
    }
}

// A shot names a file inside the output folder; a name that could lead out of it is a malformed
// line, on every system's spelling of paths.
TEST(ScriptLine, ShotsStayInsideTheOutputFolder) {
    const struct {
        const char* Name;
        bool Refused;
    } cases[] = {
        {"x.png", false},
        {"sub/x.png", false},
        {"./x.png", false},
        {"a..b.png", false},
        {"../x.png", true},
        {"/tmp/x.png", true},
        {"sub/../../x.png", true},
        {"..", true},
        {"sub\\..\\..\\x.png", true},
        {"\\x.png", true},
        {"C:x.png", true},
        {"C:\\x.png", true},
        {"...", true},
    };
    for (const auto& c : cases) {
        const Outcome o = RunScript(std::string("at 0 shot ") + c.Name + "\n");
        EXPECT_EQ(o.BadLines.size(), c.Refused ? 1u : 0u) << c.Name;
    }
}
