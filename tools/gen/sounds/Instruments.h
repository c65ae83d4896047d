// Single notes and hits of the band, each rendered into its own mono buffer that the pieces
// then place and pan. Velocity is 0 … 1; lengths are in seconds.
#pragma once

#include "tools/gen/sounds/Dsp.h"

namespace gen::snd {

Mono Kick(float rate, Rng& rng, float velocity);             // pitched body sweeping down, beater click
Mono Snare(float rate, Rng& rng, float velocity);            // two drum-head modes and a wire rattle
Mono Brush(float rate, Rng& rng, float velocity);            // a soft swish of band-passed noise
Mono HiHat(float rate, Rng& rng, float velocity, bool open); // clangy squares over noise
Mono Shaker(float rate, Rng& rng, float velocity);

// Piano: stretched (stiff-string) partials, each a pair of slightly detuned strings, brighter
// and longer-lived with velocity, with a felt-hammer thump; the damper falls after `hold`.
Mono PianoNote(float rate, Rng& rng, double midi, float velocity, float hold);

// Plucked nylon-ish string (Karplus-Strong with a tuned fractional delay). `hold` is how long
// it rings freely before the fingers damp it; `muted` damps it almost at once.
Mono Pluck(float rate, Rng& rng, double midi, float velocity, float hold, bool muted = false);

// Mallet on a wooden bar: the bar's first two bending modes and a soft knock.
Mono Marimba(float rate, Rng& rng, double midi, float velocity);
// Small metal bar (glockenspiel-like): inharmonic free-bar modes, long shimmering decay.
Mono Chime(float rate, Rng& rng, double midi, float velocity, float decay);

} // namespace gen::snd
