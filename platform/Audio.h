// Sound output behind a small stream-shaped interface, with two backends chosen at build time:
// OpenAL Soft (Audio.cpp, the Linux build) and our own mixer playing through SDL's audio device
// (AudioMixer.cpp, for builds without OpenAL Soft), which mixes as the first is set up to. A
// channel is one WAV file loaded whole into a buffer with its own source; the game addresses it
// by a handle, and the handle 0 (a file that could not be loaded, or no audio at all) is accepted
// and ignored by every call, so a missing sound is simply silent. Nothing here prints anything.
#pragma once

#include <cstdint>
#include <string>

// Makes the next AudioInit open a loopback device at this rate (stereo) instead of the default
// device: the mix is then rendered only on request by AudioLoopbackRender. 0 goes back to the
// default device.
void AudioUseLoopback(int rate);
// True when the loopback device can be opened at all (OpenAL Soft offers it; the mixer always).
bool AudioLoopbackAvailable();

// Opens the device and makes its context current; false (and no audio) when there is none.
bool AudioInit();
bool AudioActive(); // a device is open

// Loads a WAV file (8- or 16-bit PCM, mono or stereo, any rate above 0) into a channel, paused
// at its beginning. 0 when there is no device or the file cannot be opened or decoded.
uint32_t AudioStreamCreateFile(const std::string& path);
void AudioChannelSetLoop(uint32_t handle, bool loop);
// Plays the file at this sample rate in Hz whatever its own rate (0 or less: its own rate).
void AudioChannelSetFrequency(uint32_t handle, float hz);
// Linear gain; may exceed 1, and below 0 is silence (NaN is ignored).
void AudioChannelSetVolume(uint32_t handle, float volume);
// restart: from the beginning, also while playing; otherwise a paused channel resumes.
void AudioChannelPlay(uint32_t handle, bool restart);
void AudioChannelPause(uint32_t handle); // harmless on a paused or never-started channel
bool AudioChannelIsPlaying(uint32_t handle);
// Releases every channel, the context and the device; handles given out before are dead.
void AudioFree();

// Renders the next frames of the loopback mix as interleaved 16-bit stereo; without a loopback
// device it writes silence and returns false.
bool AudioLoopbackRender(int16_t* out, int frames);
