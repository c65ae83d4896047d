// The sound files the content generator writes: each parses as 16-bit PCM at the rate the game
// plays it at, the music pieces last exactly one bar, loops run on from their last sample into
// their first without a jump, events start and end at silence, and nothing clips, neither alone
// nor when the music's pieces sound together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/DecodeAhead.h"
#include "platform/WavFile.h"

namespace {

const std::string kSound = std::string(VELMO_RUNTIME_DIR) + "/sound/";
constexpr std::size_t kBarFrames = 124538; // round(2.824 s × 44100 Hz)
constexpr int kCeiling = 29204;            // -1 dBFS of 16-bit full scale
constexpr int kSilence = 40;               // about -58 dBFS: inaudible as a step

struct Wav {
    int Rate = 0;
    int Channels = 0;
    std::vector<std::vector<int>> Samples; // per channel
    std::size_t Frames() const { return Samples.empty() ? 0 : Samples[0].size(); }
};

// Read as the game reads it; only 16-bit PCM is accepted. False with a reason on failure.
bool ReadWav(const std::string& path, Wav& wav, std::string& why) {
    WavSamples file;
    if (!ReadWavFile(path, &file)) {
        why = "not a WAV file the game plays";
        return false;
    }
    if (file.Bits != 16) {
        why = "not 16-bit PCM";
        return false;
    }
    wav.Rate = file.Rate;
    wav.Channels = file.Channels;
    const std::size_t frames = file.Pcm.size() / std::size_t(2 * wav.Channels);
    wav.Samples.assign(std::size_t(wav.Channels), std::vector<int>(frames));
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < wav.Channels; ++c)
            wav.Samples[std::size_t(c)][i] =
                WavSample16(file, i * std::size_t(wav.Channels) + std::size_t(c));
    return true;
}

enum class Kind { Bar, Loop, Event };

struct Case {
    const char* File; // below sound/
    int Rate;         // Hz
    Kind What;
};

const Case kCases[] = {
    {"music/beat1.wav", 44100, Kind::Bar},
    {"music/beat2.wav", 44100, Kind::Bar},
    {"music/piano1.wav", 44100, Kind::Bar},
    {"music/piano2.wav", 44100, Kind::Bar},
    {"music/guitar1.wav", 44100, Kind::Bar},
    {"music/guitar2.wav", 44100, Kind::Bar},
    {"music/guitar_start.wav", 44100, Kind::Event},
    {"music/click.wav", 44100, Kind::Event},
    {"music/stage.wav", 44100, Kind::Event},
    {"gearwheel.wav", 22050, Kind::Loop},
    {"light.wav", 22050, Kind::Loop},
    {"rain.wav", 22050, Kind::Loop},
    {"stones.wav", 22050, Kind::Event},
    {"storm.wav", 22050, Kind::Loop},
    {"thunder1.wav", 22050, Kind::Event},
    {"thunder2.wav", 22050, Kind::Event},
    {"tree.wav", 22050, Kind::Event},
    {"water.wav", 22050, Kind::Loop},
    {"wind.wav", 22050, Kind::Loop},
    {"lantern.wav", 22050, Kind::Loop},
    {"engine.wav", 22050, Kind::Loop},
    {"lever.wav", 22050, Kind::Event},
    {"pit.wav", 22050, Kind::Event},
    {"start.wav", 22050, Kind::Event},
};

TEST(SoundsContent, EveryFileParsesAtItsRateAndJoinsCleanly) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.File);
        Wav wav;
        std::string why;
        ASSERT_TRUE(ReadWav(kSound + c.File, wav, why)) << why;
        EXPECT_EQ(wav.Rate, c.Rate);
        if (c.What == Kind::Bar) {
            EXPECT_EQ(wav.Frames(), kBarFrames);
        }
        for (const std::vector<int>& ch : wav.Samples) {
            int peak = 0;
            double steps = 0.0;
            for (std::size_t i = 0; i < ch.size(); ++i) {
                peak = std::max(peak, std::abs(ch[i]));
                if (i > 0) steps += double(ch[i] - ch[i - 1]) * (ch[i] - ch[i - 1]);
            }
            EXPECT_LE(peak, kCeiling);
            EXPECT_GT(peak, kCeiling / 20) << "practically silent";
            const int first = ch.front(), last = ch.back();
            if (c.What == Kind::Loop) {
                // Played on a loop, the last sample is followed by the first: that step must
                // look like any other step of the sound.
                const double typical = std::sqrt(steps / double(ch.size() - 1));
                EXPECT_LE(std::abs(last - first), 4.0 * typical + 1.0);
            } else {
                // Restarted or stopped at any time: no step at either end.
                EXPECT_LE(std::abs(first), kSilence);
                EXPECT_LE(std::abs(last), kSilence);
            }
        }
    }
}

// Beat, piano and guitar start together on every bar and a click may fall on any eighth: no
// choice of pieces may clip.
TEST(SoundsContent, MusicPiecesTogetherStayBelowTheCeiling) {
    auto load = [](const std::string& file) {
        Wav wav;
        std::string why;
        EXPECT_TRUE(ReadWav(kSound + "music/" + file, wav, why)) << file << ": " << why;
        return wav;
    };
    const Wav beats[2] = {load("beat1.wav"), load("beat2.wav")};
    const Wav pianos[2] = {load("piano1.wav"), load("piano2.wav")};
    const Wav guitars[2] = {load("guitar1.wav"), load("guitar2.wav")};
    const Wav click = load("click.wav");
    ASSERT_FALSE(click.Samples.empty());
    for (const Wav* w : {&beats[0], &beats[1], &pianos[0], &pianos[1], &guitars[0], &guitars[1]})
        ASSERT_EQ(w->Frames(), kBarFrames);

    int loudest = 0;
    for (const Wav& beat : beats)
        for (const Wav& piano : pianos)
            for (const Wav& guitar : guitars)
                for (int c = 0; c < 2; ++c) {
                    auto at = [&](const Wav& w, std::size_t i) {
                        return w.Samples[std::size_t(std::min(c, w.Channels - 1))][i];
                    };
                    std::vector<int> sum(kBarFrames);
                    for (std::size_t i = 0; i < kBarFrames; ++i)
                        sum[i] = at(beat, i) + at(piano, i) + at(guitar, i);
                    for (int eighth = 0; eighth < 8; ++eighth) {
                        const std::size_t start = std::size_t(eighth) * kBarFrames / 8;
                        for (std::size_t i = 0; i < click.Frames() && start + i < kBarFrames; ++i)
                            loudest = std::max(loudest, std::abs(sum[start + i] + at(click, i)));
                    }
                    for (int s : sum)
                        loudest = std::max(loudest, std::abs(s));
                }
    EXPECT_LE(loudest, kCeiling);
}

} // namespace
