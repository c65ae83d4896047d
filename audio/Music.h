// The generative music: six tracks on one bar of 2824 ms, restarting short pieces on their grid.
#pragma once

class TSoundPatterns;

// The six tracks in the order they are updated and listed in state lines, with their names.
struct TMusicTrack {
    const char* Name;       // "beat", "piano", …: the name in state lines
    TSoundPatterns** Track; // the global holding the track (MusicBeat, …)
};
constexpr int kMusicTracks = 6;
extern const TMusicTrack MusicTracks[kMusicTracks];

void CreateMusic();         // at the end of LoadSounds
void UpdateMusic(float dt); // at the end of UpdateAudio
void CueClick();            // the click sound on the next eighth
void CueStage();            // the stage sound on the next eighth
void FreeMusic();           // by FreeAudio, before the sounds: the tracks go with them
