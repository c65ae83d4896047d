// Placeholder so the core links until the sound table and music land; the helper that owns
// audio/ deletes this file.
#include "audio/Music.h"
#include "audio/Sound.h"

TSound* Sounds[kSoundCount] = {};
bool AudioReady = false;

TSound::TSound(const std::string&, float, bool) {}
void TSound::Play() {}
void TSound::Stop() {}
void TSound::LinkState(const uint8_t*) {}
void TSound::Update(float) {}
void LoadSounds() {}
void UpdateAudio(float) {}
void FreeAudio() {}
void PlaySound(int) {}
void StopSound(int) {}
void LinkSound(int, const uint8_t*) {}
void CreateMusic() {}
void UpdateMusic(float) {}
void CueClick() {}
void CueStage() {}

#include "shell/StateJson.h"
void WriteAudioState(JsonWriter&) {}
