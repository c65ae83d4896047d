/*
 * Turns float buffers into interleaved 16-bit samples for the platform's writer; both overloads
 * share one path that takes an array of channel pointers.
 */
#include "tools/gen/sounds/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/WavWriter.h"

namespace gen::snd {
namespace {

int16_t ToPcm(float x) {
    const float c = std::clamp(x, -1.0f, 1.0f);
    // The scale is 32767 on both sides, so -1 becomes -32767 and 1 becomes 32767, both within
    // int16_t.
    return int16_t(std::lrint(c * 32767.0f));
}

// Only the first `channels` entries of ch are read, so mono may leave the second null.
bool Write(const std::string& path, int rate, int channels, const Mono* ch[2], size_t frames) {
    std::vector<int16_t> pcm;
    pcm.reserve(frames * size_t(channels));
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            pcm.push_back(ToPcm((*ch[c])[i]));
    return WriteWavFile(path, rate, channels, pcm.data(), pcm.size());
}

} // namespace

bool WriteWav(const std::string& path, int rate, const Mono& samples) {
    const Mono* ch[2] = {&samples, nullptr};
    return Write(path, rate, 1, ch, samples.size());
}

bool WriteWav(const std::string& path, int rate, const Stereo& samples) {
    const Mono* ch[2] = {&samples.L, &samples.R};
    return Write(path, rate, 2, ch, samples.Frames());
}

} // namespace gen::snd
