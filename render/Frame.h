// A frame's start and end as GL sees them: the viewport and the clear, the 2-D projection, the
// state every picture is drawn in, and the modelview reset before the buffers swap.
#pragma once

// The whole window of width × height pixels, colour cleared to grey (0..1) and depth cleared.
void ClearFrame(int width, int height, float grey);
// Orthographic projection onto the given scene rectangle, near −1, far 1; the modelview is then
// the identity.
void SetProjection(double left, double right, double bottom, double top);
// Textured, alpha-blended (BlendAlpha), no lighting, no depth test.
void SetDrawingState();
void ResetModelview(); // identity, ready for the next frame
