// The window, its GL context and the input it receives, turned into the game's input state.
#pragma once

#include <cstdint>

#include "base/Input.h"

constexpr const char* ProgramName = "Velmo"; // window title

// The input state of base/Input.h is written by WindowProc (MenuActive also by the menu's logo).

bool CreateMainWindow();
bool CreateGLContext();
void DestroyGLContext();
// The window procedure; chooses its table by LanguageMenuActive.
long WindowProc(uint32_t msg, uint32_t wParam, uint32_t lParam);
void DrawMenuCursor();
