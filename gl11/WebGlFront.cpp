// The fixed-function front of the web GL: GL 1.1 state on the CPU, immediate mode and display
// lists turned into batches of clip-space triangles for GlesBackend.
#include "gl11/WebGlFront.h"

#include <cmath>
#include <cstring>

namespace webgl {

State TheState;
State* const S = &TheState;
bool Ready = false;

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
bool Record(ListOp op, GLenum a, GLenum b, float f0, float f1, float f2, float f3) {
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

} // namespace webgl
