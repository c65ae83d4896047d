// Shared by the tests that need real GL: the scripted platform with its offscreen context,
// started once per test process, and a few pixel helpers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ScriptedPlatform;

// The platform with a GL context current and a 500 × 500 client area (Screen.Scale 1), the
// projection of the game loaded. The current folder is the build's runtime folder.
ScriptedPlatform& TestPlatform();
// The test platform's window, then the game's own 2-D frame set-up (BeginFrame2D): viewport,
// clear to (grey, grey, grey, 1), world projection and the drawing state of a game frame.
void BeginTestFrame(float grey = 1.0f);
// RGBA pixels of the client area, bottom row first (GL order); x, y in pixels from bottom left.
std::vector<uint8_t> ReadPixels(int x, int y, int w, int h);
// A fresh empty folder under the system's temporary folder ($TMPDIR, else /tmp), removed with
// what it holds when the test program exits.
std::string MakeTempDir();
