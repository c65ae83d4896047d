// The image arithmetic of GLU's mipmap and scaling calls for 8-bit RGBA images, on the CPU, so
// the browser build uploads the same texture pixels as the desktop's libGLU gives. Rows are
// rowBytes apart (at least width × 4).
#pragma once

#include <cstddef>
#include <cstdint>

// The power of two GLU scales a side to: 3 × 2^k goes up to 4 × 2^k, anything else down.
int GluPowerOfTwo(int side);

// gluScaleImage's box filter: each output pixel averages the input area it covers, weighted by
// the covered share of every input pixel, in 16 bits per channel. false when the memory for the
// 16-bit copy of the input cannot be had (GLU's GLU_OUT_OF_MEMORY).
bool GluScaleImage(int widthIn, int heightIn, const uint8_t* in, size_t rowBytesIn, int widthOut,
                   int heightOut, uint8_t* out, size_t rowBytesOut);

// The next mipmap level of a width × height image (not 1 × 1): each output pixel the rounded
// mean of its 2 × 2 block, or of its pair (truncated) where one side is already 1. The output
// is tightly packed, (width / 2 or 1) × (height / 2 or 1) pixels.
void GluHalveImage(int width, int height, const uint8_t* in, size_t rowBytesIn, uint8_t* out);
