// One particle: a plain record kept in an emitter's fixed array.
#pragma once

#include "base/Utils.h"

struct TParticle {
    Vec3 Pos;             // centre of the sprite, scene units
    Vec3 Vel;             // velocity; x and y are used
    float Angle = 0;      // rotation about z, degrees
    float RestAngle = 0;  // rest angle of a grass blade
    float Life = 0;       // remaining life, ms; alive while above 0
    float LifeSpan = 0;   // the life it was given, ms
    float ScaleX = 0;     // drawn width; negative mirrors
    float ScaleY = 0;     // drawn height; negative mirrors
    float Ground = 0;     // rain and water: life is held while above this y
    float StartDelay = 0; // ms to wait before spawning anew; set by Start
    float StopDelay = 0;  // ms of living time during which it still respawns after Stop
};
