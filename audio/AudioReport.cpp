/*
 * Writes the loaded sounds and then the music tracks as two JSON arrays, reading the live tables
 * without changing them. With no audio both arrays are still written, empty.
 */
#include "audio/AudioReport.h"

#include "audio/Music.h"
#include "audio/Sound.h"
#include "audio/SoundPatterns.h"
#include "base/JsonWriter.h"
#include "platform/Audio.h"

void WriteAudioReport(JsonWriter& w) {
    w.BeginArray("Sounds");
    for (int i = 0; i < kSoundCount; ++i) {
        const TSound* s = Sounds[i];
        // Missing entries are skipped, so a position in the array need not match the table;
        // "index" keeps the real one.
        if (!s) continue;
        w.BeginObject();
        w.Int("index", i);
        w.String("name", SoundNames[i]);
        w.Bool("Playing", AudioChannelIsPlaying(s->Channel));
        w.Float("Level", s->Level);
        w.Int("FadeDir", s->FadeDir);
        w.EndObject();
    }
    w.EndArray();

    w.BeginArray("Music");
    for (const TMusicTrack& track : MusicTracks) {
        const TSoundPatterns* t = *track.Track;
        if (!t) continue;
        w.BeginObject();
        w.String("name", track.Name);
        w.Int("Current", t->Current);
        w.Float("Clock", t->Clock);
        w.Int("Tick", t->Tick);
        w.EndObject();
    }
    w.EndArray();
}
