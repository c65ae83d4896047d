// The audio's part of the replay driver's state lines.
#include "audio/Music.h"
#include "audio/Sound.h"
#include "audio/SoundPatterns.h"
#include "platform/Audio.h"
#include "shell/StateJson.h"

// Key and value are separate calls here: each Key must be followed by exactly one value or
// container, since Key holds back the next comma.
void WriteAudioState(JsonWriter& w) {
    w.Key("Sounds");
    w.BeginArray();
    for (int i = 0; i < kSoundCount; ++i) {
        const TSound* s = Sounds[i];
        if (!s) continue;
        w.BeginObject();
        w.Key("index");
        w.Int(i);
        w.Key("name");
        w.String(SoundNames[i]);
        w.Key("Playing");
        w.Bool(AudioChannelIsPlaying(s->Channel));
        // For an immediate sound Level stays 0 and FadeDir keeps the last Play (1) or Stop (2),
        // because TSound::Update returns before the fade.
        w.Key("Level");
        w.Float(s->Level);
        w.Key("FadeDir");
        w.Int(s->FadeDir);
        w.EndObject();
    }
    w.EndArray();

    w.Key("Music");
    w.BeginArray();
    for (const TMusicTrack& track : MusicTracks) {
        // Track points at the global itself, so this reads the present track, or null after
        // FreeMusic.
        const TSoundPatterns* t = *track.Track;
        if (!t) continue;
        w.BeginObject();
        w.Key("name");
        w.String(track.Name);
        w.Key("Current");
        w.Int(t->Current);
        w.Key("Clock");
        w.Float(t->Clock);
        w.Key("Tick");
        w.Int(t->Tick);
        w.EndObject();
    }
    w.EndArray();
}
