// The screen record, window placement, swap interval, the fixed world projection, and the start
// and end of every frame drawn on it.
#pragma once

struct TScreen {
    int Width = 0;    // client width, pixels
    int Height = 0;   // client height, pixels
    float Aspect = 0; // Width / Height
    float Scale = 0;  // pixels per world unit, 0.5..3.0 (LoadOptions)
};

// The world rectangle the projection shows: left 0, bottom 0, 499 units across.
struct TView {
    float Left = 0, Bottom = 0, Size = 499;
};

extern TScreen Screen; // written by LoadOptions (Scale) and ApplyScreen
extern const TView View;

void ApplyScreen(TScreen& screen);
// Asks for one buffer swap per display frame, unless the driver cannot say what it does now.
void SetSwapInterval();
void SetOrtho();
// The start of every 2-D frame (the game's, the language menu's, the tests' and the
// benchmark's): the whole client area as viewport, cleared to (grey, grey, grey), the world
// projection of SetOrtho, and the state every picture is drawn in: textured, alpha-blended, no
// lighting and no depth test.
void BeginFrame2D(float grey);
// The end of every frame BeginFrame2D began (the game's and the language menu's): the modelview
// matrix back to identity, then the buffer swap.
void FrameEnd();
