// The platform's audio channels on the loopback device: which WAV files load, and what the
// loop, rate, volume, restart and pause calls do to the mix. Also: no device at all.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "audio/AudioLifecycle.h"
#include "audio/AudioReport.h"
#include "audio/Music.h"
#include "audio/Sound.h"
#include "base/JsonWriter.h"
#include "platform/DecodeAhead.h"
#include "platform/WavFile.h"
#include "tests/AudioTestSupport.h"

using namespace audiotest;

namespace {

class AudioChannels : public testing::Test {
protected:
    void SetUp() override {
        Dir = MakeTempDir();
        AudioUseLoopback(kOutRate);
        ASSERT_TRUE(AudioInit());
    }
    void TearDown() override {
        AudioFree();
        AudioUseLoopback(0);
        for (const std::string& f : Files)
            unlink(f.c_str());
        rmdir(Dir.c_str());
    }
    uint32_t Load(const std::string& bytes) {
        const std::string path = Dir + "/f" + std::to_string(Files.size()) + ".wav";
        WriteWholeFile(path, bytes);
        Files.push_back(path);
        return AudioStreamCreateFile(path);
    }
    std::string Dir;
    std::vector<std::string> Files;
};

TEST_F(AudioChannels, OnlyWholePcmFilesOfOneOrTwoChannelsLoad) {
    const std::vector<int> tone = Levels(22050, {{10, 1000}});
    auto wav = [&](WavFormat f, const std::vector<int>& s) { return WavBytes(f, s); };
    WavFormat f16, f8, stereo, rate0, tag2, bits24, three, huge, partial;
    f8.Bits = 8;
    stereo.Channels = 2;
    rate0.Rate = 0;
    tag2.Tag = 2; // ADPCM: not PCM, although SDL would decode it
    bits24.Bits = 24;
    three.Channels = 3;
    huge.ClaimedData = 0x7FFFFFF0; // a header that claims far more data than the file holds
    partial.Channels = 2;          // 3 samples of 16-bit stereo: one and a half frames
    std::string riffOnly = wav(f16, tone).substr(0, 12);
    std::string noData = wav(f16, {}).substr(0, 36);
    struct Row {
        const char* Name;
        std::string Bytes;
        bool Loads;
    } rows[] = {
        {"16-bit mono", wav(f16, tone), true},
        {"8-bit mono", wav(f8, std::vector<int>(220, 200)), true},
        {"16-bit stereo", wav(stereo, tone), true},
        {"empty file", "", false},
        {"not RIFF", std::string(64, 'x'), false},
        {"RIFF header only", riffOnly, false},
        {"no data chunk", noData, false},
        {"empty data", wav(f16, {}), false},
        {"rate 0", wav(rate0, tone), false},
        {"ADPCM", wav(tag2, tone), false},
        {"24-bit", wav(bits24, tone), false},
        {"three channels", wav(three, std::vector<int>(30, 5)), false},
        {"data longer than the file", wav(huge, tone), false},
        {"partial frame", wav(partial, {1, 2, 3}), false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Load(r.Bytes) != 0, r.Loads) << r.Name;
    EXPECT_EQ(AudioStreamCreateFile(Dir + "/missing.wav"), 0u);
    EXPECT_EQ(AudioStreamCreateFile(Dir), 0u); // a folder

    // Handle 0 and unknown handles are ignored by every call.
    for (uint32_t h : {0u, 9999u}) {
        AudioChannelSetLoop(h, true);
        AudioChannelSetFrequency(h, 44100);
        AudioChannelSetVolume(h, 1);
        AudioChannelPlay(h, true);
        AudioChannelPause(h);
        EXPECT_FALSE(AudioChannelIsPlaying(h));
    }
    EXPECT_EQ(MeanAbs(RenderLeft(441), 0, 441), 0);
}

TEST_F(AudioChannels, WrittenFilesReadBackSampleForSample) {
    // The extremes and the signs, in both channels of a few frames.
    const int16_t samples[] = {0, -1, 32767, -32768, 1234, -4321, 256, 255};
    const std::string path = Dir + "/written.wav";
    ASSERT_TRUE(WriteWavFile(path, 22050, 2, samples, std::size(samples)));
    Files.push_back(path);
    WavSamples wav;
    ASSERT_TRUE(ReadWavFile(path, &wav));
    EXPECT_EQ(wav.Rate, 22050);
    EXPECT_EQ(wav.Channels, 2);
    EXPECT_EQ(wav.Bits, 16);
    ASSERT_EQ(wav.Pcm.size(), sizeof samples);
    for (size_t i = 0; i < std::size(samples); ++i)
        EXPECT_EQ(WavSample16(wav, i), samples[i]) << i;
    EXPECT_FALSE(WriteWavFile(Dir + "/none/written.wav", 22050, 2, samples, std::size(samples)));
}

TEST_F(AudioChannels, EightAndSixteenBitMonoAndStereoKeepTheirLevels) {
    WavFormat f8, s16;
    f8.Bits = 8;
    f8.Channels = 2;
    f8.Rate = 11025;
    s16.Channels = 2;
    std::vector<int> s8, s16s;
    for (int i = 0; i < 1100; ++i)
        s8.insert(s8.end(), {192, 64}); // +0.5, -0.5
    for (int i = 0; i < 2205; ++i)
        s16s.insert(s16s.end(), {-12000, 6000});
    const uint32_t a = Load(WavBytes(f8, s8)), b = Load(WavBytes(s16, s16s));
    AudioChannelSetFrequency(a, 11025);
    AudioChannelPlay(a, true);
    std::vector<int16_t> both(2 * 2000);
    AudioLoopbackRender(both.data(), 2000);
    EXPECT_NEAR(both[2 * 1000], 16384, 2);
    EXPECT_NEAR(both[2 * 1000 + 1], -16384, 2);
    AudioChannelPause(a);
    AudioChannelSetFrequency(b, 22050);
    AudioChannelPlay(b, true);
    AudioLoopbackRender(both.data(), 2000);
    EXPECT_NEAR(both[2 * 1000], -12000, 2);
    EXPECT_NEAR(both[2 * 1000 + 1], 6000, 2);
}

// Zero crossings per second of the left channel, halved: the frequency heard.
double Frequency(const std::vector<int16_t>& s) {
    int crossings = 0;
    for (size_t i = 1; i < s.size(); ++i)
        crossings += (s[i - 1] < 0) != (s[i] < 0);
    return crossings / 2.0 * kOutRate / double(s.size());
}

TEST_F(AudioChannels, TheRequestedRateIsHeardWhateverTheFilesOwn) {
    std::vector<int> sine;
    for (int i = 0; i < 22050; ++i)
        sine.push_back(int(std::lround(8000 * std::sin(2 * M_PI * 441 * i / 22050.0))));
    struct Row {
        float Hz;
        double Heard;
    } rows[] = {{22050, 441}, {44100, 882}, {11025, 220.5}, {0, 441}};
    for (const Row& r : rows) {
        const uint32_t h = Load(WavBytes({}, sine));
        AudioChannelSetLoop(h, true);
        AudioChannelSetFrequency(h, r.Hz);
        AudioChannelPlay(h, true);
        EXPECT_NEAR(Frequency(RenderLeft(kOutRate)), r.Heard, 1.5) << r.Hz;
        AudioChannelPause(h);
    }
}

TEST_F(AudioChannels, VolumeLoopRestartAndPause) {
    // 100 ms: a 20 ms head at 16000 before a body at 8000.
    const std::string file = WavBytes({}, Levels(22050, {{20, 16000}, {80, 8000}}));
    const uint32_t once = Load(file), loop = Load(file);
    AudioChannelSetLoop(loop, true);
    AudioChannelSetVolume(once, 1.5f); // above unity
    AudioChannelSetFrequency(once, 22050);
    AudioChannelSetFrequency(loop, 22050);

    AudioChannelPlay(once, true);
    std::vector<int16_t> s = RenderLeft(Frame(150));
    EXPECT_NEAR(MeanAbs(s, Frame(2), Frame(18)), 24000, 3);
    EXPECT_NEAR(MeanAbs(s, Frame(30), Frame(95)), 12000, 3);
    EXPECT_EQ(MeanAbs(s, Frame(101), Frame(150)), 0); // not looped: ends
    EXPECT_FALSE(AudioChannelIsPlaying(once));

    AudioChannelPlay(loop, true);
    s = RenderLeft(Frame(250));
    const std::vector<size_t> heads = Heads(s); // found to the 1 ms window
    ASSERT_EQ(heads.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(double(heads[i]), double(Frame(100 * i)), double(Frame(1)));
    EXPECT_TRUE(AudioChannelIsPlaying(loop));
    AudioChannelPlay(loop, true); // 50 ms into a pass: back to the head at once
    s = RenderLeft(Frame(10));
    EXPECT_NEAR(MeanAbs(s, Frame(1), Frame(9)), 16000, 3);
    AudioChannelPause(loop);
    EXPECT_FALSE(AudioChannelIsPlaying(loop));
    EXPECT_EQ(MeanAbs(RenderLeft(Frame(20)), Frame(1), Frame(20)), 0);
    AudioChannelPause(loop);       // twice is harmless
    AudioChannelPlay(loop, false); // resumes 10 ms into the head, where it was paused
    s = RenderLeft(Frame(20));
    EXPECT_NEAR(MeanAbs(s, Frame(1), Frame(9)), 16000, 3);
    EXPECT_NEAR(MeanAbs(s, Frame(11), Frame(19)), 8000, 3);
}

// Without any audio device the game runs silent: nothing is created, every audio call does
// nothing, and nothing is printed. Run in a fresh process, since the audio library reads its
// backend choice once.
TEST(AudioWithoutDevice, RunsSilentAndQuiet) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "none", 1);
            LoadSounds();
            uint8_t state = 2;
            LinkSound(SndWind, &state);
            PlaySound(SndStart);
            StopSound(SndThunder1);
            CueClick();
            CueStage();
            for (int i = 0; i < 200; ++i)
                UpdateAudio(25);
            JsonWriter w;
            w.BeginObject();
            WriteAudioReport(w);
            w.EndObject();
            bool anySound = false;
            for (TSound* s : Sounds)
                anySound = anySound || s;
            FreeAudio();
            std::exit(!AudioReady && !anySound && w.Text() == "{\"Sounds\":[],\"Music\":[]}" ? 0 : 1);
        },
        testing::ExitedWithCode(0), "^$");
}

// The default device, whatever this machine has: opening it prints nothing.
TEST(AudioWithoutDevice, OpeningTheDefaultDevicePrintsNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            unsetenv("ALSOFT_DRIVERS");
            AudioInit();
            AudioFree();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^$");
}

} // namespace
