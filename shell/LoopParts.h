// The loop's parts: one pass, its step clock, start-up and shutdown, the game's creation and
// freeing, one game step and the stages of one game frame. Program entry (shell/Main.h) runs
// them in the order the loops need; the benchmark and the tests call them one by one.
#pragma once

#include <cstdint>

// One pass of a loop: input, every whole 25 ms of the clock as a step, up to kMaxStepsPerPass
// (the language menu's steps do nothing), one frame.
void LoopPass(bool languageMenu);
// The steps a pass with the clock at now runs (at most kMaxStepsPerPass); moves StepMark on to
// now less the part of a step left over.
uint32_t StepsDue(uint32_t now);
uint32_t ClockMs(); // ms; differences are taken modulo 2^32
bool Startup();     // window, GL context, options, screen; false when any of them failed
void Shutdown();    // the context, then the window
void GameStart();   // the font, the game, the start sound
void GameStop();    // the game freed, the audio released
void CreateGame();  // engine, game, playing field, menu scene; frees a game that exists first
void FreeGame();
void ResetFrameCounters(); // and GameTime
void GameStep(float dt);   // dt in ms, always kStepMs
void GameRender();         // FrameBegin, DrawFrame, FrameEnd (shell/Screen.h)
void FrameBegin();
void DrawFrame();
void CountFrame();
