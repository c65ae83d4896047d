// The story played through the replay driver as a player would, from the scripts in
// tests/scripts: the good ending, the bad ending and a mixed run, checked along the way against
// what each stage promises; and a few frames checked in their pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/PngImage.h"
#include "tests/ReplaySupport.h"

namespace {

constexpr const char* kOptions = "[Video]\nScreen=100\n[Advanced]\nLocal=en\nLogo=0\nDeveloper=0\n";

std::string ReadScript(const std::string& name) {
    std::ifstream in(std::string(VELMO_SOURCE_DIR) + "/tests/scripts/" + name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// One played script: its state lines by time, and the folder its frames went to.
struct StoryRun {
    std::string Dir;
    std::string Err;
    int ExitCode = -1;
    std::map<long, std::string> At;

    const std::string& Line(long t) const {
        static const std::string none;
        const auto it = At.find(t);
        return it == At.end() ? none : it->second;
    }
    std::string GameAt(long t) const { return JsonValue(Line(t), "Game"); }
    double Game(long t, const std::string& key) const { return JsonNumber(GameAt(t), key); }
    bool GameFlag(long t, const std::string& key) const { return JsonBool(GameAt(t), key); }
    // A field of the object with this name in the scene's object list.
    std::string Object(long t, const std::string& name, const std::string& key) const {
        const std::string& line = Line(t);
        const size_t at = line.find("\"Name\":\"" + name + "\"");
        return at == std::string::npos ? "" : JsonValue(line.substr(at), key);
    }
    int ObjectState(long t, const std::string& name) const {
        return std::atoi(Object(t, name, "State").c_str());
    }
    // Whether the emitter the playing field gives this name is active.
    bool EmitterActive(long t, const std::string& name) const {
        const std::string emitters = JsonValue(Line(t), "Emitters");
        const size_t at = emitters.find("\"Name\":\"" + name + "\"");
        return at != std::string::npos && JsonValue(emitters.substr(at), "Active") == "true";
    }
    std::string SoundStates(long t) const { return JsonValue(GameAt(t), "SoundStates"); }
    // Whether the sound with this file stem is playing (the replay's headless audio).
    bool Playing(long t, const std::string& name) const {
        const std::string& line = Line(t);
        const size_t at = line.find("\"name\":\"" + name + "\"");
        return at != std::string::npos && JsonValue(line.substr(at), "Playing") == "true";
    }
};

// Plays a script of tests/scripts by name, or the script's own text.
StoryRun Play(const std::string& script, bool named = true) {
    StoryRun run;
    run.Dir = MakeRuntimeCopy(kOptions);
    const ReplayResult r = RunReplay(run.Dir, named ? ReadScript(script) : script,
                                     "--fps 20 --audio '" + run.Dir + "/story.wav'");
    run.ExitCode = r.ExitCode;
    run.Err = r.Err;
    for (const std::string& s : r.States)
        run.At[static_cast<long>(JsonNumber(s, "t"))] = s;
    return run;
}

// Each script is played once and shared by the tests that read it.
const StoryRun& Played(const std::string& script) {
    static std::map<std::string, StoryRun> runs;
    auto it = runs.find(script);
    if (it == runs.end()) it = runs.emplace(script, Play(script)).first;
    return it->second;
}

void ExpectTargets(const StoryRun& r, long t, double sky, double light, double wind) {
    SCOPED_TRACE("targets at " + std::to_string(t));
    EXPECT_NEAR(r.Game(t, "SkyTarget"), sky, 1e-6);
    EXPECT_NEAR(r.Game(t, "LightTarget"), light, 1e-6);
    EXPECT_NEAR(r.Game(t, "WindTarget"), wind, 1e-6);
}

// The first sampled time from which the closing texts fade out.
long FadeOutStart(const StoryRun& r) {
    for (const auto& [t, line] : r.At)
        if (JsonBool(JsonValue(line, "Game"), "EndingFadeOut")) return t;
    return -1;
}

struct Frame {
    PngImage Image;
    bool Ok = false;
    // RGB at scene point (x, y), y up (the PNG's top row is y = 499).
    const uint8_t* At(int x, int y) const { return &Image.Rgba[((499 - y) * Image.Width + x) * 4]; }
    int Green(int x, int y) const { return At(x, y)[1]; }
};

Frame Shot(const StoryRun& r, const std::string& name) {
    Frame f;
    f.Ok = DecodePngFile(r.Dir + "/out/" + name, &f.Image) && f.Image.Width == 500 && f.Image.Height == 500;
    return f;
}

} // namespace

TEST(Story, GoodEndingKeepsEveryPromiseOfItsStages) {
    const StoryRun& r = Played("story_good.txt");
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    ASSERT_EQ(r.At.size(), 101u);

    // Start: stage 1, calm, nothing running but the tree's leaves and the statics.
    EXPECT_EQ(r.Game(0, "Stage"), 1);
    ExpectTargets(r, 0, 1.0, 1.0, 0);
    EXPECT_FALSE(r.EmitterActive(0, "rain"));

    // Lantern 1 clicked while peeking: stage 2 with +1, the arrow up, all three lanterns in.
    EXPECT_EQ(r.Game(3000, "Stage"), 2);
    EXPECT_EQ(r.Game(3000, "Score"), 1);
    EXPECT_TRUE(r.GameFlag(3000, "ArrowUp"));
    EXPECT_GT(r.Game(3000, "ArrowAlpha"), 1.0);
    const std::string lanterns = JsonValue(r.GameAt(3000), "Lanterns");
    for (const char* target : {"[67,247]", "[429,174]", "[128,124]"})
        EXPECT_NE(lanterns.find(std::string("\"Target\":") + target), std::string::npos) << lanterns;

    // Sky clicked: wind and clouds; a cloud clicked: light rain with its sound.
    ExpectTargets(r, 6000, 0.9, 0.95, 1.0);
    EXPECT_EQ(r.ObjectState(6000, "sky"), 2);
    EXPECT_TRUE(r.EmitterActive(6000, "rain"));
    EXPECT_EQ(r.SoundStates(6000), "[2,1,1]");
    EXPECT_TRUE(r.Playing(6000, "wind"));
    EXPECT_TRUE(r.Playing(6000, "rain"));

    // Ground clicked in the rain: flowers, and the storm of stage 3 with its 30 s event.
    EXPECT_EQ(r.Game(9000, "Stage"), 3);
    EXPECT_EQ(r.Game(9000, "Score"), 2);
    EXPECT_TRUE(r.EmitterActive(9000, "flowers"));
    EXPECT_TRUE(r.EmitterActive(9000, "storm"));
    EXPECT_EQ(r.SoundStates(9000), "[1,2,1]"); // the storm's loop replaces the rain's
    EXPECT_TRUE(r.GameFlag(9000, "EventActive"));
    EXPECT_NEAR(r.Game(9000, "EventTime"), 30 - (9000 - 8100) / 1000.0, 0.06);
    ExpectTargets(r, 9000, 0.8, 1.0, 1.5);
    EXPECT_FALSE(r.GameFlag(9000, "StormFlag"));

    // Pit open, lever on: the lamp lights, the gleams fall and the lamp calms wind and sky.
    EXPECT_EQ(r.ObjectState(14000, "pit"), 2);
    EXPECT_EQ(r.ObjectState(14000, "lamp"), 2);
    EXPECT_EQ(r.Game(14000, "Beam"), 1);
    EXPECT_TRUE(r.EmitterActive(14000, "gleams"));
    EXPECT_EQ(r.Game(14000, "WindTarget"), 1);
    EXPECT_GT(r.Game(14000, "SkyTarget"), 0.8);
    EXPECT_TRUE(r.Playing(14000, "light"));
    EXPECT_TRUE(r.Playing(14000, "storm"));
    EXPECT_FALSE(r.Playing(14000, "rain"));

    // SkyTarget past 0.95: stage 4 with +1, a 3 s event, the pit closed (the lamp goes dark).
    EXPECT_EQ(r.Game(20000, "Stage"), 4);
    EXPECT_EQ(r.Game(20000, "Score"), 3);
    EXPECT_LT(r.Game(20000, "EventTime"), 3);
    EXPECT_EQ(r.ObjectState(20000, "pit"), 1);
    EXPECT_EQ(r.ObjectState(22000, "lamp"), 1);

    // Night falls when that event runs out: lanterns lit, clouds unwanted, the rain stopping.
    ExpectTargets(r, 24000, 0.1, 0.3, 0);
    EXPECT_EQ(r.ObjectState(24000, "sky"), 1);
    for (const char* name : {"lantern1", "lantern2", "lantern3"})
        EXPECT_EQ(r.ObjectState(24000, name), 2) << name;
    EXPECT_TRUE(r.EmitterActive(24000, "flame1"));
    EXPECT_EQ(JsonValue(r.GameAt(24000), "Keep"), "false");
    EXPECT_FALSE(r.EmitterActive(30000, "storm"));
    EXPECT_EQ(r.SoundStates(30000), "[1,1,2]");
    EXPECT_TRUE(r.Playing(30000, "lantern"));
    EXPECT_FALSE(r.Playing(30000, "wind"));
    EXPECT_FALSE(r.Playing(30000, "storm"));

    // House 1 after nightfall (Sky below 0.45): smoke, stars and a 20 s event.
    EXPECT_LT(r.Game(49000, "Sky"), 0.45);
    EXPECT_EQ(r.ObjectState(50000, "house1"), 2);
    EXPECT_TRUE(r.EmitterActive(50000, "stars"));
    EXPECT_TRUE(r.EmitterActive(50000, "smoke1"));
    EXPECT_NEAR(r.Game(50000, "EventTime"), 20 - (50000 - 49100) / 1000.0, 0.06);

    // The good ending: stage 5 with score 4, the machine at rest, five texts in turn.
    EXPECT_EQ(r.Game(70000, "Stage"), 5);
    EXPECT_EQ(r.Game(70000, "Score"), 4);
    EXPECT_EQ(r.ObjectState(71000, "gearwheel"), 3);
    EXPECT_EQ(r.ObjectState(71000, "tap"), 1);
    EXPECT_EQ(r.ObjectState(71000, "house2"), 2);
    EXPECT_TRUE(r.EmitterActive(71000, "flowers"));
    // The fifth text glides toward 3 and passes 1.9 about 21.8 s after stage 5 began.
    const long fade = FadeOutStart(r);
    EXPECT_GE(fade, 91000);
    EXPECT_LE(fade, 92000);
    EXPECT_EQ(r.Game(100000, "Stage"), 5);
}

TEST(Story, BadEndingKeepsEveryPromiseOfItsStages) {
    const StoryRun& r = Played("story_bad.txt");
    ASSERT_EQ(r.ExitCode, 0) << r.Err;

    // The bottom stamped on while the engine runs: the gearwheel falls out, stage 2 with -1.
    EXPECT_EQ(r.ObjectState(2000, "piston_base"), 2);
    EXPECT_TRUE(r.Playing(2000, "engine"));
    EXPECT_EQ(r.Game(3000, "Stage"), 2);
    EXPECT_EQ(r.Game(3000, "Score"), -1);
    EXPECT_FALSE(r.GameFlag(3000, "ArrowUp"));
    EXPECT_EQ(r.Object(3000, "gearwheel", "Visible"), "true");

    // The tree clicked in the rain: stripped, and the storm.
    EXPECT_EQ(r.Game(9000, "Stage"), 3);
    EXPECT_EQ(r.Game(9000, "Score"), -2);
    EXPECT_EQ(r.ObjectState(9000, "tree"), 2);

    // The storm left to run out: stage 4 with -1, a harder storm with its flag and 30 s.
    EXPECT_EQ(r.Game(37000, "Stage"), 3);
    EXPECT_EQ(r.Game(38000, "Stage"), 4);
    EXPECT_EQ(r.Game(38000, "Score"), -3);
    EXPECT_TRUE(r.GameFlag(38000, "StormFlag"));
    ExpectTargets(r, 38000, 0.6, 0.95, 2.0);
    EXPECT_GT(r.Game(38000, "EventTime"), 28.5);

    // Tap open and bottom stamped on: the piece comes loose with falling stones.
    EXPECT_EQ(r.ObjectState(41000, "tap"), 2);
    EXPECT_TRUE(r.EmitterActive(41000, "water"));
    EXPECT_TRUE(r.Playing(41000, "water"));
    EXPECT_EQ(r.ObjectState(43000, "bottom_piece"), 2);
    EXPECT_TRUE(r.EmitterActive(43000, "stones"));
    // It falls 3 s later and its 3 s event replaces the storm's.
    EXPECT_LT(r.Game(46000, "FallTime"), 0);
    EXPECT_LT(r.Game(46000, "EventTime"), 3);

    // The bad ending: score -4, the storm for good, the lanterns sent away.
    EXPECT_EQ(r.Game(49000, "Stage"), 5);
    EXPECT_EQ(r.Game(49000, "Score"), -4);
    EXPECT_EQ(r.Game(49000, "WindTarget"), 3);
    EXPECT_EQ(r.ObjectState(49000, "gearwheel"), 2);
    EXPECT_TRUE(r.Playing(50000, "gearwheel"));
    EXPECT_TRUE(r.EmitterActive(49000, "rain"));
    EXPECT_TRUE(r.EmitterActive(49000, "storm"));
    EXPECT_EQ(r.ObjectState(49000, "pit"), 1);
    EXPECT_NE(JsonValue(r.GameAt(49000), "Lanterns").find("\"Target\":[-100,247]"), std::string::npos);
    // Four texts: the fourth glides toward 3 and passes 1.9 about 17.8 s after stage 5 began.
    const long fade = FadeOutStart(r);
    EXPECT_GE(fade, 66000);
    EXPECT_LE(fade, 67000);
}

namespace {

// The bad run again with one more stamp on the bottom at time t (the piece comes loose at 42.1 s
// and falls at 45.1 s; stage 5 comes at 48.1 s).
StoryRun BadRunWithStampAt(long t) {
    std::string script = ReadScript("story_bad.txt");
    const std::string after = "at 44000 shot bad-piece.png\n";
    const size_t at = script.find(after);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) script.insert(at + after.size(), "at " + std::to_string(t) + " click\n");
    return Play(script, false);
}

// The stones stop when the piece falls, and the story goes on as in the run without the stamp.
void ExpectStonesEndAndTheSameStory(const StoryRun& r) {
    const StoryRun& plain = Played("story_bad.txt");
    EXPECT_EQ(JsonNumber(r.Line(45000), "HoverIndex"), 6); // the bottom takes the click
    EXPECT_EQ(r.Game(46000, "Stage"), 4);
    for (long t = 50000; t <= 75000; t += 1000)
        EXPECT_FALSE(r.EmitterActive(t, "stones")) << "stones at " << t;
    ASSERT_EQ(r.At.size(), plain.At.size());
    for (const auto& [t, line] : plain.At) {
        EXPECT_EQ(r.Game(t, "Stage"), plain.Game(t, "Stage")) << t;
        EXPECT_EQ(r.Game(t, "Score"), plain.Game(t, "Score")) << t;
    }
    EXPECT_EQ(FadeOutStart(r), FadeOutStart(plain));
}

} // namespace

// After the fall the stamp starts nothing: stones started then would never be stopped.
TEST(Story, StampingOnTheBottomAfterThePieceFellStartsNoStones) {
    const StoryRun r = BadRunWithStampAt(45500);
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_LT(r.Game(46000, "FallTime"), -500); // the piece fell before 45.5 s
    EXPECT_FALSE(r.Playing(46000, "stones"));
    ExpectStonesEndAndTheSameStory(r);
}

// While the piece trembles a stamp starts the stones again with their 2.4 s sound, which the
// run without it has ended by 44.5 s; the fall still stops them.
TEST(Story, StampingOnTheBottomWhileThePieceTremblesStartsTheStonesAgain) {
    const StoryRun r = BadRunWithStampAt(44200);
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_GT(r.Game(44000, "FallTime"), 500); // still in place at the stamp
    EXPECT_FALSE(Played("story_bad.txt").Playing(45000, "stones"));
    EXPECT_TRUE(r.Playing(45000, "stones"));
    EXPECT_TRUE(r.Playing(46000, "stones"));
    EXPECT_LT(r.Game(46000, "FallTime"), 0);
    ExpectStonesEndAndTheSameStory(r);
}

TEST(Story, TwoGoodThenTwoBadChoicesEndBadlyWithScoreZero) {
    const StoryRun& r = Played("story_mixed.txt");
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(r.Game(9000, "Score"), 2);
    EXPECT_EQ(r.Game(39000, "Stage"), 4);
    EXPECT_EQ(r.Game(39000, "Score"), 1);
    EXPECT_TRUE(r.GameFlag(39000, "StormFlag"));
    EXPECT_EQ(r.Game(50000, "Stage"), 5);
    EXPECT_EQ(r.Game(50000, "Score"), 0);
    // Score 0 picks the four texts of the bad ending: the fourth peaks as in the bad run.
    const long fade = FadeOutStart(r);
    EXPECT_GE(fade, 66000);
    EXPECT_LE(fade, 67000);
    EXPECT_EQ(r.ObjectState(50000, "bottom_piece"), 2);
    EXPECT_EQ(r.ObjectState(50000, "gearwheel"), 2);
}

TEST(Story, FramesShowVeilPointerTooltipAndNight) {
    const StoryRun& r = Played("frames.txt");
    ASSERT_EQ(r.ExitCode, 0) << r.Err;

    // The veil covers the scene completely at the start (opacity above 1 draws as 1).
    const Frame veil = Shot(r, "frames-veil.png");
    ASSERT_TRUE(veil.Ok);
    int lo = 255, hi = 0;
    for (int y = 20; y < 500; y += 10)
        for (int x = 20; x < 500; x += 10) {
            lo = std::min(lo, veil.Green(x, y));
            hi = std::max(hi, veil.Green(x, y));
        }
    EXPECT_EQ(lo, hi);

    // The pointer sprite stands where the pointer is, and only there.
    const Frame pointer = Shot(r, "frames-pointer.png"); // pointer at (200, 420) on empty sky
    const Frame other = Shot(r, "frames-tooltip.png");   // pointer on the tree
    ASSERT_TRUE(pointer.Ok && other.Ok);
    auto darkest = [](const Frame& f, int cx, int cy) {
        int d = 255;
        for (int y = cy - 8; y <= cy + 8; ++y)
            for (int x = cx - 8; x <= cx + 8; ++x)
                d = std::min(d, f.Green(x, y));
        return d;
    };
    EXPECT_LT(darkest(pointer, 200, 420), 100);
    EXPECT_GT(darkest(other, 200, 420), 200);

    // Pointing at empty sky shows the sky's tooltip at its anchor (23, 470); it has faded once
    // the pointer is on the tree.
    for (int x : {43, 60, 100})
        EXPECT_LT(pointer.Green(x, 481) + 20, other.Green(x, 481)) << x;

    // Night in the good run: the sky's grey has sunk far below the day's.
    const StoryRun& good = Played("story_good.txt");
    const Frame night = Shot(good, "good-night.png");
    const Frame day = Shot(good, "good-lantern-peek.png");
    ASSERT_TRUE(night.Ok && day.Ok);
    EXPECT_LT(night.Green(480, 450), 130);
    EXPECT_GT(day.Green(480, 450), 200);
}

TEST(Story, DeveloperFiguresAreDrawnOnlyWithTheOption) {
    const std::string script = "at 1000 move 123.6 200.5\nat 3000 shot dev.png\nend 3100\n";
    auto darkest = [&](const char* developer) {
        const std::string dir =
            MakeRuntimeCopy(std::string("[Advanced]\nLocal=en\nLogo=0\nDeveloper=") + developer + "\n");
        const ReplayResult r = RunReplay(dir, script, "--fps 20");
        EXPECT_EQ(r.ExitCode, 0) << r.Err;
        PngImage image;
        if (!DecodePngFile(dir + "/out/dev.png", &image) || image.Width != 500) return -1;
        int d = 255;
        // The first line (frames per second) starts at (400, 400), clear of the tree's crown.
        for (int y = 499 - 407; y <= 499 - 393; ++y)
            for (int x = 395; x <= 470; ++x)
                d = std::min<int>(d, image.Rgba[(y * 500 + x) * 4 + 1]);
        return d;
    };
    EXPECT_LT(darkest("1"), 160);
    EXPECT_GT(darkest("0"), 200);
}
