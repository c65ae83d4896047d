// The scene's effects, mono at the effects rate. Loops repeat seamlessly from their last
// sample to their first; one-shots start and end at silence.
#pragma once

#include "tools/gen/sounds/Dsp.h"

namespace gen::snd {

constexpr int kEffectsRate = 22050; // Hz, the rate the game plays the effects at

// Loops.
Mono Gearwheel(); // teeth meshing over a dry grind
Mono Light();     // the searchlight's mains hum and ballast fizz
Mono Rain();      // light rain: hiss and a patter of drops
Mono Storm();     // heavy rain in a roaring, gusting wind
Mono Water();     // water running from the tap into a basin
Mono Wind();      // soft gusting wind with a faint whistle
Mono Lantern();   // a small fire: low roar, crackles, pops
Mono Engine();    // the engine and its two pistons, a whole number of strokes

// One-shots.
Mono Stones();          // a piece of the ground breaking loose, stones tumbling
Mono Thunder(int kind); // 1: a close crack and rumble; 2: distant rolling thunder
Mono Tree();            // a twig snapping and the crown's leaves rustling
Mono Lever();           // a ratchet and a metal clunk
Mono Pit();             // the hatch unlatching, sliding open and stopping
Mono Start();           // the greeting chime when a game starts

} // namespace gen::snd
