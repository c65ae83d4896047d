// The window procedure: the platform's events turned into the game's input state (base/Input.h):
// the pointer in scene units, whether a button is held, the Esc menu, the key that ends the intro,
// clicks and close requests (the loop flags of shell/Loop.h).
#pragma once

#include "platform/Platform.h"

// Handles one event by the language menu's table while LanguageMenuActive, else by the game's
// (which also covers the intro).
void WindowProc(const PlatformEvent& event);
// Hands every event the platform has waiting to WindowProc: the input of one loop pass.
void DrainEvents();
