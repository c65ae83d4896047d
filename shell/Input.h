// The input the window receives, turned into the game's input state: the pointer in scene units,
// whether a button is held, the Esc menu, the key that ends the intro, clicks and close requests.
#pragma once

#include "platform/Platform.h"
#include "shell/Utils.h"

// Input state, written by WindowProc (and MenuActive also by the menu's logo).
extern Vec3 MousePos;   // pointer in scene units from the last accepted move; z = 0
extern bool MouseDown;  // a mouse button is held
extern bool MenuActive; // the in-game menu (Esc) is open

// The window procedure: handles one event by the language menu's table while LanguageMenuActive,
// else by the game's (which also covers the intro).
void WindowProc(const PlatformEvent& event);
// Hands every event the platform has waiting to WindowProc: the input of one loop pass.
void DrainEvents();
// The pointer sprite of the language menu, at MousePos (the game draws its own).
void DrawMenuCursor();
