// A second of play through platform/Audio.h on the loopback device, for comparing the sound
// backends: velmo-mixer-tests plays it on the mixer, velmo-mixer-reference on OpenAL Soft.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes the scenario's WAV files into dir, plays them at 44100 Hz in steps of 25 ms (volumes
// fading every step, pauses, resumes, restarts, rates of their own and asked for) and returns
// the mix as interleaved 16-bit stereo; empty when the audio does not open.
std::vector<int16_t> PlayScenario(const std::string& dir);
