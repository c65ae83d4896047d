/*
 * Gives the state shared by both loops its starting values, all zero or false.
 */
#include "shell/Loop.h"

bool LanguageMenuActive = false;
bool QuitRequested = false;
bool LoopStarted = false;
uint32_t StepMark = 0;
bool GameExists = false;
int32_t FramesThisSecond = 0;
uint32_t FpsWindowStart = 0;
uint64_t PassesRun = 0;
uint64_t StepsRun = 0;
