// The fixed-function state of the web GL and the operations on it that the GL entry points
// (WebGl.cpp) and the display lists share: matrices, the primitive being assembled, the batch
// waiting for GlesBackend, and the recorded lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gl11/GlMatrix.h"
#include "gl11/GlesBackend.h"
#include "gl11/include/GL/gl.h"

namespace webgl {

constexpr int kModelview = 0, kProjection = 1, kTexture = 2; // the matrix stacks, by glMatrixMode
constexpr int kMatrixModes = 3;
constexpr int kStackDepth[kMatrixModes] = {32, 4, 4}; // matrices per stack, as deep as GL's minimum or more
constexpr int kMaxStackDepth = 32;
constexpr int kMaxListNesting = 64;            // glCallList inside lists, as GL limits it
constexpr size_t kInitialBatchVertices = 8192; // grown to the high-water mark, never per frame

enum class ListOp : uint8_t {
    Begin,
    End,
    Vertex,
    TexCoord,
    Colour,
    MatrixMode,
    LoadIdentity,
    PushMatrix,
    PopMatrix,
    Translate,
    Scale,
    Rotate,
    Enable,
    Disable,
    BlendFunc,
    BindTexture,
    CallList
};

// One recorded command of a display list.
struct ListEntry {
    ListOp Op;
    GLenum A = 0, B = 0; // enum, list or texture name arguments
    float F[4] = {};     // float arguments
};

struct State {
    // Matrices
    GlMatrix Stack[kMatrixModes][kMaxStackDepth];
    int Depth[kMatrixModes] = {0, 0, 0}; // index of each stack's top
    int Mode = 0;                        // the stack glMatrixMode chose
    GlMatrix Mvp;                        // projection × modelview, remade when either changes
    bool MvpStale = true;
    bool TextureIdentity = true; // the texture matrix is the identity: coordinates pass as they are

    // Current vertex attributes
    float Colour[4] = {1, 1, 1, 1};
    float TexCoord[2] = {0, 0};

    // Enables and their parameters
    bool Blend = false, Texturing = false, Lighting = false, DepthTest = false;
    GLenum BlendSrc = GL_ONE, BlendDst = GL_ZERO;
    GLuint Texture = 0; // bound to GL_TEXTURE_2D
    float ClearColour[4] = {0, 0, 0, 0};
    int PackAlignment = 4, UnpackAlignment = 4; // bytes; GLU's row layout follows them
    int MaxTextureSize = 2048;                  // pixels a side the context takes, asked at start

    // Primitive being assembled between glBegin and glEnd
    bool Inside = false;
    GLenum Primitive = 0;
    int PrimitiveVertices = 0; // vertices given since glBegin
    BatchVertex First;         // the primitive's first vertex (fans)
    BatchVertex Recent[3];     // the last three vertices, the latest first

    // The batch waiting to be drawn
    std::vector<BatchVertex> Batch;
    BatchState BatchKey;
    int DrawCalls = 0, FrameDrawCalls = 0;   // draw calls so far in this frame, and in the last
    int Primitives = 0, FramePrimitives = 0; // glBegin/glEnd pairs, the same way

    // Display lists: list n is Lists[n - 1]
    std::vector<std::vector<ListEntry>> Lists;
    GLuint Compiling = 0;        // the list glNewList opened, 0 when none
    bool CompileExecute = false; // GL_COMPILE_AND_EXECUTE: run the commands as well
    int Nesting = 0;

    std::vector<bool> TextureReady; // by name: level 0 uploaded, so the texture samples
};

extern State* const S;
extern bool Ready; // WebGlInit succeeded: calls before it (or after its failure) do nothing

GlMatrix& Top();      // the top of the stack glMatrixMode chose
void MatrixChanged(); // after any change of Top(): the combined matrix or the texture flag
void Flush();         // draws the batch waiting, if any

void DoVertex(float x, float y);
void DoBegin(GLenum mode);
void DoEnd();
void DoMatrixMode(GLenum mode);
void DoLoadIdentity();
void DoPushMatrix();
void DoPopMatrix();
void DoTranslate(float x, float y, float z);
void DoScale(float x, float y, float z);
void DoRotate(float angle, float x, float y, float z);
void DoEnable(GLenum cap, bool on);
void DoBlendFunc(GLenum src, GLenum dst);
void DoBindTexture(GLenum target, GLuint texture);
void DoCallList(GLuint list);

// While a list is being compiled, records the command; true when it is to run as well.
bool Record(ListOp op, GLenum a = 0, GLenum b = 0, float f0 = 0, float f1 = 0, float f2 = 0, float f3 = 0);

// Bytes from one row to the next for the given alignment.
size_t RowBytes(int width, int alignment);
bool IsRgba8(GLenum format, GLenum type);

} // namespace webgl
