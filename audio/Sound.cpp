#include "audio/Sound.h"

#include "audio/Music.h"
#include "base/Settings.h"
#include "base/Utils.h"
#include "platform/Audio.h"

TSound* Sounds[kSoundCount] = {};
bool AudioReady = false;

int SoundRate = 44100;
float GroupVolume = 1.0f;
bool SoundImmediate = true;

namespace {

constexpr float kFadeRate = 0.0007f; // fade level per ms: a full fade takes about 1.4 s

struct SoundFile {
    const char* Path;
    float Volume; // the sound's own volume, times the group's
    bool Loop;
};

constexpr SoundFile kFiles[kSoundCount] = {
    {"sound/music/beat1.wav", 1, false},
    {"sound/music/beat2.wav", 1, false},
    {"sound/music/piano1.wav", 1, false},
    {"sound/music/piano2.wav", 1, false},
    {"sound/music/guitar1.wav", 1, false},
    {"sound/music/guitar2.wav", 1, false},
    {"sound/music/guitar_start.wav", 1, false},
    {"sound/music/click.wav", 1, false},
    {"sound/music/stage.wav", 1, false},
    {"sound/gearwheel.wav", 0.7f, true},
    {"sound/light.wav", 0.9f, true},
    {"sound/rain.wav", 0.8f, true},
    {"sound/stones.wav", 1, false},
    {"sound/storm.wav", 1, true},
    {"sound/thunder1.wav", 1, false},
    {"sound/thunder2.wav", 1, false},
    {"sound/tree.wav", 1, false},
    {"sound/water.wav", 0.7f, true},
    {"sound/wind.wav", 0.4f, true},
    {"sound/lantern.wav", 0.7f, true},
    {"sound/engine.wav", 0.4f, true},
    {"sound/lever.wav", 0.8f, false},
    {"sound/pit.wav", 0.8f, false},
    {"sound/start.wav", 0.9f, false},
};

void CreateSound(int id) { Sounds[id] = new TSound(kFiles[id].Path, kFiles[id].Volume, kFiles[id].Loop); }

} // namespace

const char* const SoundNames[kSoundCount] = {
    "beat1", "beat2",     "piano1", "piano2",  "guitar1", "guitar2", "guitar_start", "click",
    "stage", "gearwheel", "light",  "rain",    "stones",  "storm",   "thunder1",     "thunder2",
    "tree",  "water",     "wind",   "lantern", "engine",  "lever",   "pit",          "start"};

const char* SoundFile(int id) { return id >= 0 && id < kSoundCount ? kFiles[id].Path : ""; }

TSound::TSound(const std::string& fileName, float volume, bool loop) {
    Channel = AudioStreamCreateFile(fileName);
    if (loop) AudioChannelSetLoop(Channel, true);
    Immediate = SoundImmediate;
    FadeDir = 0;
    Level = 0;
    Volume = GroupVolume * volume;
    if (Immediate) AudioChannelSetVolume(Channel, Volume);
    // Every file is heard at its group's rate whatever rate it was written at.
    AudioChannelSetFrequency(Channel, static_cast<float>(SoundRate));
    LinkedState = nullptr;
    LastLinked = kLinkRest;
}

void TSound::Play() {
    AudioChannelPlay(Channel, true);
    FadeDir = 1; // Level stays: a fading sound fades in from where it was
}

void TSound::Stop() {
    FadeDir = 2;
    if (Immediate) AudioChannelPause(Channel);
}

void TSound::LinkState(const uint8_t* value) {
    LinkedState = value;
    if (value) LastLinked = *value;
}

void TSound::Update(float dt) {
    // Only changes of the linked state count: a value that stays 2 does not restart the sound.
    if (LinkedState) {
        const uint8_t v = *LinkedState;
        if (v != LastLinked) {
            if (v == kLinkOn)
                Play();
            else if (v == kLinkRest || v == kLinkDone)
                Stop();
            LastLinked = v;
        }
    }
    if (Immediate) return;
    if (FadeDir == 0) {
        // A faded-out loop is paused rather than left running unheard; every step, as it costs nothing.
        if (Level < 0.5f) AudioChannelPause(Channel);
        return;
    }
    if (approach(Level, dt * kFadeRate, FadeDir == 1 ? 1.0f : 0.0f)) FadeDir = 0;
    AudioChannelSetVolume(Channel, Volume * Level);
}

void LoadSounds() {
    if (AudioReady) return;
    if (!AudioInit()) return; // no device: the game runs silent

    SoundRate = 44100;
    GroupVolume = static_cast<float>(MusicVolume / 100.0L);
    SoundImmediate = true;
    for (int id = SndBeat1; id <= SndStage; ++id)
        CreateSound(id);

    SoundRate = 22050;
    GroupVolume = static_cast<float>(SoundVolume / 100.0L);
    SoundImmediate = false;
    for (int id : {SndGearwheel, SndLight, SndRain, SndStorm})
        CreateSound(id);
    SoundImmediate = true;
    for (int id : {SndThunder1, SndThunder2, SndTree, SndLever, SndPit, SndStart, SndStones})
        CreateSound(id);
    SoundImmediate = false;
    for (int id : {SndWater, SndWind, SndLantern, SndEngine})
        CreateSound(id);

    CreateMusic();
    AudioReady = true;
}

void UpdateAudio(float dt) {
    for (int id = SndStage; id < kSoundCount; ++id)
        if (Sounds[id]) Sounds[id]->Update(dt);
    UpdateMusic(dt);
}

void FreeAudio() {
    AudioReady = false;
    // The channels die with the device, so the entries and tracks that name them go too.
    FreeMusic();
    for (TSound*& s : Sounds) {
        delete s;
        s = nullptr;
    }
    AudioFree();
}

void PlaySound(int id) {
    if (id >= 0 && id < kSoundCount && Sounds[id]) Sounds[id]->Play();
}

void StopSound(int id) {
    if (id >= 0 && id < kSoundCount && Sounds[id]) Sounds[id]->Stop();
}

void LinkSound(int id, const uint8_t* value) {
    if (id >= 0 && id < kSoundCount && Sounds[id]) Sounds[id]->LinkState(value);
}
