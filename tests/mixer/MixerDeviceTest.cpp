// The software mixer on a real device: SDL's dummy driver opened and a missing driver missed, and
// a second of play compared with the OpenAL backend's rendering of the same scenario.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/mixer/MixerSupport.h"
#include "tests/mixer/Scenario.h"

using namespace mixertest;

namespace {

// SDL's default output: the dummy driver opens and pulls the mix on its own thread (a short
// file plays to its end), a driver that is not there gives no audio. The number of failures.
int PlayOnTheDefaultDevice() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    WavFolder folder;
    const std::string path = folder.Write(WavBytes(Format(44100), Levels(44100, {{20, 5000}})));
    int failed = 0;
    failed += !AudioInit() || !AudioActive();
    const uint32_t h = AudioStreamCreateFile(path);
    failed += h == 0;
    AudioChannelPlay(h, true);
    failed += !AudioChannelIsPlaying(h);
    for (int i = 0; i < 300 && AudioChannelIsPlaying(h); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    failed += AudioChannelIsPlaying(h);
    std::vector<int16_t> out(8, 7);
    failed += AudioLoopbackRender(out.data(), 4); // a device is not the loopback
    AudioFree();
    // Had AudioFree left SDL's audio running, the dummy driver would open again here.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    failed += AudioInit() || AudioActive();
    failed += AudioStreamCreateFile(path) != 0;
    AudioFree();
    return failed;
}

// In a fresh process, so that SDL starts from nothing; neither case prints anything.
TEST(MixerDevice, PlaysThroughSdlOrRunsSilentAndQuiet) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(PlayOnTheDefaultDevice()), testing::ExitedWithCode(0), "^$");
}

// The same second of play on both backends: OpenAL Soft's rendering, made by
// velmo-mixer-reference in its own process, and the mixer's agree to a sample value or two
// (single-precision sums in another order).
TEST(MixerAgainstOpenAl, TheScenarioSoundsTheSame) {
#ifndef VELMO_MIXER_REFERENCE
    GTEST_SKIP() << "built without the OpenAL backend";
#else
    WavFolder folder;
    const std::string raw = folder.Dir + "/openal.raw";
    const std::string command =
        std::string("'") + VELMO_MIXER_REFERENCE + "' '" + folder.Dir + "' '" + raw + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(raw, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    unlink(raw.c_str());
    const std::vector<int16_t> mixer = PlayScenario(folder.Dir);
    ASSERT_EQ(bytes.size(), mixer.size() * sizeof(int16_t));
    std::vector<int16_t> openal(mixer.size());
    std::memcpy(openal.data(), bytes.data(), bytes.size());

    int worst = 0;
    size_t differing = 0;
    double loudness = 0;
    for (size_t i = 0; i < mixer.size(); ++i) {
        const int d = std::abs(int(mixer[i]) - int(openal[i]));
        worst = std::max(worst, d);
        differing += d != 0;
        loudness += std::abs(int(openal[i]));
    }
    loudness /= double(mixer.size());
    EXPECT_GT(loudness, 1000); // something was heard
    EXPECT_LE(worst, 2) << differing << " of " << mixer.size() << " samples differ";
    RecordProperty("worst", worst);
    RecordProperty("differing", int(differing));
#endif
}

} // namespace
