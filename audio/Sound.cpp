#include "audio/Sound.h"

#include "base/Settings.h"
#include "base/Utils.h"
#include "platform/Audio.h"

TSound* Sounds[kSoundCount] = {};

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
#define VELMO_SOUND_FILE(id, folder, stem, volume, loop) {"sound/" folder #stem ".wav", volume, loop},
    VELMO_SOUNDS(VELMO_SOUND_FILE)
#undef VELMO_SOUND_FILE
};

void CreateSound(int id) { Sounds[id] = new TSound(kFiles[id].Path, kFiles[id].Volume, kFiles[id].Loop); }

} // namespace

const char* const SoundNames[kSoundCount] = {
#define VELMO_SOUND_NAME(id, folder, stem, volume, loop) #stem,
    VELMO_SOUNDS(VELMO_SOUND_NAME)
#undef VELMO_SOUND_NAME
};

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

void CreateSounds() {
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
}

void UpdateSounds(float dt) {
    for (int id = SndStage; id < kSoundCount; ++id)
        if (Sounds[id]) Sounds[id]->Update(dt);
}

void FreeSounds() {
    for (TSound*& s : Sounds) {
        delete s;
        s = nullptr;
    }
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
