// Writing WAV files: the one writer behind the content generator's sounds, the replay driver's
// rendered mix and the tests' sound files. Plain RIFF/WAVE, little-endian: one 16-byte "fmt "
// chunk, then the "data" chunk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t kWavHeaderBytes = 44; // up to the first sample

// The header of a file whose data chunk holds dataBytes of samples of the given format. tag 1 is
// PCM (the tests write others on purpose).
std::string WavHeader(int rate, int channels, int bits, uint32_t dataBytes, uint16_t tag = 1);

// Interleaved 16-bit samples (count of them, whole frames) as a PCM file; false when the file
// cannot be written.
bool WriteWavFile(const std::string& path, int rate, int channels, const int16_t* samples, size_t count);
