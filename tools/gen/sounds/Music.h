// The band's pieces. Key A minor (aeolian), 4/4, eight eighths to a bar of 2824 ms (about
// 85 beats a minute), one harmony for every piece of every instrument, so that any beat,
// piano and guitar piece fit together:
//   beats 1–2 Am7, beat 3 Fmaj7, beat 4 G (a bVI–bVII lift back into the next Am7).
#pragma once

#include "tools/gen/sounds/Dsp.h"

namespace gen::snd {

constexpr int kMusicRate = 44100;                // Hz, the rate the game plays the music at
constexpr size_t kBarFrames = 124538;            // round(2.824 s × 44100): one bar, to the sample
constexpr double kSixteenth = kBarFrames / 16.0; // frames

Stereo Beat(int variant);   // 1: kick, snare and hats; 2: brushes and shaker
Stereo Piano(int variant);  // 1: block chords; 2: a melody over bass dyads
Stereo Guitar(int variant); // 1: finger-picked arpeggio; 2: strummed chords
Stereo GuitarStart();       // the upbeat phrase that leads the guitar in
Stereo Click();             // a soft marimba tick for every mouse click
Stereo Stage();             // a chime for every change of stage

} // namespace gen::snd
