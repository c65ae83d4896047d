// Reading the game's WAV files, and the sample conversion of the rendered mix, shared by both
// sound backends (OpenAL, and the software mixer the Windows build plays through SDL): the same
// checks, the same size limit, the same samples.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The game's sound files are a few seconds long; anything far larger is not one of them.
constexpr size_t kMaxWavBytes = 64u << 20;

// The samples of a WAV file as AudioStreamCreateFile loads them.
struct WavSamples {
    int Rate = 0;             // Hz, above 0
    int Channels = 0;         // 1 or 2
    int Bits = 0;             // 8 (unsigned) or 16 (signed, little-endian)
    std::vector<uint8_t> Pcm; // interleaved whole frames, not empty
};
// Decodes a WAV file's bytes with the same checks as AudioStreamCreateFile, without a device (for
// tools and fuzzing). False, and out empty, for anything AudioStreamCreateFile would refuse.
bool AudioDecodeWav(const std::string& bytes, WavSamples* out);
// Reads and decodes a WAV file as AudioStreamCreateFile loads it, from the file itself; false, and
// out empty, when the file cannot be read, is larger than kMaxWavBytes or AudioDecodeWav refuses
// it. Loaders go through ReadWavFile (platform/DecodeAhead.h), which asks the start-up's decoding
// first.
bool DecodeWavFile(const std::string& path, WavSamples* out);

// Sample i of the interleaved samples of a 16-bit file.
inline int16_t WavSample16(const WavSamples& wav, size_t i) {
    return static_cast<int16_t>(wav.Pcm[2 * i] | wav.Pcm[2 * i + 1] << 8);
}

// One value of a float mix on the scale of 16-bit samples / 32768, as a 16-bit sample: rounded to
// nearest, clamped, not-a-number as silence.
inline int16_t MixToPcm16(float v) {
    float s = std::nearbyint(v * 32768.0f);
    if (!(s == s)) s = 0;
    return static_cast<int16_t>(s > 32767.0f ? 32767.0f : (s < -32768.0f ? -32768.0f : s));
}
