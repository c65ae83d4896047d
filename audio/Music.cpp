#include "audio/Music.h"

#include "audio/SoundPatterns.h"
#include "shell/Options.h"

namespace {
TSoundPatterns** const kTracks[] = {&MusicBeat,        &MusicPiano, &MusicGuitar,
                                    &MusicGuitarEntry, &MusicClick, &MusicStage};
} // namespace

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
    for (TSoundPatterns** track : kTracks)
        if (*track) (*track)->Update(dt);
}

void CueClick() { TriggerTrack(MusicClick); }
void CueStage() { TriggerTrack(MusicStage); }

void FreeMusic() {
    for (TSoundPatterns** track : kTracks) {
        delete *track;
        *track = nullptr;
    }
}
