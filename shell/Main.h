// The body of the process: start-up, the language-menu loop, the game loop and shutdown, all
// fixed-step (25 ms steps from a millisecond clock, one frame per pass).
#pragma once

#include <cstdint>

#include "base/Input.h"

constexpr float kStepMs = 25.0f;       // length of one step
constexpr uint32_t kStepMsInt = 25;    // the same, for the clock arithmetic
// Steps one pass may run: a second's worth. Time the loop never saw (a suspended machine, a
// stopped process, a page in a background tab) is dropped beyond that, not played back at once.
constexpr uint32_t kMaxStepsPerPass = 40;
constexpr float kIntroEndMs = 8000.0f; // the intro is over once IntroTime reaches this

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

int RunProgram(); // the whole process; always 0
// Everything before the first loop pass: the decoding ahead started, Startup, LoadResources.
// False when Startup failed (the decoding is stopped again then); RunProgram ends at once.
bool StartProgram();
// One pass of whichever loop runs now (language menu, then game); after the game loop's last
// pass it stops the game and shuts down, and returns false. RunProgram hands it to the platform.
bool ProgramPass();
// One pass of a loop: input, every whole 25 ms of the clock as a step, up to kMaxStepsPerPass
// (the language menu's steps do nothing), one frame.
void LoopPass(bool languageMenu);
// The steps a pass with the clock at now runs (at most kMaxStepsPerPass); moves StepMark on to
// now less the part of a step left over.
uint32_t StepsDue(uint32_t now);
uint32_t ClockMs();
bool Startup();
void Shutdown();
void GameStart();
void GameStop();
void CreateGame();
void FreeGame();
void ResetFrameCounters();
void GameStep(float dt);
void GameRender();
void FrameBegin();
void DrawFrame();
void FrameEnd();
void CountFrame();

// The shell's part of a replay state line; the replay driver writes the shell's, the game's and
// the audio's parts in that order into one object.
class JsonWriter;
void WriteShellState(JsonWriter& w);
