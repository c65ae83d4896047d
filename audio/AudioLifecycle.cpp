/*
 * Runs the audio from opening to release; a failed AudioInit leaves AudioReady false, so a later
 * LoadSounds tries again, and updates skip null entries.
 */
#include "audio/AudioLifecycle.h"

#include "audio/Music.h"
#include "audio/Sound.h"
#include "platform/Audio.h"

bool AudioReady = false;

void LoadSounds() {
    if (AudioReady) return;
    if (!AudioInit()) return; // no device: the game runs silent
    CreateSounds();
    CreateMusic();
    AudioReady = true;
}

void UpdateAudio(float dt) {
    UpdateSounds(dt);
    UpdateMusic(dt);
}

void FreeAudio() {
    AudioReady = false;
    FreeMusic();
    FreeSounds();
    AudioFree();
}
