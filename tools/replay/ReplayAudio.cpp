#include "tools/replay/ReplayAudio.h"

#include <cstdio>

#include "platform/Audio.h"
#include "platform/ScriptedPlatform.h"
#include "platform/WavWriter.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChunkFrames = 2048;
// A RIFF file counts its bytes in 32 bits; a replay longer than that keeps only what fits.
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - 36;

std::FILE* Wav = nullptr;
uint64_t FramesWritten = 0; // frames of the mix written so far: ms t is frame t * 44100 / 1000
int16_t Chunk[kChunkFrames * 2];

void WriteHeader(uint64_t frames) {
    const std::string header = WavHeader(kRate, 2, 16, static_cast<uint32_t>(frames * 4));
    std::fseek(Wav, 0, SEEK_SET);
    std::fwrite(header.data(), 1, header.size(), Wav);
    std::fseek(Wav, 0, SEEK_END);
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
        if ((FramesWritten + n) * 4 <= kMaxDataBytes) std::fwrite(Chunk, sizeof(int16_t), size_t(n) * 2, Wav);
        FramesWritten += n;
    }
}

} // namespace

bool ReplayAudioBegin(const std::string& wavPath, ScriptedPlatform& platform) {
    if (Wav || !AudioLoopbackAvailable()) return false;
    Wav = std::fopen(wavPath.c_str(), "wb");
    if (!Wav) return false;
    FramesWritten = 0;
    WriteHeader(0);
    AudioUseLoopback(kRate);
    platform.ClockListener = [](uint64_t, uint64_t to) { RenderUntil(to); };
    return true;
}

void ReplayAudioEnd() {
    if (!Wav) return;
    uint64_t frames = FramesWritten;
    if (frames * 4 > kMaxDataBytes) frames = kMaxDataBytes / 4;
    WriteHeader(frames);
    std::fclose(Wav);
    Wav = nullptr;
}
