// The GL 1.1 and GLU entry points of the web GL, over the fixed-function front (WebGlFront):
// each is recorded while a display list is compiled and run otherwise.
#include "gl11/WebGl.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "gl11/GlMatrix.h"
#include "gl11/GlesBackend.h"
#include "gl11/GluImage.h"
#include "gl11/WebGlFront.h"
#include "gl11/include/GL/gl.h"
#include "gl11/include/GL/glu.h"

using namespace webgl;

bool WebGlInit() {
    // Each matrix mode starts with its stack index at 0 and an identity matrix in that slot, so
    // matrix calls have a top to work on before the first glLoadIdentity.
    for (int m = 0; m < kMatrixModes; ++m) {
        S->Depth[m] = 0;
        MatrixIdentity(&S->Stack[m][0]);
    }
    S->MvpStale = true;
    S->TextureIdentity = true;
    S->Batch.reserve(kInitialBatchVertices);
    // Ready gates the drawing and texture entry points. If GlesInit fails it stays false, and they
    // return without reaching the backend. The texture limit is asked for only after success
    // because it needs a working context.
    Ready = GlesInit();
    if (Ready) S->MaxTextureSize = GlesMaxTextureSize();
    return Ready;
}

bool WebGlRestore() {
    if (!Ready) return false;
    // A batch begun in the lost context is not drawn in the new one: the frame it belonged to
    // was never shown.
    S->Batch.clear();
    return GlesRestore();
}

void WebGlEndFrame() {
    if (!Ready) return;
    // The last batch is drawn before the counters are copied and zeroed, so its draw call counts
    // towards the frame that is ending.
    Flush();
    S->FrameDrawCalls = S->DrawCalls;
    S->FramePrimitives = S->Primitives;
    S->DrawCalls = S->Primitives = 0;
}

int WebGlFrameDrawCalls() { return S->FrameDrawCalls; }
int WebGlFramePrimitives() { return S->FramePrimitives; }

namespace {

// The bound texture has its level 0: from now on it samples rather than drawing untextured.
void MarkTextureReady() {
    // The table is indexed by texture name and grows on demand: name 5 with three slots resizes it
    // to six, the new ones false.
    if (S->TextureReady.size() <= S->Texture) S->TextureReady.resize(S->Texture + 1);
    S->TextureReady[S->Texture] = true;
}

} // namespace

extern "C" {

void glBegin(GLenum mode) {
    // Record receives the operation with its arguments, and its result decides whether the call
    // also runs now. Most entry points below follow this pattern.
    if (Record(ListOp::Begin, mode)) DoBegin(mode);
}

void glEnd(void) {
    if (Record(ListOp::End)) DoEnd();
}

void glVertex2f(GLfloat x, GLfloat y) {
    // The two zeros fill the integer arguments that come before the floats.
    if (Record(ListOp::Vertex, 0, 0, x, y)) DoVertex(x, y);
}

void glTexCoord2f(GLfloat s, GLfloat t) {
    // The coordinate is kept for later vertices. Each BatchVertex carries its own, and BatchState
    // has none, so changing it needs no flush.
    if (!Record(ListOp::TexCoord, 0, 0, s, t)) return;
    S->TexCoord[0] = s;
    S->TexCoord[1] = t;
}

void glNormal3f(GLfloat, GLfloat, GLfloat) {} // lighting is never on

void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    // The colour is stored as given, unclamped, although BatchVertex wants 0 … 1.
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
    // Must follow the change to the top matrix, which MatrixOrtho makes in place.
    MatrixChanged();
}

GLuint glGenLists(GLsizei range) {
    if (!Ready || range <= 0) return 0;
    // A list's name is its index plus one, which leaves 0 free to mean failure. With three lists
    // present, a range of 2 returns 4 and makes names 4 and 5.
    const GLuint first = GLuint(S->Lists.size()) + 1;
    S->Lists.resize(S->Lists.size() + size_t(range));
    return first;
}

void glNewList(GLuint list, GLenum mode) {
    // A list cannot be opened inside another, and its name must come from glGenLists. Name 0 is
    // refused because Compiling uses 0 for no open list.
    if (!Ready || S->Compiling || list == 0 || list > S->Lists.size()) return;
    if (mode != GL_COMPILE && mode != GL_COMPILE_AND_EXECUTE) return;
    // Compiling an existing name again replaces its contents rather than adding to them.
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
    // Runs at once even while a list is open, as GL requires, since the caller needs the names
    // now.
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
    // Batched triangles refer to the texture by name only, so they are drawn before the parameter
    // changes; otherwise they would be sampled with the new setting.
    Flush();
    GlesTexParameter(S->Texture, pname, param);
}

void glTexEnvi(GLenum, GLenum, GLint) {} // GL_MODULATE is the only mode and the default

void glTexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height,
                  GLint border, GLenum format, GLenum type, const GLvoid* pixels) {
    // Anything outside this subset is dropped without an error and leaves the texture as it was.
    // An internal format of 4 is GL 1.0's component count, equal to GL_RGBA here.
    if (!Ready || S->Texture == 0 || target != GL_TEXTURE_2D || level != 0 || border != 0 ||
        !IsRgba8(format, type) || (internalformat != GL_RGBA && internalformat != 4) || width < 1 ||
        height < 1 || width > S->MaxTextureSize || height > S->MaxTextureSize || !pixels)
        return;
    // Triangles still waiting must sample the old pixels, so they are drawn before the upload.
    Flush();
    const uint8_t* rows = static_cast<const uint8_t*>(pixels);
    // Four-byte pixels fill rows exactly at alignments 1, 2 and 4. Only 8 can pad them: a width of
    // 3 has 12 bytes of pixels in a 16-byte row.
    const size_t tight = size_t(width) * 4, rowBytes = RowBytes(width, S->UnpackAlignment);
    // The ES side takes the rows tightly packed; rows padded to a wider alignment are packed first.
    std::unique_ptr<uint8_t[]> packed;
    if (rowBytes != tight) {
        packed.reset(new (std::nothrow) uint8_t[tight * size_t(height)]);
        if (!packed) return;
        for (int y = 0; y < height; ++y)
            std::memcpy(packed.get() + tight * size_t(y), rows + rowBytes * size_t(y), tight);
        rows = packed.get();
    }
    GlesTexImage(S->Texture, 0, width, height, rows);
    MarkTextureReady();
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    if (!Ready) return;
    // Batched vertices are in clip space and meet the viewport only when drawn, so they go out
    // under the old one.
    Flush();
    GlesViewport(x, y, width, height);
}

void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
    if (!Ready) return;
    const float c[4] = {red, green, blue, alpha};
    // Clamps to 0 … 1: 1.5 becomes 1 and -0.2 becomes 0. A NaN fails the first comparison and also
    // becomes 0.
    for (int i = 0; i < 4; ++i)
        S->ClearColour[i] = c[i] > 0 ? (c[i] < 1 ? c[i] : 1) : 0;
}

void glClear(GLbitfield mask) {
    if (!Ready) return;
    // Primitives issued before the clear must be drawn before it, or they would appear on top of
    // the cleared picture.
    Flush();
    GlesClear(mask, S->ClearColour);
}

void glReadBuffer(GLenum) {} // ES reads the buffer being drawn, the back buffer

void glGetIntegerv(GLenum pname, GLint* params) {
    if (Ready && pname == GL_MAX_TEXTURE_SIZE && params) *params = S->MaxTextureSize;
}

void glFinish(void) {
    if (!Ready) return;
    Flush();
    GlesFinish();
}

void glPixelStorei(GLenum pname, GLint param) {
    if (!Ready || (param != 1 && param != 2 && param != 4 && param != 8)) return;
    // The alignments are kept here for the row arithmetic on the CPU and also passed to the
    // backend.
    if (pname == GL_PACK_ALIGNMENT) S->PackAlignment = param;
    if (pname == GL_UNPACK_ALIGNMENT) S->UnpackAlignment = param;
    if (pname == GL_PACK_ALIGNMENT || pname == GL_UNPACK_ALIGNMENT) GlesPixelStore(pname, param);
}

void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                  GLvoid* pixels) {
    if (!Ready || !IsRgba8(format, type)) return;
    // The pixels read must include primitives that are still batched.
    Flush();
    GlesReadPixels(x, y, width, height, format, type, pixels);
}

GLint gluScaleImage(GLenum format, GLsizei widthin, GLsizei heightin, GLenum typein, const void* datain,
                    GLsizei widthout, GLsizei heightout, GLenum typeout, GLvoid* dataout) {
    // A zero side is tested first, so it returns success even if another side is negative. The
    // scaling itself is CPU work and does not ask for Ready.
    if (widthin == 0 || heightin == 0 || widthout == 0 || heightout == 0) return 0;
    if (widthin < 0 || heightin < 0 || widthout < 0 || heightout < 0) return GLU_INVALID_VALUE;
    if (!IsRgba8(format, typein) || !IsRgba8(format, typeout)) return GLU_INVALID_ENUM;
    // Input rows follow the unpack alignment and output rows the pack alignment, as for GL uploads
    // and reads.
    const int unpack = S->UnpackAlignment, pack = S->PackAlignment;
    if (!GluScaleImage(widthin, heightin, static_cast<const uint8_t*>(datain), RowBytes(widthin, unpack),
                       widthout, heightout, static_cast<uint8_t*>(dataout), RowBytes(widthout, pack)))
        return GLU_OUT_OF_MEMORY;
    return 0;
}

GLint gluBuild2DMipmaps(GLenum target, GLint internalFormat, GLsizei width, GLsizei height, GLenum format,
                        GLenum type, const void* data) {
    // Argument errors are reported even when there is no context or no bound texture; those two
    // cases return 0 with nothing uploaded.
    if (width < 1 || height < 1) return GLU_INVALID_VALUE;
    if (target != GL_TEXTURE_2D || !IsRgba8(format, type) ||
        (internalFormat != GL_RGBA && internalFormat != 4))
        return GLU_INVALID_ENUM;
    if (!Ready || S->Texture == 0) return 0;
    Flush();
    // Level 0 is the picture at the power-of-two sides GLU picks, halved together while either
    // is more than the context takes (GLU's test of a proxy texture comes to the same).
    int w = GluPowerOfTwo(width), h = GluPowerOfTwo(height);
    // Both sides halve in the same step to keep their ratio: 4096 × 1024 with a limit of 2048
    // becomes 2048 × 512. A side already at 1 stays there.
    while ((w > S->MaxTextureSize || h > S->MaxTextureSize) && (w > 1 || h > 1)) {
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
    }
    const uint8_t* level = static_cast<const uint8_t*>(data);
    const size_t rowBytes = RowBytes(width, S->UnpackAlignment);
    // Start-up work: scratch images that go when the call returns. A picture too large for the
    // memory there is gives GLU's error and leaves the texture without pixels (drawn untextured).
    std::unique_ptr<uint8_t[]> scaled;
    // Padded rows alone also lead here. At equal sizes each output pixel covers exactly one input
    // pixel, so the scaler returns the same values, tightly packed.
    if (w != width || h != height || rowBytes != size_t(width) * 4) {
        scaled.reset(new (std::nothrow) uint8_t[size_t(w) * h * 4]);
        if (!scaled || !GluScaleImage(width, height, level, rowBytes, w, h, scaled.get(), size_t(w) * 4))
            return GLU_OUT_OF_MEMORY;
        level = scaled.get();
    }
    // The size of level 1, the largest level these buffers hold: 8 × 4 needs 4 × 2 × 4 = 32 bytes.
    const size_t halfBytes = size_t(w > 1 ? w / 2 : 1) * (h > 1 ? h / 2 : 1) * 4;
    std::unique_ptr<uint8_t[]> halves[2] = {
        std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[halfBytes]),
        std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[halfBytes])};
    if (!halves[0] || !halves[1]) return GLU_OUT_OF_MEMORY;
    // Uploads down to 1 × 1, since mipmap filtering needs the full chain: 8 × 2 gives 8 × 2, 4 ×
    // 1, 2 × 1 and 1 × 1. The break comes before the halving because GluHalveImage does not take a
    // 1 × 1 image.
    for (int n = 0;; ++n) {
        GlesTexImage(S->Texture, n, w, h, level);
        if (w == 1 && h == 1) break;
        // The buffers alternate so that a level is not overwritten while the next is computed from
        // it: level 1 goes to the first, level 2 to the second, level 3 to the first again. The
        // caller's data, which may itself be level 0, is only read.
        uint8_t* next = halves[n % 2].get();
        GluHalveImage(w, h, level, size_t(w) * 4, next);
        level = next;
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
    }
    MarkTextureReady();
    return 0;
}

} // extern "C"
