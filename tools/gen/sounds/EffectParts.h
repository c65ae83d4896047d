// What the loops (EffectLoops.cpp) and the one-shots (Effects.cpp) of the scene's effects share.
#pragma once

#include <initializer_list>

#include "tools/gen/sounds/Effects.h"

namespace gen::snd::fx {

constexpr float kRate = float(kEffectsRate);

inline size_t Frames(float seconds) { return size_t(seconds * kRate); }

struct Mode {
    float Hz;    // resonance frequency
    float Decay; // seconds to fall by 1/e
    float Amp;   // relative level
};

// A struck solid: a few decaying resonances and a short noise knock (the contact itself).
Mono Strike(Rng& rng, std::initializer_list<Mode> modes, float knock, float knockHz, float length);

} // namespace gen::snd::fx
