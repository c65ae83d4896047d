// The GL context both platforms ask SDL for: a compatibility profile (immediate mode and display
// lists), double-buffered, 8 bits per colour channel, a depth buffer. Set before the window.
#pragma once

void RequestGameGlAttributes();
