// The ES 2.0 side of the web GL: the few ES calls the fixed-function front makes, with the ES
// state they set remembered so that unchanged state is not set again.
#pragma once

#include <cstdint>

// One vertex as the shaders take it: the position already in clip space (the front applies the
// matrices), the texture coordinate after the texture matrix, the colour clamped to 0 … 1.
struct BatchVertex {
    float X, Y; // clip space
    float S, T; // texture coordinate
    float R, G, B, A;
};

// The state a batch is drawn with.
struct BatchState {
    uint32_t Texture = 0;                // texture name, 0 for an untextured batch
    bool Blend = false;                  // blending on
    uint32_t BlendSrc = 0, BlendDst = 0; // blend factors (GL values); 0, 0 while blending is off

    bool operator==(const BatchState& o) const {
        return Texture == o.Texture && Blend == o.Blend && BlendSrc == o.BlendSrc && BlendDst == o.BlendDst;
    }
    bool operator!=(const BatchState& o) const { return !(*this == o); }
};

bool GlesInit();
// After the context was lost and restored: makes the programs and the buffer again and gives the
// new context every texture (pixels and parameters, under the same names) and the depth test,
// viewport and pixel store it was given. false when the context cannot do it.
bool GlesRestore();
void GlesDraw(const BatchState& state, const BatchVertex* vertices, int count); // as triangles
void GlesDepthTest(bool on);
void GlesViewport(int x, int y, int width, int height);
void GlesClear(uint32_t mask, const float colour[4]);
void GlesPixelStore(uint32_t name, int value);
void GlesFinish(); // returns once everything drawn so far is done
void GlesReadPixels(int x, int y, int width, int height, uint32_t format, uint32_t type, void* pixels);
uint32_t GlesGenTexture(); // names count from 1 and stay the same across a restore
int GlesMaxTextureSize(); // pixels a side
// Uploads one level of an 8-bit RGBA texture, tightly packed.
void GlesTexImage(uint32_t texture, int level, int width, int height, const uint8_t* rgba);
void GlesTexParameter(uint32_t texture, uint32_t name, int value);
