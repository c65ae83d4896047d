/*
 * Redraws a recorded frame with few draw calls. BuildBatches walks the recorded calls, moves each
 * shape's corners into place on the CPU and sorts them into the shared Batches by texture,
 * destination blend factor and primitive type. DrawBatchedFrame only reads those arrays, so one
 * build can serve many draws, and a new recording needs a new build before it shows.
 */
#include <GL/gl.h>

#include "platform/Platform.h"
#include "render/Font.h"
#include "render/Models.h"
#include "shell/LoopParts.h"
#include "shell/Screen.h"
#include "tools/bench/Bench.h"

// The same quads in one batch per texture and blending: vertex arrays built from a recorded
// frame, drawn with the game's projection after the game's clear.

namespace bench {
namespace {

struct Batch {
    GLuint Texture;
    GLint BlendDst;
    GLenum Mode; // GL_QUADS, or GL_TRIANGLES for the lamp's beam
    std::vector<float> Xy, Uv, Rgba;
};

std::vector<Batch> Batches;

} // namespace

int BatchedQuads = 0;

size_t BatchCount() { return Batches.size(); }

namespace {

// Applies the 2D part of a column-major 4x4 matrix, with the translation in m[12] and m[13]. With
// a scale of 2 and a translation of (10, 20), the corner (0.5, -0.5) lands at (11, 19).
void AddVertex(Batch& b, const float* m, float x, float y, float u, float v, const float* rgba) {
    b.Xy.push_back(m[0] * x + m[4] * y + m[12]);
    b.Xy.push_back(m[1] * x + m[5] * y + m[13]);
    b.Uv.push_back(u);
    b.Uv.push_back(v);
    b.Rgba.insert(b.Rgba.end(), rgba, rgba + 4);
}

} // namespace

void BuildBatches() {
    Batches.clear();
    BatchedQuads = 0;
    const GLuint glyphBase = Font ? Font->ListBase : 0;
    for (const RecordedCall& c : Recorded) {
        const bool ray = c.List == RayList;
        const GLenum mode = ray ? GL_TRIANGLES : GL_QUADS;
        Batch* b = nullptr;
        // Quads keep their order within a batch, while batches are drawn in order of first
        // appearance: calls for A, B, A come out as A, A, B.
        for (Batch& x : Batches)
            if (x.Texture == c.Texture && x.BlendDst == c.BlendDst && x.Mode == mode) b = &x;
        if (!b) {
            Batches.push_back(Batch{c.Texture, c.BlendDst, mode, {}, {}, {}});
            // Taken after push_back, which may move the batches in memory; the pointer is good for
            // this call only.
            b = &Batches.back();
        }
        const float* m = c.Matrix;
        if (ray) {
            // Three corners, hence a mode of its own: GL_QUADS would take vertices four at a time.
            AddVertex(*b, m, 0, 0, 1.5f, 0, c.Colour);
            AddVertex(*b, m, -0.15f, 1, 1.2f, 1, c.Colour);
            AddVertex(*b, m, 0.15f, 1, 1.8f, 1, c.Colour);
        } else if (glyphBase && c.List > glyphBase && c.List < glyphBase + 64) {
            // A glyph cell: two units across, its eighth of the font sheet.
            const int i = static_cast<int>(c.List - glyphBase);
            // Cells count from 1, row by row from the high-t edge of the sheet: i = 10 gives s0 =
            // 0.125 and t0 = 0.75.
            const float u = 0.125f, s0 = ((i - 1) % 8) * u, t0 = (7 - (i - 1) / 8) * u;
            AddVertex(*b, m, -1, -1, s0, t0, c.Colour);
            AddVertex(*b, m, 1, -1, s0 + u, t0, c.Colour);
            AddVertex(*b, m, 1, 1, s0 + u, t0 + u, c.Colour);
            AddVertex(*b, m, -1, 1, s0, t0 + u, c.Colour);
        } else {
            AddVertex(*b, m, -0.5f, -0.5f, 0, 0, c.Colour);
            AddVertex(*b, m, 0.5f, -0.5f, 1, 0, c.Colour);
            AddVertex(*b, m, 0.5f, 0.5f, 1, 1, c.Colour);
            AddVertex(*b, m, -0.5f, 0.5f, 0, 1, c.Colour);
        }
        ++BatchedQuads;
    }
}

void DrawBatchedFrame() {
    FrameBegin(); // the game's own clear, viewport, projection and drawing state
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (const Batch& b : Batches) {
        if (b.Texture) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, b.Texture);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        glBlendFunc(GL_SRC_ALPHA, static_cast<GLenum>(b.BlendDst));
        glVertexPointer(2, GL_FLOAT, 0, b.Xy.data());
        glTexCoordPointer(2, GL_FLOAT, 0, b.Uv.data());
        glColorPointer(4, GL_FLOAT, 0, b.Rgba.data());
        glDrawArrays(b.Mode, 0, static_cast<GLsizei>(b.Xy.size() / 2));
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    CurrentPlatform->SwapWindowBuffers();
}

} // namespace bench
