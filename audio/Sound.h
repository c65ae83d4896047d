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

// Every sound once, in index order: its index name, its folder under sound/, its file stem (the
// name other code and the state lines know it by), its own volume (times its group's) and
// whether its file loops. The enum, the file table and the names are all made from this list.
#define VELMO_SOUNDS(X)                                                                                      \
    X(SndBeat1, "music/", beat1, 1, false)                                                                   \
    X(SndBeat2, "music/", beat2, 1, false)                                                                   \
    X(SndPiano1, "music/", piano1, 1, false)                                                                 \
    X(SndPiano2, "music/", piano2, 1, false)                                                                 \
    X(SndGuitar1, "music/", guitar1, 1, false)                                                               \
    X(SndGuitar2, "music/", guitar2, 1, false)                                                               \
    X(SndGuitarStart, "music/", guitar_start, 1, false)                                                      \
    X(SndClick, "music/", click, 1, false)                                                                   \
    X(SndStage, "music/", stage, 1, false)                                                                   \
    X(SndGearwheel, "", gearwheel, 0.7f, true)                                                               \
    X(SndLight, "", light, 0.9f, true)                                                                       \
    X(SndRain, "", rain, 0.8f, true)                                                                         \
    X(SndStones, "", stones, 1, false)                                                                       \
    X(SndStorm, "", storm, 1, true)                                                                          \
    X(SndThunder1, "", thunder1, 1, false)                                                                   \
    X(SndThunder2, "", thunder2, 1, false)                                                                   \
    X(SndTree, "", tree, 1, false)                                                                           \
    X(SndWater, "", water, 0.7f, true)                                                                       \
    X(SndWind, "", wind, 0.4f, true)                                                                         \
    X(SndLantern, "", lantern, 0.7f, true)                                                                   \
    X(SndEngine, "", engine, 0.4f, true)                                                                     \
    X(SndLever, "", lever, 0.8f, false)                                                                      \
    X(SndPit, "", pit, 0.8f, false)                                                                          \
    X(SndStart, "", start, 0.9f, false)

// Indices into Sounds, by the file stems.
enum SoundId : int {
#define VELMO_SOUND_ID(id, folder, stem, volume, loop) id,
    VELMO_SOUNDS(VELMO_SOUND_ID)
#undef VELMO_SOUND_ID
};

#define VELMO_SOUND_ONE(id, folder, stem, volume, loop) +1
constexpr int kSoundCount = 0 VELMO_SOUNDS(VELMO_SOUND_ONE);
#undef VELMO_SOUND_ONE
static_assert(kSoundCount == 24, "nine music pieces and fifteen effects");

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

// The table's part of the audio's lifecycle (audio/AudioLifecycle.h), on an open device.
void CreateSounds();         // every entry, group by group, in the order they are made
void UpdateSounds(float dt); // the link and fade step of every entry from SndStage on
void FreeSounds();           // every entry deleted and null

// Play, Stop and LinkState on an entry that may be missing (no audio): they do nothing then.
void PlaySound(int id);
void StopSound(int id);
void LinkSound(int id, const uint8_t* value);
