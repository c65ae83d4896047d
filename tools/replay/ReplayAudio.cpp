#include "tools/replay/ReplayAudio.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Audio.h"
#include "platform/ScriptedPlatform.h"
#include "platform/WavWriter.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChunkFrames = 2048;
// A RIFF file counts its bytes in 32 bits; a replay longer than that keeps only what fits.
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - 36;

std::FILE* Wav = nullptr;
std::string WavPath;
bool Seekable = false; // a pipe takes the stream as it comes, without the sizes filled in
std::string Failure;   // the first write that failed; nothing is written after it
bool Told = false;     // Failure was reported by stopping the run
ScriptedPlatform* Replay = nullptr;
uint64_t FramesWritten = 0; // frames of the mix written so far: ms t is frame t * 44100 / 1000
int16_t Chunk[kChunkFrames * 2];

void Lost() {
    if (!Failure.empty()) return;
    Failure = "cannot write " + WavPath + ": " + std::strerror(errno ? errno : EIO);
    if (Replay) Replay->Stop(kReplayExitLostOutput, Failure);
    Told = Replay != nullptr;
}

void WriteHeader(uint64_t frames) {
    const std::string header = WavHeader(kRate, 2, 16, static_cast<uint32_t>(frames * 4));
    if (std::fwrite(header.data(), 1, header.size(), Wav) != header.size()) Lost();
}

// Renders the mix up to simulated ms `to`. Before the game has opened its audio (and after it
// has closed it) the loopback render gives silence, so the file stays on the clock's timeline.
void RenderUntil(uint64_t to) {
    if (!Wav) return;
    const uint64_t target = to * kRate / 1000;
    while (FramesWritten < target) {
        const uint64_t left = target - FramesWritten;
        const int n = left < kChunkFrames ? static_cast<int>(left) : kChunkFrames;
        AudioLoopbackRender(Chunk, n);
        const size_t samples = size_t(n) * 2;
        if (Failure.empty() && (FramesWritten + n) * 4 <= kMaxDataBytes &&
            std::fwrite(Chunk, sizeof(int16_t), samples, Wav) != samples)
            Lost();
        FramesWritten += n;
    }
}

} // namespace

bool ReplayAudioBegin(const std::string& wavPath, ScriptedPlatform& platform, std::string* why) {
    if (Wav) return false;
    if (!AudioLoopbackAvailable()) {
        *why = "cannot write " + wavPath + ": this build renders no sound offline";
        return false;
    }
    Wav = std::fopen(wavPath.c_str(), "wb");
    if (!Wav) {
        *why = "cannot write " + wavPath + ": " + std::strerror(errno);
        return false;
    }
    WavPath = wavPath;
    Seekable = std::fseek(Wav, 0, SEEK_SET) == 0;
    Replay = &platform;
    FramesWritten = 0;
    WriteHeader(0);
    AudioUseLoopback(kRate);
    platform.ClockListener = [](uint64_t, uint64_t to) { RenderUntil(to); };
    return true;
}

bool ReplayAudioEnd(std::string* why) {
    if (!Wav) return true;
    Replay = nullptr; // the run is over: the failure is reported here
    uint64_t frames = FramesWritten;
    if (frames * 4 > kMaxDataBytes) frames = kMaxDataBytes / 4;
    if (Seekable && Failure.empty()) {
        if (std::fseek(Wav, 0, SEEK_SET) != 0) Lost();
        if (Failure.empty()) WriteHeader(frames);
    }
    if (std::fclose(Wav) != 0) Lost();
    Wav = nullptr;
    if (!Told) *why = Failure;
    return Failure.empty();
}
