// The audio's lifecycle: the device, the sound table and the music made at start-up loading,
// stepped every game step, released at exit. It calls both the table (audio/Sound.h) and the
// music (audio/Music.h), so neither needs to call the other.
#pragma once

// True once LoadSounds has completed; cleared by FreeAudio.
extern bool AudioReady;

// Opens the device, fills Sounds and makes the music's tracks; without a device nothing is made
// and the game runs silent. Does nothing once AudioReady.
void LoadSounds();
// The first part of every game step: every sound's link and fade, then the music.
void UpdateAudio(float dt);
// The tracks, the sounds, then the device: the channels die with the device, so the entries and
// tracks that name them go too.
void FreeAudio();
