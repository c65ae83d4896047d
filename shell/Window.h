// The one window and its GL context, made and destroyed through the platform.
#pragma once

#include "shell/Input.h" // the input state the window receives, which the game reads too

constexpr const char* ProgramName = "Velmo"; // window title

bool CreateMainWindow();
bool CreateGLContext();
void DestroyGLContext(); // the context, then the window
