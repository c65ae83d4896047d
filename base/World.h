// What the game shares with the layers below it: the light, the wind, the pointer and the stage
// it keeps in Game, how its machine shakes the scene, and the game clock and the storm flag.
// Render, scene and particles read this, never Game, so they build and test without the game
// above them. It lives in base rather than scene because the font's swell (render) reads the
// clock too; it is plain values, so base stays free of GL and the platform.
//
// The game fills the record (TGame::ShareWorld) when it is made, in each step before the scenes
// and the particles read it, and before each frame; its piston base and loose piece renew
// Machine as soon as they change, because the objects updated after them in the same pass see
// the machine as it has become. GameTime and StormFlag are the game's own globals: they are
// kept here as they are, not copied, so they have one home.
#pragma once

#include <cstdint>

#include "base/Utils.h"

// How the machine shakes every scene object (the base class's Update).
struct TMachineShake {
    bool EngineRunning = false;  // the piston base runs: everything trembles sideways
    bool PieceLoose = false;     // the loose piece has come away (its state kLoose)
    float PieceFallTime = -3000; // ms until it breaks away, on below 0 after; shakes above -3000
};

struct TWorld {
    float Light = 1.0f;    // ambient light (Game->Light); tints every object and particle
    float Wind = 0;        // wind strength (Game->Wind); the plants sway and the rain drifts with it
    Vec3 Cursor;           // pointer in scene units (Game->Cursor); the scenes hover-test it
    int32_t Stage = 1;     // story stage 1..5 (Game->Stage); in stage 5 no tooltip rises
    TMachineShake Machine; // set by the game from its piston base and loose piece
};

// The defaults are what the layers below see while no game exists, and what a new game shares.
extern TWorld World;

// Game clock, ms; reset by ResetFrameCounters, advanced by TGame::Update with the slowed step.
extern long double GameTime;
// Storm shaking and thunder; written by the stage logic and the endings.
extern bool StormFlag;
