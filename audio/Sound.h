// The table of 24 sounds: nine music pieces and fifteen effects. Immediate sounds start at full
// volume and stop at once; fading sounds are loops that fade in and out and may follow a state.
#pragma once

#include <cstdint>
#include <string>

// Values of a state a fading sound follows: it starts when the state turns kLinkOn and fades out
// when it turns kLinkRest or kLinkDone (an object's states 2, 1 and 3; the weather's bytes use
// the first two).
constexpr uint8_t kLinkRest = 1;
constexpr uint8_t kLinkOn = 2;
constexpr uint8_t kLinkDone = 3;

class TSound {
public:
    uint32_t Channel = 0;                 // audio stream handle; 0 when none was made
    uint8_t FadeDir = 0;                  // 0 none, 1 fading in, 2 fading out
    float Level = 0;                      // fade level 0..1
    float Volume = 0;                     // full volume: group volume × own volume
    bool Immediate = false;               // plays at Volume at once; Stop pauses at once
    const uint8_t* LinkedState = nullptr; // state the sound follows; null if none
    uint8_t LastLinked = kLinkRest;       // linked value seen last

    TSound(const std::string& fileName, float volume, bool loop); // Create
    void Play();
    void Stop();
    void LinkState(const uint8_t* value);
    void Update(float dt);
};

constexpr int kSoundCount = 24;

// Indices into Sounds by the file stems.
enum SoundId : int {
    SndBeat1 = 0,
    SndBeat2,
    SndPiano1,
    SndPiano2,
    SndGuitar1,
    SndGuitar2,
    SndGuitarStart,
    SndClick,
    SndStage,
    SndGearwheel,
    SndLight,
    SndRain,
    SndStones,
    SndStorm,
    SndThunder1,
    SndThunder2,
    SndTree,
    SndWater,
    SndWind,
    SndLantern,
    SndEngine,
    SndLever,
    SndPit,
    SndStart
};

// Creation settings that the constructor reads; LoadSounds sets them before each group.
extern int SoundRate;       // playback rate, Hz: 44100 for music, 22050 for effects
extern float GroupVolume;   // the group's volume (option percent / 100; may exceed 1)
extern bool SoundImmediate; // the group's sounds are immediate (no fades)

// The file stem of each entry ("wind", "beat1", …), by index.
extern const char* const SoundNames[kSoundCount];
// The file LoadSounds loads for an entry ("sound/wind.wav"); entries are loaded in index order.
const char* SoundFile(int id);

// Written by LoadSounds; all null when audio is not available (and again after FreeAudio).
extern TSound* Sounds[kSoundCount];
// True once LoadSounds has completed; cleared by FreeAudio.
extern bool AudioReady;

void LoadSounds();
void UpdateAudio(float dt);
void FreeAudio();

// Play, Stop and LinkState on an entry that may be missing (no audio): they do nothing then.
void PlaySound(int id);
void StopSound(int id);
void LinkSound(int id, const uint8_t* value);
