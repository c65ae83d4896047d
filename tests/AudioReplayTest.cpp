// velmo-replay --audio: the game's own mix, rendered on the simulated clock, written as a WAV.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/DecodeAhead.h"
#include "platform/WavFile.h"
#include "tests/ReplaySupport.h"

namespace {

struct Pcm {
    int Rate = 0, Channels = 0;
    std::vector<int16_t> Samples; // interleaved
};

// A 16-bit PCM WAV file as the game reads it; empty when it is anything else.
Pcm ReadWav(const std::string& path) {
    WavSamples wav;
    Pcm p;
    if (!ReadWavFile(path, &wav) || wav.Bits != 16) return p;
    p.Rate = wav.Rate;
    p.Channels = wav.Channels;
    p.Samples.resize(wav.Pcm.size() / 2);
    for (size_t i = 0; i < p.Samples.size(); ++i)
        p.Samples[i] = WavSample16(wav, i);
    return p;
}

// Left channel of frame i of a file that may be mono.
int Left(const Pcm& p, size_t i) { return i * p.Channels < p.Samples.size() ? p.Samples[i * p.Channels] : 0; }

TEST(AudioReplay, TheMixFollowsTheSimulatedClockToTheSample) {
    const std::string dir = MakeRuntimeCopy("[Audio]\nSounds=70\nMusic=100\n[Advanced]\nLocal=en\n");
    // Only the music stays: the effects' files are gone (and so silent), so the mix is the
    // score alone and can be compared with the pieces sample by sample.
    for (const char* effect : {"gearwheel", "light", "rain", "stones", "storm", "thunder1", "thunder2",
                               "tree", "water", "wind", "lantern", "engine", "lever", "pit", "start"})
        std::remove((dir + "/sound/" + effect + ".wav").c_str());
    const ReplayResult r =
        RunReplay(dir, "at 11000 state\nend 12000\n", "--fps 40 --audio " + dir + "/mix.wav");
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    ASSERT_EQ(r.States.size(), 1u);
    EXPECT_NE(JsonValue(r.States[0], "Sounds").find("\"name\":\"beat1\""), std::string::npos);
    EXPECT_NE(JsonValue(r.States[0], "Music").find("\"name\":\"guitar_entry\""), std::string::npos);

    const Pcm mix = ReadWav(dir + "/mix.wav");
    ASSERT_EQ(mix.Rate, 44100);
    ASSERT_EQ(mix.Channels, 2);
    EXPECT_EQ(mix.Samples.size(), size_t(12000) * 441 / 10 * 2); // exactly 12 s of frames

    Pcm pieces[4];
    const char* names[4] = {"beat1", "beat2", "piano1", "piano2"};
    for (int i = 0; i < 4; ++i) {
        pieces[i] = ReadWav(dir + "/sound/music/" + names[i] + ".wav");
        ASSERT_EQ(pieces[i].Rate, 44100) << names[i];
    }
    // At 40 passes a second every pass is one step, so steps fall on whole ms of the clock, and
    // the sample of ms t is floor(t * 44100 / 1000).
    // Bar 1 is silent; bar 2 opens with one beat piece alone, from its first sample.
    size_t heard = 0;
    while (heard < mix.Samples.size() / 2 && mix.Samples[heard * 2] == 0)
        ++heard;
    auto matches = [&](size_t at, int a, int b) {
        for (size_t i = 0; i < 4000; ++i) {
            const int want = Left(pieces[a], i) + (b < 0 ? 0 : Left(pieces[b], i));
            if (std::abs(Left(mix, at + i) - want) > 1) return false;
        }
        return true;
    };
    size_t bar2 = 0;
    for (int beat : {0, 1}) {
        size_t lead = 0; // the piece's own silent start
        while (Left(pieces[beat], lead) == 0)
            ++lead;
        if (heard >= lead && matches(heard - lead, beat, -1)) bar2 = heard - lead;
    }
    ASSERT_NE(bar2, 0u) << "no beat piece starts where the mix is first heard";
    EXPECT_GT(bar2 / 44.1, 2825);
    EXPECT_LT(bar2 / 44.1, 2825 + 2 * 25); // the first update comes within two steps of the start
    // Three bars of 2825 ms later the piano joins the beat, both from their first samples.
    uint64_t bar2Ms = bar2 / 44.1;
    while (bar2Ms * 441 / 10 < bar2)
        ++bar2Ms;
    ASSERT_EQ(bar2Ms * 441 / 10, bar2);
    const size_t bar5 = (bar2Ms + 3 * 2825) * 441 / 10;
    bool joined = false;
    for (int beat : {0, 1})
        for (int piano : {2, 3})
            joined = joined || matches(bar5, beat, piano);
    EXPECT_TRUE(joined);
}

// Negative percentages in options.ini silence their group: the start sound and the engine's
// loop play, and the mix stays silent from the first sample to the last.
TEST(AudioReplay, NegativeVolumesAreSilence) {
    const std::string dir = MakeRuntimeCopy("[Audio]\nSounds=-50\nMusic=-50\n[Advanced]\nLocal=en\nLogo=0\n");
    const ReplayResult r =
        RunReplay(dir, "at 200 state\nat 1000 move 405 110\nat 1100 click\nat 3500 state\nend 4000\n",
                  "--fps 40 --audio " + dir + "/mix.wav");
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    ASSERT_EQ(r.States.size(), 2u);
    auto playing = [&](const std::string& line, const char* name) {
        const size_t at = line.find(std::string("\"name\":\"") + name + "\"");
        return at != std::string::npos && JsonValue(line.substr(at), "Playing") == "true";
    };
    EXPECT_TRUE(playing(r.States[0], "start"));
    EXPECT_TRUE(playing(r.States[1], "engine"));
    const Pcm mix = ReadWav(dir + "/mix.wav");
    ASSERT_EQ(mix.Samples.size(), size_t(4000) * 441 / 10 * 2);
    size_t loud = 0;
    for (int16_t v : mix.Samples)
        loud += v != 0;
    EXPECT_EQ(loud, 0u);
}

} // namespace
