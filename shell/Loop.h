// What the two fixed-step loops share: the flags that end them, the step clock and the frame
// counters. The window procedure, the language menu and start-up loading set the flags; the
// loop's parts (shell/LoopParts.h) run the steps and count the frames.
#pragma once

#include <cstdint>

constexpr float kStepMs = 25.0f;    // length of one step
constexpr uint32_t kStepMsInt = 25; // the same, for the clock arithmetic
// Steps one pass may run: a second's worth. Time the loop never saw (a suspended machine, a
// stopped process, a page in a background tab) is dropped beyond that, not played back at once.
constexpr uint32_t kMaxStepsPerPass = 40;

// Loop flags, set by the window procedure, the language menu and LoadResources.
extern bool LanguageMenuActive; // the language-menu loop runs while true
extern bool QuitRequested;      // the game loop runs while false
extern bool LoopStarted;        // steps run only after the first pass of the process
extern uint32_t StepMark;       // clock value up to which time has become steps
extern bool GameExists;         // Game and ParticlesEngine exist (CreateGame / FreeGame)

// Frame counting of the game loop (CountFrame, ResetFrameCounters).
// Fps, the frames of the last completed window, is in base/Input.h for the developer overlay.
extern int32_t FramesThisSecond; // frames so far in the current window
extern uint32_t FpsWindowStart;  // tick count at the start of the current window

// Bookkeeping for the replay driver's state lines; written by the loop pass.
extern uint64_t PassesRun; // loop passes of both loops
extern uint64_t StepsRun;  // steps run by both loops
