// Headless audio for the replay driver: the game's sound rendered through OpenAL Soft's loopback
// device, exactly the audio of each simulated millisecond, written as one 44100 Hz stereo WAV.
#pragma once

#include <string>

class ScriptedPlatform;

// Called before the game starts; makes LoadSounds open the loopback device and hooks the
// platform's clock. False, with the reason in why, when the file cannot be written or the
// loopback device is not available. A write that fails later stops the run (lost output).
bool ReplayAudioBegin(const std::string& wavPath, ScriptedPlatform& platform, std::string* why);
// Called after the game has stopped: completes the WAV. False when the file could not be
// written, with the reason in why unless the run was already stopped for it.
bool ReplayAudioEnd(std::string* why);
