#include "audio/Music.h"

#include "audio/Sound.h"
#include "audio/SoundPatterns.h"
#include "base/Settings.h"

// A two-piece track plays its first sound and the one after it.
static_assert(SndBeat2 == SndBeat1 + 1 && SndPiano2 == SndPiano1 + 1 && SndGuitar2 == SndGuitar1 + 1,
              "each two-piece track's sounds stand side by side in the table");

const TMusicTrack MusicTracks[kMusicTracks] = {
    {"beat", &MusicBeat},     {"piano", &MusicPiano},
    {"guitar", &MusicGuitar}, {"guitar_entry", &MusicGuitarEntry},
    {"click", &MusicClick},   {"stage", &MusicStage},
};

void CreateMusic() {
    FreeMusic();
    // pieces, the first piece's sound, offset in eighths, steps per bar, rest steps
    MusicBeat = new TSPBeat(2, SoundBaseOf(SndBeat1), 0, 1, 0);
    MusicPiano = new TSPPiano(2, SoundBaseOf(SndPiano1), 0, 1, 4);
    MusicGuitar = new TSPGuitar(2, SoundBaseOf(SndGuitar1), 0, 1, 10);
    MusicGuitarEntry = new TSoundPatterns(1, SoundBaseOf(SndGuitarStart), 6, 1, 0);
    MusicClick = new TSoundPatterns(1, SoundBaseOf(SndClick), 0, 8, 0);
    MusicStage = new TSoundPatterns(1, SoundBaseOf(SndStage), 0, 8, 0);
}

void UpdateMusic(float dt) {
    if (MusicVolume <= 0) return; // silent music: not even clicks are started
    for (const TMusicTrack& t : MusicTracks)
        if (*t.Track) (*t.Track)->Update(dt);
}

void CueClick() { TriggerTrack(MusicClick); }
void CueStage() { TriggerTrack(MusicStage); }

void FreeMusic() {
    for (const TMusicTrack& t : MusicTracks) {
        delete *t.Track;
        *t.Track = nullptr;
    }
}
