// The generator's sounds as 16-bit PCM files, mono or interleaved stereo, through the platform's
// WAV writer.
#pragma once

#include <string>

#include "tools/gen/sounds/Dsp.h"

namespace gen::snd {

// Samples are clamped to -1 … 1 and rounded to the nearest 16-bit step. False if the file
// could not be written.
bool WriteWav(const std::string& path, int rate, const Mono& samples);
bool WriteWav(const std::string& path, int rate, const Stereo& samples);

} // namespace gen::snd
