// Program entry: start-up, the language-menu loop, the game loop and shutdown, run pass by pass
// from the loop's parts (shell/LoopParts.h) on fixed 25 ms steps, one frame a pass.
#pragma once

int RunProgram(); // the whole process; always 0
// Everything before the first loop pass: the decoding ahead started, Startup, LoadResources.
// False when Startup failed (the decoding is stopped again then); RunProgram ends at once.
bool StartProgram();
// One pass of whichever loop runs now (language menu, then game); after the game loop's last
// pass it stops the game and shuts down, and returns false. RunProgram hands it to the platform.
bool ProgramPass();
