// Reading the game's WAV files, shared by both sound backends (OpenAL, and the software mixer
// the Windows build plays through SDL): the same checks, the same size limit, the same samples.
#pragma once

#include <cstddef>
#include <string>

#include "platform/Audio.h"

// The game's sound files are a few seconds long; anything far larger is not one of them.
constexpr size_t kMaxWavBytes = 64u << 20;

// Reads and decodes a WAV file as AudioStreamCreateFile loads it; false, and out empty, when the
// file cannot be read, is larger than kMaxWavBytes or AudioDecodeWav refuses it.
bool ReadWavFile(const std::string& path, WavSamples* out);
