// Reading the game's WAV files, and the sample conversion of the rendered mix, shared by both
// sound backends (OpenAL, and the software mixer the Windows build plays through SDL): the same
// checks, the same size limit, the same samples.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Audio.h"

// The game's sound files are a few seconds long; anything far larger is not one of them.
constexpr size_t kMaxWavBytes = 64u << 20;

// Reads and decodes a WAV file as AudioStreamCreateFile loads it; false, and out empty, when the
// file cannot be read, is larger than kMaxWavBytes or AudioDecodeWav refuses it. A file named
// to the start-up's decoding (platform/DecodeAhead.h) is handed over from there.
bool ReadWavFile(const std::string& path, WavSamples* out);
// The same, always from the file itself (what the decoding ahead runs).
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
