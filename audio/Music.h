// The generative music: six tracks on one bar of 2824 ms, restarting short pieces on their grid.
#pragma once

void CreateMusic();         // at the end of LoadSounds
void UpdateMusic(float dt); // at the end of UpdateAudio
void CueClick();            // the click sound on the next eighth
void CueStage();            // the stage sound on the next eighth
void FreeMusic();           // by FreeAudio: the tracks go with the sounds they play
