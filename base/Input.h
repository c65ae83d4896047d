// What the shell's window and loop tell the game: the pointer and its button, the in-game menu
// flag and the frame rate. The shell writes them (the window procedure, the menu's logo, the
// loop's frame count); the game reads them each step and frame, so they live below both.
#pragma once

#include <cstdint>

#include "base/Utils.h"

extern Vec3 MousePos;   // pointer in scene units from the last accepted move; z = 0
extern bool MouseDown;  // a mouse button is held
extern bool MenuActive; // the in-game menu (Esc) is open
extern int32_t Fps;     // frames in the last completed one-second window (CountFrame)
