// The window, its GL context, the input state the window procedure keeps (shell/Events.h), and
// the language menu's pointer.
#pragma once

#include <cstdint>

#include "shell/Utils.h"

constexpr const char* ProgramName = "Velmo"; // window title

// Input state, written by WindowProc (shell/Events.h; MenuActive also by the menu's logo).
extern Vec3 MousePos;   // pointer in scene units from the last accepted move; z = 0
extern bool MouseDown;  // a mouse button is held
extern bool MenuActive; // the in-game menu (Esc) is open

bool CreateMainWindow();
bool CreateGLContext();
void DestroyGLContext(); // the context, then the window
// The pointer sprite of the language menu, at MousePos (the game draws its own).
void DrawMenuCursor();
