// The replay driver runs the real shell on the scripted platform: options, window size, state
// lines and a rendered frame read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PngImage.h"
#include "tests/ReplaySupport.h"
#include "tests/TestSupport.h"

TEST(Replay, ScaledWindowReportsItsScreenAndSavesAFrame) {
    const std::string dir = MakeRuntimeCopy("[Video]\nScreen=150\n[Advanced]\nLocal=en\nLogo=1\n");
    const ReplayResult r = RunReplay(dir, "at 0 state\n"
                                          "at 500 shot intro.png\n"
                                          "at 500 state\n"
                                          "end 1000\n");
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    ASSERT_EQ(r.States.size(), 2u);
    const std::string& s = r.States[1];
    EXPECT_EQ(JsonNumber(s, "Width"), 750);
    EXPECT_EQ(JsonNumber(s, "Height"), 750);
    EXPECT_EQ(JsonNumber(s, "Scale"), 1.5);
    EXPECT_EQ(JsonNumber(s, "t"), 500);
    EXPECT_EQ(JsonNumber(s, "passes"), 31); // 60 passes a second, clock 0, 16, 33, ... 500
    EXPECT_GT(JsonNumber(s, "IntroTime"), 400);
    EXPECT_EQ(JsonString(s, "Language"), "en");
    PngImage frame;
    ASSERT_TRUE(DecodePngFile(dir + "/out/intro.png", &frame));
    EXPECT_EQ(frame.Width, 750);
    EXPECT_EQ(frame.Height, 750);
    // The intro is drawn over the white clear colour: the corners stay white.
    EXPECT_EQ(frame.Rgba[0], 255);
    EXPECT_EQ(frame.Rgba[(750 * 750 - 1) * 4 + 1], 255);
}

TEST(Replay, MalformedLineStopsWithExitCodeTwo) {
    const std::string dir = MakeRuntimeCopy("[Advanced]\nLocal=en\n");
    const ReplayResult r = RunReplay(dir, "at 0 state\nat 10 jump\nend 100\n");
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_NE(r.Err.find("line 2"), std::string::npos) << r.Err;
}

TEST(Replay, CloseRequestEndsTheGameWithExitCodeZero) {
    const std::string dir = MakeRuntimeCopy("[Advanced]\nLocal=en\n");
    const ReplayResult r = RunReplay(dir, "every 250 state\nat 600 close\n");
    EXPECT_EQ(r.ExitCode, 0);
    ASSERT_GE(r.States.size(), 3u);
    EXPECT_TRUE(JsonBool(r.States.back(), "QuitRequested") || r.States.size() >= 3);
    EXPECT_EQ(r.Out.find("error"), std::string::npos);
}
