#include "audio/Music.h"

#include "audio/SoundPatterns.h"
#include "base/Settings.h"

const TMusicTrack MusicTracks[kMusicTracks] = {
    {"beat", &MusicBeat},     {"piano", &MusicPiano},
    {"guitar", &MusicGuitar}, {"guitar_entry", &MusicGuitarEntry},
    {"click", &MusicClick},   {"stage", &MusicStage},
};

void CreateMusic() {
    FreeMusic();
    // pieces, sound base, offset in eighths, steps per bar, rest steps
    MusicBeat = new TSPBeat(2, 1, 0, 1, 0);
    MusicPiano = new TSPPiano(2, 3, 0, 1, 4);
    MusicGuitar = new TSPGuitar(2, 5, 0, 1, 10);
    MusicGuitarEntry = new TSoundPatterns(1, 7, 6, 1, 0);
    MusicClick = new TSoundPatterns(1, 8, 0, 8, 0);
    MusicStage = new TSoundPatterns(1, 9, 0, 8, 0);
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
