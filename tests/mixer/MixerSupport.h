// Shared by the mixer's tests: fresh folders of WAV files, the mixer on its loopback device as a
// test fixture, and the mix rendered frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "tests/AudioTestSupport.h"

namespace mixertest {

using namespace audiotest;

inline std::string FreshFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/velmo-mixer-XXXXXX";
    if (!mkdtemp(&pattern[0])) std::abort();
    return pattern;
}

// The next frames of the mix, interleaved left and right.
inline std::vector<int16_t> Render(int frames) {
    std::vector<int16_t> both(size_t(frames) * 2);
    AudioLoopbackRender(both.data(), frames);
    return both;
}

inline std::vector<int> Ramp(int frames, int by) {
    std::vector<int> s;
    for (int i = 0; i < frames; ++i)
        s.push_back(by * i);
    return s;
}

// A fresh folder under the temporary folder, removed with the files written into it.
class WavFolder {
public:
    WavFolder() : Dir(FreshFolder()) {}
    ~WavFolder() {
        for (const std::string& f : Files)
            unlink(f.c_str());
        rmdir(Dir.c_str());
    }
    WavFolder(const WavFolder&) = delete;
    WavFolder& operator=(const WavFolder&) = delete;
    std::string Write(const std::string& bytes) {
        Files.push_back(Dir + "/f" + std::to_string(Files.size()) + ".wav");
        WriteWholeFile(Files.back(), bytes);
        return Files.back();
    }

    const std::string Dir;
    std::vector<std::string> Files;
};

// The mixer on its loopback device at 44100 Hz.
class Mixer : public testing::Test {
protected:
    void SetUp() override {
        AudioUseLoopback(kOutRate);
        ASSERT_TRUE(AudioInit());
    }
    void TearDown() override {
        AudioFree();
        AudioUseLoopback(0);
    }
    uint32_t LoadBytes(const std::string& bytes) { return AudioStreamCreateFile(Folder.Write(bytes)); }
    uint32_t Load(const WavFormat& f, const std::vector<int>& samples) {
        return LoadBytes(WavBytes(f, samples));
    }

    WavFolder Folder;
};

inline WavFormat Format(int rate, int channels = 1, int bits = 16) {
    WavFormat f;
    f.Rate = rate;
    f.Channels = channels;
    f.Bits = bits;
    return f;
}

} // namespace mixertest
