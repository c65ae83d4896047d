// The window, its GL context and the language menu's pointer.
#pragma once

#include <cstdint>

#include "base/Input.h"

constexpr const char* ProgramName = "Velmo"; // window title

bool CreateMainWindow();
bool CreateGLContext();
void DestroyGLContext(); // the context, then the window
// The pointer sprite of the language menu, at MousePos (the game draws its own).
void DrawMenuCursor();
