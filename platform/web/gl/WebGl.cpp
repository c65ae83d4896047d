// The fixed-function front of the web GL: GL 1.1 state on the CPU, immediate mode and display
// lists turned into batches of clip-space triangles for GlesBackend.
#include "platform/web/gl/WebGl.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/web/gl/GlMatrix.h"
#include "platform/web/gl/GlesBackend.h"
#include "platform/web/gl/GluImage.h"
#include "platform/web/gl/include/GL/gl.h"
#include "platform/web/gl/include/GL/glu.h"

namespace {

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

State TheState;
State* const S = &TheState;
bool Ready = false; // WebGlInit succeeded: calls before it (or after its failure) do nothing

GlMatrix& Top() { return S->Stack[S->Mode][S->Depth[S->Mode]]; }

void MatrixChanged() {
    if (S->Mode == kTexture)
        S->TextureIdentity = MatrixIsIdentity(Top());
    else
        S->MvpStale = true;
}

// --- batching ---

void Flush() {
    if (S->Batch.empty()) return;
    GlesDraw(S->BatchKey, S->Batch.data(), int(S->Batch.size()));
    ++S->DrawCalls;
    S->Batch.clear();
}

BatchState CurrentKey() {
    BatchState k;
    const GLuint t = S->Texture;
    if (S->Texturing && t < S->TextureReady.size() && S->TextureReady[t]) k.Texture = t;
    k.Blend = S->Blend;
    if (k.Blend) {
        k.BlendSrc = S->BlendSrc;
        k.BlendDst = S->BlendDst;
    }
    return k;
}

// A row of a matrix applied to (x, y, 0, 1) as the fixed function's vertex program does: four
// products added in column order, z's and w's terms being exactly 0 and the last column.
float Row(const GlMatrix& m, int r, float x, float y) { return (x * m.M[r] + y * m.M[4 + r]) + m.M[12 + r]; }

float Saturate(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; } // not-a-number becomes 0

void EmitTriangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
    S->Batch.push_back(a);
    S->Batch.push_back(b);
    S->Batch.push_back(c);
}

// Split as Mesa's rasteriser splits a quad, so the pixels along the shared edge match.
void EmitQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d) {
    EmitTriangle(a, b, d);
    EmitTriangle(b, c, d);
}

void DoVertex(float x, float y) {
    if (!S->Inside) return;
    if (S->MvpStale) {
        MatrixProduct(&S->Mvp, S->Stack[kProjection][S->Depth[kProjection]],
                      S->Stack[kModelview][S->Depth[kModelview]]);
        S->MvpStale = false;
    }
    BatchVertex v;
    v.X = Row(S->Mvp, 0, x, y);
    v.Y = Row(S->Mvp, 1, x, y);
    if (S->TextureIdentity) {
        v.S = S->TexCoord[0];
        v.T = S->TexCoord[1];
    } else {
        const GlMatrix& t = S->Stack[kTexture][S->Depth[kTexture]];
        v.S = Row(t, 0, S->TexCoord[0], S->TexCoord[1]);
        v.T = Row(t, 1, S->TexCoord[0], S->TexCoord[1]);
    }
    v.R = Saturate(S->Colour[0]);
    v.G = Saturate(S->Colour[1]);
    v.B = Saturate(S->Colour[2]);
    v.A = Saturate(S->Colour[3]);

    const int n = S->PrimitiveVertices++;
    const BatchVertex* h = S->Recent; // h[0] the vertex before v, h[1] the one before that, ...
    switch (S->Primitive) {
    case GL_TRIANGLES:
        if (n % 3 == 2) EmitTriangle(h[1], h[0], v);
        break;
    case GL_QUADS:
        if (n % 4 == 3) EmitQuad(h[2], h[1], h[0], v);
        break;
    case GL_TRIANGLE_STRIP:
        // Every other triangle is turned round so that all keep the strip's winding.
        if (n >= 2 && n % 2 == 0) EmitTriangle(h[1], h[0], v);
        if (n >= 2 && n % 2 == 1) EmitTriangle(h[0], h[1], v);
        break;
    case GL_TRIANGLE_FAN:
    case GL_POLYGON:
        if (n >= 2) EmitTriangle(S->First, h[0], v);
        break;
    case GL_QUAD_STRIP:
        if (n >= 3 && n % 2 == 1) EmitQuad(h[2], h[1], v, h[0]);
        break;
    }
    if (n == 0) S->First = v;
    S->Recent[2] = S->Recent[1];
    S->Recent[1] = S->Recent[0];
    S->Recent[0] = v;
}

void DoBegin(GLenum mode) {
    if (S->Inside) return;
    switch (mode) {
    case GL_TRIANGLES:
    case GL_TRIANGLE_STRIP:
    case GL_TRIANGLE_FAN:
    case GL_QUADS:
    case GL_QUAD_STRIP:
    case GL_POLYGON: break;
    default: return; // points and lines are not drawn
    }
    const BatchState key = CurrentKey();
    if (key != S->BatchKey) {
        Flush();
        S->BatchKey = key;
    }
    S->Inside = true;
    ++S->Primitives;
    S->Primitive = mode;
    S->PrimitiveVertices = 0;
}

void DoEnd() { S->Inside = false; }

void DoMatrixMode(GLenum mode) {
    if (mode == GL_MODELVIEW) S->Mode = kModelview;
    if (mode == GL_PROJECTION) S->Mode = kProjection;
    if (mode == GL_TEXTURE) S->Mode = kTexture;
}

void DoLoadIdentity() {
    MatrixIdentity(&Top());
    MatrixChanged();
}

void DoPushMatrix() {
    int& d = S->Depth[S->Mode];
    if (d + 1 >= kStackDepth[S->Mode]) return; // overflow: GL ignores the call
    S->Stack[S->Mode][d + 1] = S->Stack[S->Mode][d];
    ++d;
}

void DoPopMatrix() {
    int& d = S->Depth[S->Mode];
    if (d == 0) return;
    --d;
    MatrixChanged();
}

void DoTranslate(float x, float y, float z) {
    MatrixTranslate(&Top(), x, y, z);
    MatrixChanged();
}

void DoScale(float x, float y, float z) {
    MatrixScale(&Top(), x, y, z);
    MatrixChanged();
}

void DoRotate(float angle, float x, float y, float z) {
    if (angle == 0) return; // as Mesa: no rotation, no arithmetic
    MatrixRotate(&Top(), angle, x, y, z);
    MatrixChanged();
}

void DoEnable(GLenum cap, bool on) {
    switch (cap) {
    case GL_BLEND: S->Blend = on; break;
    case GL_TEXTURE_2D: S->Texturing = on; break;
    case GL_LIGHTING: S->Lighting = on; break;
    case GL_DEPTH_TEST:
        if (S->DepthTest == on) break;
        Flush();
        S->DepthTest = on;
        GlesDepthTest(on);
        break;
    }
}

void DoBlendFunc(GLenum src, GLenum dst) {
    S->BlendSrc = src;
    S->BlendDst = dst;
}

void DoBindTexture(GLenum target, GLuint texture) {
    if (target == GL_TEXTURE_2D) S->Texture = texture;
}

void DoCallList(GLuint list);

void Replay(const std::vector<ListEntry>& entries) {
    for (const ListEntry& e : entries) {
        switch (e.Op) {
        case ListOp::Begin: DoBegin(e.A); break;
        case ListOp::End: DoEnd(); break;
        case ListOp::Vertex: DoVertex(e.F[0], e.F[1]); break;
        case ListOp::TexCoord:
            S->TexCoord[0] = e.F[0];
            S->TexCoord[1] = e.F[1];
            break;
        case ListOp::Colour: std::memcpy(S->Colour, e.F, sizeof S->Colour); break;
        case ListOp::MatrixMode: DoMatrixMode(e.A); break;
        case ListOp::LoadIdentity: DoLoadIdentity(); break;
        case ListOp::PushMatrix: DoPushMatrix(); break;
        case ListOp::PopMatrix: DoPopMatrix(); break;
        case ListOp::Translate: DoTranslate(e.F[0], e.F[1], e.F[2]); break;
        case ListOp::Scale: DoScale(e.F[0], e.F[1], e.F[2]); break;
        case ListOp::Rotate: DoRotate(e.F[0], e.F[1], e.F[2], e.F[3]); break;
        case ListOp::Enable: DoEnable(e.A, true); break;
        case ListOp::Disable: DoEnable(e.A, false); break;
        case ListOp::BlendFunc: DoBlendFunc(e.A, e.B); break;
        case ListOp::BindTexture: DoBindTexture(e.A, e.B); break;
        case ListOp::CallList: DoCallList(e.A); break;
        }
    }
}

void DoCallList(GLuint list) {
    if (list == 0 || list > S->Lists.size() || S->Nesting >= kMaxListNesting) return;
    ++S->Nesting;
    Replay(S->Lists[list - 1]);
    --S->Nesting;
}

// While a list is being compiled, records the command; true when it is to run as well.
bool Record(ListOp op, GLenum a = 0, GLenum b = 0, float f0 = 0, float f1 = 0, float f2 = 0, float f3 = 0) {
    if (!Ready || !S->Compiling) return Ready;
    ListEntry e;
    e.Op = op;
    e.A = a;
    e.B = b;
    e.F[0] = f0;
    e.F[1] = f1;
    e.F[2] = f2;
    e.F[3] = f3;
    S->Lists[S->Compiling - 1].push_back(e);
    return S->CompileExecute;
}

// Bytes from one row to the next for the given alignment.
size_t RowBytes(int width, int alignment) {
    const size_t bytes = size_t(width) * 4;
    const size_t a = alignment > 0 ? size_t(alignment) : 1;
    return (bytes + a - 1) / a * a;
}

bool IsRgba8(GLenum format, GLenum type) { return format == GL_RGBA && type == GL_UNSIGNED_BYTE; }

} // namespace

bool WebGlInit() {
    for (int m = 0; m < kMatrixModes; ++m) {
        S->Depth[m] = 0;
        MatrixIdentity(&S->Stack[m][0]);
    }
    S->MvpStale = true;
    S->TextureIdentity = true;
    S->Batch.reserve(kInitialBatchVertices);
    Ready = GlesInit();
    if (Ready) S->MaxTextureSize = GlesMaxTextureSize();
    return Ready;
}

void WebGlEndFrame() {
    if (!Ready) return;
    Flush();
    S->FrameDrawCalls = S->DrawCalls;
    S->FramePrimitives = S->Primitives;
    S->DrawCalls = S->Primitives = 0;
}

int WebGlFrameDrawCalls() { return S->FrameDrawCalls; }
int WebGlFramePrimitives() { return S->FramePrimitives; }

extern "C" {

void glBegin(GLenum mode) {
    if (Record(ListOp::Begin, mode)) DoBegin(mode);
}

void glEnd(void) {
    if (Record(ListOp::End)) DoEnd();
}

void glVertex2f(GLfloat x, GLfloat y) {
    if (Record(ListOp::Vertex, 0, 0, x, y)) DoVertex(x, y);
}

void glTexCoord2f(GLfloat s, GLfloat t) {
    if (!Record(ListOp::TexCoord, 0, 0, s, t)) return;
    S->TexCoord[0] = s;
    S->TexCoord[1] = t;
}

void glNormal3f(GLfloat, GLfloat, GLfloat) {} // lighting is never on

void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    if (!Record(ListOp::Colour, 0, 0, red, green, blue, alpha)) return;
    S->Colour[0] = red;
    S->Colour[1] = green;
    S->Colour[2] = blue;
    S->Colour[3] = alpha;
}

void glMatrixMode(GLenum mode) {
    if (Record(ListOp::MatrixMode, mode)) DoMatrixMode(mode);
}

void glLoadIdentity(void) {
    if (Record(ListOp::LoadIdentity)) DoLoadIdentity();
}

void glPushMatrix(void) {
    if (Record(ListOp::PushMatrix)) DoPushMatrix();
}

void glPopMatrix(void) {
    if (Record(ListOp::PopMatrix)) DoPopMatrix();
}

void glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
    if (Record(ListOp::Translate, 0, 0, x, y, z)) DoTranslate(x, y, z);
}

void glScalef(GLfloat x, GLfloat y, GLfloat z) {
    if (Record(ListOp::Scale, 0, 0, x, y, z)) DoScale(x, y, z);
}

void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    if (Record(ListOp::Rotate, 0, 0, angle, x, y, z)) DoRotate(angle, x, y, z);
}

void glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear, GLdouble zFar) {
    // Not compiled into lists (the game never does that); GL takes the bounds to float first.
    if (!Ready || (S->Compiling && !S->CompileExecute)) return;
    MatrixOrtho(&Top(), float(left), float(right), float(bottom), float(top), float(zNear), float(zFar));
    MatrixChanged();
}

GLuint glGenLists(GLsizei range) {
    if (!Ready || range <= 0) return 0;
    const GLuint first = GLuint(S->Lists.size()) + 1;
    S->Lists.resize(S->Lists.size() + size_t(range));
    return first;
}

void glNewList(GLuint list, GLenum mode) {
    if (!Ready || S->Compiling || list == 0 || list > S->Lists.size()) return;
    if (mode != GL_COMPILE && mode != GL_COMPILE_AND_EXECUTE) return;
    S->Lists[list - 1].clear();
    S->Compiling = list;
    S->CompileExecute = mode == GL_COMPILE_AND_EXECUTE;
}

void glEndList(void) { S->Compiling = 0; }

void glCallList(GLuint list) {
    if (Record(ListOp::CallList, list)) DoCallList(list);
}

void glEnable(GLenum cap) {
    if (Record(ListOp::Enable, cap)) DoEnable(cap, true);
}

void glDisable(GLenum cap) {
    if (Record(ListOp::Disable, cap)) DoEnable(cap, false);
}

void glBlendFunc(GLenum sfactor, GLenum dfactor) {
    if (Record(ListOp::BlendFunc, sfactor, dfactor)) DoBlendFunc(sfactor, dfactor);
}

void glGenTextures(GLsizei n, GLuint* textures) {
    if (!Ready) return;
    for (GLsizei i = 0; i < n; ++i)
        textures[i] = GlesGenTexture();
}

void glBindTexture(GLenum target, GLuint texture) {
    if (Record(ListOp::BindTexture, target, texture)) DoBindTexture(target, texture);
}

void glTexParameteri(GLenum target, GLenum pname, GLint param) {
    if (!Ready || target != GL_TEXTURE_2D || S->Texture == 0) return;
    if (param == GL_CLAMP) param = GL_CLAMP_TO_EDGE; // ES has no border to clamp to
    Flush();
    GlesTexParameter(S->Texture, pname, param);
}

void glTexEnvi(GLenum, GLenum, GLint) {} // GL_MODULATE is the only mode and the default

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    if (!Ready) return;
    Flush();
    GlesViewport(x, y, width, height);
}

void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
    if (!Ready) return;
    const float c[4] = {red, green, blue, alpha};
    for (int i = 0; i < 4; ++i)
        S->ClearColour[i] = c[i] > 0 ? (c[i] < 1 ? c[i] : 1) : 0;
}

void glClear(GLbitfield mask) {
    if (!Ready) return;
    Flush();
    GlesClear(mask, S->ClearColour);
}

void glReadBuffer(GLenum) {} // ES reads the buffer being drawn, the back buffer

void glPixelStorei(GLenum pname, GLint param) {
    if (!Ready || (param != 1 && param != 2 && param != 4 && param != 8)) return;
    if (pname == GL_PACK_ALIGNMENT) S->PackAlignment = param;
    if (pname == GL_UNPACK_ALIGNMENT) S->UnpackAlignment = param;
    if (pname == GL_PACK_ALIGNMENT || pname == GL_UNPACK_ALIGNMENT) GlesPixelStore(pname, param);
}

void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                  GLvoid* pixels) {
    if (!Ready || !IsRgba8(format, type)) return;
    Flush();
    GlesReadPixels(x, y, width, height, format, type, pixels);
}

GLint gluScaleImage(GLenum format, GLsizei widthin, GLsizei heightin, GLenum typein, const void* datain,
                    GLsizei widthout, GLsizei heightout, GLenum typeout, GLvoid* dataout) {
    if (widthin == 0 || heightin == 0 || widthout == 0 || heightout == 0) return 0;
    if (widthin < 0 || heightin < 0 || widthout < 0 || heightout < 0) return GLU_INVALID_VALUE;
    if (!IsRgba8(format, typein) || !IsRgba8(format, typeout)) return GLU_INVALID_ENUM;
    const int unpack = S->UnpackAlignment, pack = S->PackAlignment;
    if (!GluScaleImage(widthin, heightin, static_cast<const uint8_t*>(datain), RowBytes(widthin, unpack),
                       widthout, heightout, static_cast<uint8_t*>(dataout), RowBytes(widthout, pack)))
        return GLU_OUT_OF_MEMORY;
    return 0;
}

GLint gluBuild2DMipmaps(GLenum target, GLint internalFormat, GLsizei width, GLsizei height, GLenum format,
                        GLenum type, const void* data) {
    if (width < 1 || height < 1) return GLU_INVALID_VALUE;
    if (target != GL_TEXTURE_2D || !IsRgba8(format, type) ||
        (internalFormat != GL_RGBA && internalFormat != 4))
        return GLU_INVALID_ENUM;
    if (!Ready || S->Texture == 0) return 0;
    Flush();
    // Level 0 is the picture at the power-of-two sides GLU picks, halved together while either
    // is more than the context takes (GLU's test of a proxy texture comes to the same).
    int w = GluPowerOfTwo(width), h = GluPowerOfTwo(height);
    while ((w > S->MaxTextureSize || h > S->MaxTextureSize) && (w > 1 || h > 1)) {
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
    }
    const uint8_t* level = static_cast<const uint8_t*>(data);
    const size_t rowBytes = RowBytes(width, S->UnpackAlignment);
    // Start-up work: scratch images that go when the call returns. A picture too large for the
    // memory there is gives GLU's error and leaves the texture without pixels (drawn untextured).
    std::unique_ptr<uint8_t[]> scaled;
    if (w != width || h != height || rowBytes != size_t(width) * 4) {
        scaled.reset(new (std::nothrow) uint8_t[size_t(w) * h * 4]);
        if (!scaled || !GluScaleImage(width, height, level, rowBytes, w, h, scaled.get(), size_t(w) * 4))
            return GLU_OUT_OF_MEMORY;
        level = scaled.get();
    }
    const size_t halfBytes = size_t(w > 1 ? w / 2 : 1) * (h > 1 ? h / 2 : 1) * 4;
    std::unique_ptr<uint8_t[]> halves[2] = {
        std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[halfBytes]),
        std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[halfBytes])};
    if (!halves[0] || !halves[1]) return GLU_OUT_OF_MEMORY;
    for (int n = 0;; ++n) {
        GlesTexImage(S->Texture, n, w, h, level);
        if (w == 1 && h == 1) break;
        uint8_t* next = halves[n % 2].get();
        GluHalveImage(w, h, level, size_t(w) * 4, next);
        level = next;
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
    }
    if (S->TextureReady.size() <= S->Texture) S->TextureReady.resize(S->Texture + 1);
    S->TextureReady[S->Texture] = true;
    return 0;
}

} // extern "C"
