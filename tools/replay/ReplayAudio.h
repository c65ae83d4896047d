// Headless audio for the replay driver: the game's sound rendered through OpenAL Soft's loopback
// device, exactly the audio of each simulated millisecond, written as one 44100 Hz stereo WAV.
#pragma once

#include <string>

class ScriptedPlatform;

// Called before the game starts; makes LoadSounds open the loopback device and hooks the
// platform's clock. False when the loopback device is not available.
bool ReplayAudioBegin(const std::string& wavPath, ScriptedPlatform& platform);
// Called after the game has stopped: writes the WAV.
void ReplayAudioEnd();
