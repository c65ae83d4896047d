// The software mixer (platform/AudioMixer.cpp, the Windows build's sound) through platform/Audio.h
// on its loopback device: samples, gains, rates, loops, pauses and refusals measured frame by
// frame. (MixerDeviceTest.cpp: the SDL device, and the OpenAL backend compared.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

#include "tests/mixer/MixerSupport.h"

using namespace mixertest;

namespace {

TEST_F(Mixer, SamplesPassThroughUnchangedAtTheOutputRate) {
    struct Row {
        const char* Name;
        WavFormat Format;
        std::vector<int> Samples;
        std::vector<int16_t> Heard; // interleaved left, right
    } rows[] = {
        {"16-bit mono, heard on both sides",
         Format(44100),
         {1000, -2000, 32767, -32768, 7},
         {1000, 1000, -2000, -2000, 32767, 32767, -32768, -32768, 7, 7}},
        {"16-bit stereo",
         Format(44100, 2),
         {100, -100, 32767, -32768, 5, 7},
         {100, -100, 32767, -32768, 5, 7}},
        {"8-bit mono",
         Format(44100, 1, 8),
         {0, 128, 255, 64, 1},
         {-32768, -32768, 0, 0, 32512, 32512, -16384, -16384, -32512, -32512}},
        {"8-bit stereo at 22050 Hz, played at 44100",
         Format(22050, 2, 8),
         {192, 64, 0, 255},
         {16384, -16384, -32768, 32512}},
    };
    for (const Row& r : rows) {
        const uint32_t h = Load(r.Format, r.Samples);
        ASSERT_NE(h, 0u) << r.Name;
        AudioChannelSetFrequency(h, 44100);
        AudioChannelPlay(h, true);
        const int frames = int(r.Heard.size() / 2);
        const std::vector<int16_t> out = Render(frames + 3);
        EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 2 * frames), r.Heard) << r.Name;
        EXPECT_EQ(std::vector<int16_t>(out.begin() + 2 * frames, out.end()), std::vector<int16_t>(6, 0))
            << r.Name;
        EXPECT_FALSE(AudioChannelIsPlaying(h)) << r.Name;
    }
}

TEST_F(Mixer, GainScalesLinearlyUpToSixteenAndTheSumClamps) {
    const std::vector<int> file = {1000, -1000, 20000, -20000, 12};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* Name;
        std::vector<float> Volumes; // set in turn before playing
        std::vector<int16_t> Left;
    } rows[] = {
        {"unity", {1}, {1000, -1000, 20000, -20000, 12}},
        {"silent", {0}, {0, 0, 0, 0, 0}},
        {"a quarter", {0.25f}, {250, -250, 5000, -5000, 3}},
        {"above unity", {1.5f}, {1500, -1500, 30000, -30000, 18}},
        {"clamped to 16 bits", {3}, {3000, -3000, 32767, -32768, 36}},
        {"at most 16 times", {20}, {16000, -16000, 32767, -32768, 192}},
        {"negative is silence", {2, -1}, {0, 0, 0, 0, 0}},
        {"NaN ignored", {2, nan}, {2000, -2000, 32767, -32768, 24}},
    };
    for (const Row& r : rows) {
        const uint32_t h = Load(Format(44100), file);
        for (float v : r.Volumes)
            AudioChannelSetVolume(h, v);
        AudioChannelPlay(h, true);
        bool sidesEqual = false;
        EXPECT_EQ(RenderLeft(5, &sidesEqual), r.Left) << r.Name;
        EXPECT_TRUE(sidesEqual) << r.Name;
    }
    // Two channels add up, and the sum is clamped, not limited.
    const uint32_t a = Load(Format(44100), file), b = Load(Format(44100), file);
    AudioChannelPlay(a, true);
    AudioChannelPlay(b, true);
    EXPECT_EQ(RenderLeft(5), (std::vector<int16_t>{2000, -2000, 32767, -32768, 24}));
}

TEST_F(Mixer, AVolumeChangedWhileSoundingGlidesOverOneUpdate) {
    const uint32_t h = Load(Format(44100), std::vector<int>(20000, 10000));
    AudioChannelPlay(h, true);
    EXPECT_EQ(RenderLeft(1024)[1023], 10000);
    AudioChannelSetVolume(h, 0.5f); // from 1 to 0.5 over the next 1024 frames
    std::vector<int16_t> s = RenderLeft(1024);
    EXPECT_EQ(s[0], 10000);
    EXPECT_EQ(s[512], 7500);
    EXPECT_EQ(s[1023], 5005);
    EXPECT_EQ(RenderLeft(1024)[0], 5000);
    AudioChannelSetVolume(h, 1); // a shorter render is a shorter update
    s = RenderLeft(100);
    EXPECT_EQ(s[50], 7500);
    EXPECT_EQ(s[99], 9950);
    EXPECT_EQ(RenderLeft(1)[0], 10000);

    AudioChannelPause(h); // a resumed channel glides on from where it was
    AudioChannelSetVolume(h, 0.5f);
    EXPECT_EQ(MeanAbs(RenderLeft(50), 0, 50), 0);
    AudioChannelPlay(h, false);
    s = RenderLeft(1024);
    EXPECT_EQ(s[0], 10000);
    EXPECT_EQ(s[512], 7500);
    AudioChannelSetVolume(h, 0.25f); // a fresh start takes its volume at once
    AudioChannelPlay(h, true);
    EXPECT_EQ(RenderLeft(1)[0], 2500);
}

TEST_F(Mixer, TheRequestedRateStepsThroughTheFileByLinearInterpolation) {
    const float kOwnRate = std::numeric_limits<float>::quiet_NaN(); // no rate set at all
    struct Row {
        const char* Name;
        int FileRate;
        float Hz;
        int16_t At1, At2, At3, At1000; // frames of a file whose frame i holds 8 * i
    } rows[] = {
        {"half speed", 44100, 22050, 4, 8, 12, 4000},
        {"double speed", 44100, 88200, 16, 32, 48, 16000},
        {"quarter speed", 22050, 11025, 2, 4, 6, 2000},
        {"11025 Hz file at 44100", 11025, 44100, 8, 16, 24, 8000},
        {"0: its own rate", 22050, 0, 4, 8, 12, 4000},
        {"negative: its own rate", 22050, -5, 4, 8, 12, 4000},
        // Steps are whole 4096ths of a frame: 2731, not 2730.67 (which would give 5333).
        {"two thirds", 44100, 29400, 5, 11, 16, 5334},
        {"48000 Hz file at its own rate", 48000, kOwnRate, 9, 17, 26, 8707}, // 4458/4096
    };
    for (const Row& r : rows) {
        const uint32_t h = Load(Format(r.FileRate), Ramp(3000, 8));
        if (!std::isnan(r.Hz)) AudioChannelSetFrequency(h, r.Hz);
        AudioChannelPlay(h, true);
        bool sidesEqual = false;
        const std::vector<int16_t> s = RenderLeft(1001, &sidesEqual);
        EXPECT_EQ(s[0], 0) << r.Name;
        EXPECT_EQ(s[1], r.At1) << r.Name;
        EXPECT_EQ(s[2], r.At2) << r.Name;
        EXPECT_EQ(s[3], r.At3) << r.Name;
        EXPECT_EQ(s[1000], r.At1000) << r.Name;
        EXPECT_TRUE(sidesEqual) << r.Name;
        AudioChannelPause(h);
    }
}

TEST_F(Mixer, LoopsGoRoundSeamlesslyAndOtherFilesStopAtTheirEnd) {
    const std::vector<int> four = {1000, 2000, 3000, 4000};
    struct Row {
        bool Loop;
        std::vector<int16_t> Left; // at half speed: read between frames, past the last one too
        bool Playing;
        std::vector<int16_t> Then; // after AudioChannelPlay without restart
    } rows[] = {
        {false, {1000, 1500, 2000, 2500, 3000, 3500, 4000, 2000, 0, 0}, false, {1000, 1500}}, // ended: anew
        {true, {1000, 1500, 2000, 2500, 3000, 3500, 4000, 2500, 1000, 1500}, true, {2000, 2500}}, // goes on
    };
    for (const Row& r : rows) {
        const uint32_t h = Load(Format(44100), four);
        AudioChannelSetLoop(h, r.Loop);
        AudioChannelSetFrequency(h, 22050);
        AudioChannelPlay(h, true);
        EXPECT_EQ(RenderLeft(10), r.Left) << r.Loop;
        EXPECT_EQ(AudioChannelIsPlaying(h), r.Playing) << r.Loop;
        AudioChannelPlay(h, false);
        EXPECT_EQ(RenderLeft(2), r.Then) << r.Loop;
        AudioChannelPause(h);
    }

    // The end is noticed with the last frame, not a render later.
    const uint32_t once = Load(Format(44100), four);
    AudioChannelSetFrequency(once, 44100);
    AudioChannelPlay(once, true);
    EXPECT_EQ(RenderLeft(4), (std::vector<int16_t>{1000, 2000, 3000, 4000}));
    EXPECT_FALSE(AudioChannelIsPlaying(once));

    // Three and a half passes of a loop, rendered in pieces that straddle its seams and the
    // mixer's updates, are the file again and again to the sample.
    std::vector<int> noise;
    uint32_t x = 12345;
    for (int i = 0; i < 1000; ++i) {
        x = x * 1103515245u + 12345u;
        noise.push_back(int((x >> 16) & 0x7FFF) - 16384);
    }
    const uint32_t loop = Load(Format(44100), noise);
    AudioChannelSetLoop(loop, true);
    AudioChannelPlay(loop, true);
    std::vector<int16_t> heard;
    for (int piece : {700, 1500, 1300}) {
        const std::vector<int16_t> s = RenderLeft(piece);
        heard.insert(heard.end(), s.begin(), s.end());
    }
    int wrong = 0;
    for (size_t k = 0; k < heard.size(); ++k)
        wrong += heard[k] != noise[k % noise.size()];
    EXPECT_EQ(wrong, 0);
}

TEST_F(Mixer, PauseKeepsThePlaceAndRestartGoesBack) {
    const uint32_t h = Load(Format(44100), Ramp(3000, 8));
    AudioChannelPause(h); // never started: harmless
    AudioChannelPlay(h, false);
    EXPECT_EQ(RenderLeft(100)[99], 792);
    AudioChannelPause(h);
    EXPECT_FALSE(AudioChannelIsPlaying(h));
    EXPECT_EQ(MeanAbs(RenderLeft(50), 0, 50), 0);
    AudioChannelPause(h); // twice is harmless
    AudioChannelPlay(h, false);
    EXPECT_TRUE(AudioChannelIsPlaying(h));
    EXPECT_EQ(RenderLeft(2), (std::vector<int16_t>{800, 808}));
    AudioChannelPlay(h, false); // already playing: goes on
    EXPECT_EQ(RenderLeft(1)[0], 816);
    AudioChannelPlay(h, true); // from the beginning, also while playing
    EXPECT_EQ(RenderLeft(2), (std::vector<int16_t>{0, 8}));
}

TEST_F(Mixer, RefusedFilesAndDeadHandlesDoNothing) {
    WavFormat bits24 = Format(22050, 1, 24), three = Format(22050, 3), adpcm = Format(22050);
    adpcm.Tag = 2;
    const std::vector<int> tone = Levels(22050, {{10, 1000}});
    struct Row {
        const char* Name;
        std::string Bytes;
    } rows[] = {
        {"empty file", ""},
        {"not RIFF", std::string(64, 'x')},
        {"empty data", WavBytes(Format(22050), {})},
        {"24-bit", WavBytes(bits24, tone)},
        {"three channels", WavBytes(three, std::vector<int>(30, 5))},
        {"ADPCM", WavBytes(adpcm, tone)},
    };
    for (const Row& r : rows)
        EXPECT_EQ(LoadBytes(r.Bytes), 0u) << r.Name;
    EXPECT_EQ(AudioStreamCreateFile(Folder.Dir + "/missing.wav"), 0u);
    EXPECT_EQ(AudioStreamCreateFile(Folder.Dir), 0u); // a folder

    const uint32_t good = Load(Format(22050), tone);
    ASSERT_EQ(good, 1u);
    for (uint32_t h : {0u, 2u, 9999u}) {
        AudioChannelSetLoop(h, true);
        AudioChannelSetFrequency(h, 44100);
        AudioChannelSetVolume(h, 1);
        AudioChannelPlay(h, true);
        AudioChannelPause(h);
        EXPECT_FALSE(AudioChannelIsPlaying(h)) << h;
    }
    EXPECT_EQ(MeanAbs(RenderLeft(441), 0, 441), 0);

    // After AudioFree the handles are dead and the loopback renders silence until AudioInit.
    AudioChannelPlay(good, true);
    AudioFree();
    EXPECT_FALSE(AudioActive());
    EXPECT_FALSE(AudioChannelIsPlaying(good));
    AudioChannelPlay(good, true);
    EXPECT_EQ(AudioStreamCreateFile(Folder.Files.back()), 0u);
    std::vector<int16_t> out(20, 7);
    EXPECT_FALSE(AudioLoopbackRender(out.data(), 10));
    EXPECT_EQ(out, std::vector<int16_t>(20, 0));
    EXPECT_TRUE(AudioInit());
    EXPECT_TRUE(AudioLoopbackRender(out.data(), 10));
}

} // namespace
