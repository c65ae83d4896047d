#include "tools/gen/sounds/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace gen::snd {
namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v & 0xff));
    out.push_back(uint8_t((v >> 8) & 0xff));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

int16_t ToPcm(float x) {
    const float c = std::clamp(x, -1.0f, 1.0f);
    return int16_t(std::lrint(c * 32767.0f));
}

bool Write(const std::string& path, int rate, int channels, const Mono* ch[2], size_t frames) {
    const uint32_t dataBytes = uint32_t(frames * size_t(channels) * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, uint32_t(channels));
    Put32(out, uint32_t(rate));
    Put32(out, uint32_t(rate * channels * 2)); // bytes per second
    Put16(out, uint32_t(channels * 2));        // bytes per frame
    Put16(out, 16);                            // bits per sample
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            Put16(out, uint16_t(ToPcm((*ch[c])[i])));

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool wrote = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && wrote;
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
