// Shared by the audio tests: tiny WAV files written on the spot, the game's sound folder filled
// with such files, and the mix rendered through the loopback device and measured.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "audio/AudioLifecycle.h"
#include "audio/Sound.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/WavWriter.h"
#include "shell/Options.h"
#include "tests/TestSupport.h"

namespace audiotest {

constexpr int kOutRate = 44100;

struct WavFormat {
    int Rate = 22050;
    int Channels = 1;
    int Bits = 16;
    uint16_t Tag = 1;         // 1: PCM
    int64_t ClaimedData = -1; // the data chunk's size field; -1: the true size
};

// A RIFF/WAVE file; samples are interleaved, 8-bit ones given as 0..255, all others written as
// 16-bit ones whatever the format claims.
inline std::string WavBytes(const WavFormat& f, const std::vector<int>& samples) {
    std::string data;
    for (int s : samples) {
        data += char(s & 0xFF);
        if (f.Bits != 8) data += char((s >> 8) & 0xFF);
    }
    const uint32_t claimed = f.ClaimedData < 0 ? uint32_t(data.size()) : uint32_t(f.ClaimedData);
    return WavHeader(f.Rate, f.Channels, f.Bits, claimed, f.Tag) + data;
}

// ms of a level, then ms of another, at a rate: the "head" of a file shows where it starts.
inline std::vector<int> Levels(int rate, std::initializer_list<std::pair<int, int>> parts) {
    std::vector<int> s;
    for (const auto& [ms, level] : parts)
        s.insert(s.end(), size_t(rate) * ms / 1000, level);
    return s;
}

// The left channel of the next frames of the mix (right checked equal: the game's files are
// mono, heard in the middle).
inline std::vector<int16_t> RenderLeft(int frames, bool* sidesEqual = nullptr) {
    std::vector<int16_t> both(size_t(frames) * 2), left(frames);
    AudioLoopbackRender(both.data(), frames);
    bool equal = true;
    for (int i = 0; i < frames; ++i) {
        left[i] = both[2 * i];
        equal = equal && both[2 * i] == both[2 * i + 1];
    }
    if (sidesEqual) *sidesEqual = equal;
    return left;
}

inline double MeanAbs(const std::vector<int16_t>& s, size_t from, size_t to) {
    if (to > s.size()) to = s.size();
    if (from >= to) return 0;
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += std::fabs(double(s[i]));
    return sum / double(to - from);
}

inline size_t Frame(double ms) { return size_t(std::floor(ms * kOutRate / 1000.0)); }

// Where a file's louder head begins: the first frames of 1 ms windows whose level jumps to at
// least 1.4 times the window before (or out of silence). Jumps closer than 15 ms are one start.
inline std::vector<size_t> Heads(const std::vector<int16_t>& s) {
    const size_t w = 44;
    std::vector<size_t> out;
    double previous = 0;
    for (size_t at = 0; at + w <= s.size(); at += w) {
        const double level = MeanAbs(s, at, at + w);
        const bool jump = previous < 10 ? level > 30 : level > 1.4 * previous;
        if (jump && (out.empty() || at - out.back() > Frame(15))) out.push_back(at);
        previous = level;
    }
    return out;
}

// The game's sound folder in a fresh temporary folder, filled with small files: music pieces
// are 20 ms bursts whose levels are powers of two (32 << index), so the sum of the mix tells
// which pieces started together; loops are 500 ms with a 20 ms head at 16000 and a body at 8000;
// the other effects are 200 ms at 16000. The current folder is moved there while it lives, and
// the game's audio opens on the loopback device with the given volumes.
class SoundFolder {
public:
    static constexpr int kHead = 16000, kBody = 8000;
    static constexpr int kLoopMs = 500;

    SoundFolder(int soundVolume, int musicVolume) {
        char here[4096];
        Previous = getcwd(here, sizeof here) ? here : ".";
        Dir = MakeTempDir();
        mkdir((Dir + "/sound").c_str(), 0755);
        mkdir((Dir + "/sound/music").c_str(), 0755);
        for (int id = 0; id < kSoundCount; ++id) {
            const std::string path = Dir + "/" + Path(id);
            if (id <= SndStage) {
                WavFormat f;
                f.Rate = 44100;
                WriteWholeFile(path, WavBytes(f, Levels(44100, {{20, 32 << id}, {30, 0}})));
            } else if (IsLoop(id)) {
                WriteWholeFile(path, WavBytes({}, Levels(22050, {{20, kHead}, {kLoopMs - 20, kBody}})));
            } else {
                WriteWholeFile(path, WavBytes({}, Levels(22050, {{200, kHead}})));
            }
        }
        chdir(Dir.c_str());
        SavedSound = SoundVolume;
        SavedMusic = MusicVolume;
        SoundVolume = soundVolume;
        MusicVolume = musicVolume;
        AudioUseLoopback(kOutRate);
        LoadSounds();
    }
    ~SoundFolder() {
        FreeAudio();
        AudioUseLoopback(0);
        SoundVolume = SavedSound;
        MusicVolume = SavedMusic;
        chdir(Previous.c_str());
        for (int id = 0; id < kSoundCount; ++id)
            unlink((Dir + "/" + Path(id)).c_str());
        rmdir((Dir + "/sound/music").c_str());
        rmdir((Dir + "/sound").c_str());
        rmdir(Dir.c_str());
    }

    // Runs game steps of 25 ms, each followed by the audio of its 25 ms; appends the left
    // channel to Out and the first frame of each step to StepStart.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            UpdateAudio(25.0f);
            StepStart.push_back(Out.size());
            const size_t frames = Frame(Ms + 25) - Frame(Ms);
            const std::vector<int16_t> chunk = RenderLeft(int(frames));
            Out.insert(Out.end(), chunk.begin(), chunk.end());
            Ms += 25;
        }
    }

    static bool IsLoop(int id) {
        for (int loop : {SndGearwheel, SndLight, SndRain, SndStorm, SndWater, SndWind, SndLantern, SndEngine})
            if (id == loop) return true;
        return false;
    }
    static std::string Path(int id) {
        return std::string(id <= SndStage ? "sound/music/" : "sound/") + SoundNames[id] + ".wav";
    }

    std::vector<int16_t> Out;
    std::vector<size_t> StepStart;
    double Ms = 0;

private:
    std::string Previous, Dir;
    int SavedSound = 0, SavedMusic = 0;
};

} // namespace audiotest
