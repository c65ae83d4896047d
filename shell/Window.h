// The window, its GL context and the input it receives, turned into the game's input state.
#pragma once

#include <cstdint>

#include "shell/Utils.h"

constexpr const char* ProgramName = "Velmo"; // window title

// Input state, written by WindowProc (and MenuActive also by the menu's logo).
extern Vec3 MousePos;   // pointer in scene units from the last accepted move; z = 0
extern bool MouseDown;  // a mouse button is held
extern bool MenuActive; // the in-game menu (Esc) is open

bool CreateMainWindow();
bool CreateGLContext();
void DestroyGLContext();
// The window procedure; chooses its table by LanguageMenuActive.
long WindowProc(uint32_t msg, uint32_t wParam, uint32_t lParam);
void DrawMenuCursor();
