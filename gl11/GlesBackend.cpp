#include "gl11/GlesBackend.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#ifdef __EMSCRIPTEN__
// The emscripten_gl names reach WebGL even though the front defines the gl names itself.
#include <webgl/webgl1.h>
#define ES(name) emscripten_gl##name
#else
// Without prototypes: the front defines the gl names, the ES ones come through SDL's loader.
#define GL_GLES_PROTOTYPES 0
#include <GLES2/gl2.h>
#include <SDL.h>
#define ES(name) Es.name
#endif

namespace {

#define VELMO_GLES_CALLS(X)                                                                                  \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                                                 \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                                                   \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                                                       \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                                                       \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                                                                     \
    X(PFNGLBLENDFUNCPROC, BlendFunc)                                                                         \
    X(PFNGLBUFFERDATAPROC, BufferData)                                                                       \
    X(PFNGLCLEARPROC, Clear)                                                                                 \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                                                       \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                                                                 \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                                                 \
    X(PFNGLCREATESHADERPROC, CreateShader)                                                                   \
    X(PFNGLDISABLEPROC, Disable)                                                                             \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                                                                       \
    X(PFNGLENABLEPROC, Enable)                                                                               \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                                             \
    X(PFNGLFINISHPROC, Finish)                                                                               \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                                                       \
    X(PFNGLGENTEXTURESPROC, GenTextures)                                                                     \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                                                                     \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                                   \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                                     \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                                       \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                                     \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                                                                     \
    X(PFNGLREADPIXELSPROC, ReadPixels)                                                                       \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                                                                   \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                                                       \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                                                 \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                                                         \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                                                       \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                                     \
    X(PFNGLVIEWPORTPROC, Viewport)

#ifndef __EMSCRIPTEN__
struct EsCalls {
#define VELMO_GLES_MEMBER(type, name) type name = nullptr;
    VELMO_GLES_CALLS(VELMO_GLES_MEMBER)
#undef VELMO_GLES_MEMBER
} Es;

bool LoadCalls() {
    bool all = true;
#define VELMO_GLES_LOAD(type, name)                                                                          \
    Es.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                                     \
    all = all && Es.name != nullptr;
    VELMO_GLES_CALLS(VELMO_GLES_LOAD)
#undef VELMO_GLES_LOAD
    return all;
}
#else
bool LoadCalls() { return true; }
#endif

constexpr GLuint kPositionAttrib = 0, kTexCoordAttrib = 1, kColourAttrib = 2;

constexpr const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aColour;
varying vec2 vTexCoord;
varying vec4 vColour;
void main() {
    vTexCoord = aTexCoord;
    vColour = aColour;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

// Texture colour times vertex colour: the fixed function's GL_MODULATE. Samplers default to low
// precision, which Mesa takes at its word (16-bit texels, off by one level after the multiply),
// so the sampler asks for full precision where the context has it.
constexpr const char* kTexturedShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
varying vec2 vTexCoord;
varying vec4 vColour;
void main() { gl_FragColor = texture2D(uTexture, vTexCoord) * vColour; }
)";

constexpr const char* kColourShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 vTexCoord;
varying vec4 vColour;
void main() { gl_FragColor = vColour; }
)";

// What the ES context is set to, so that a batch with the same state sets nothing.
struct Applied {
    GLuint Program = 0;
    GLuint Texture = 0;
    bool Blend = false;
    GLenum BlendSrc = GL_ONE, BlendDst = GL_ZERO;
} Now;

GLuint TexturedProgram = 0, ColourProgram = 0;

// What the ES side was given beyond the programs and the buffer, kept because a lost context
// forgets it all and a restored one starts empty: every texture with its pixels and parameters
// (the game's texture names are ours, the ES names behind them new after every restore), and
// the state set outside a batch.
struct TextureLevel {
    int Width = 0, Height = 0;
    std::unique_ptr<uint8_t[]> Rgba; // tightly packed rows; null: no memory was left to keep them
};
struct TextureRecord {
    GLuint Es = 0;                                    // the ES name in the current context
    std::vector<TextureLevel> Levels;                 // by level; no pixels: never given
    std::vector<std::pair<GLenum, GLint>> Parameters; // each name once, its latest value
};
std::vector<TextureRecord> Textures; // texture n is Textures[n - 1]
bool DepthTest = false;
GLint ViewportBox[4] = {0, 0, 0, 0};
bool ViewportSet = false;
std::vector<std::pair<GLenum, GLint>> PixelStores; // each name once, its latest value

void Remember(std::vector<std::pair<GLenum, GLint>>* list, GLenum name, GLint value) {
    for (auto& entry : *list) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    list->emplace_back(name, value);
}

TextureRecord* Texture(uint32_t name) { return name && name <= Textures.size() ? &Textures[name - 1] : nullptr; }

GLuint CompileShader(GLenum kind, const char* source) {
    const GLuint shader = ES(CreateShader)(kind);
    ES(ShaderSource)(shader, 1, &source, nullptr);
    ES(CompileShader)(shader);
    GLint ok = 0;
    ES(GetShaderiv)(shader, GL_COMPILE_STATUS, &ok);
    return ok ? shader : 0;
}

GLuint LinkProgram(GLuint vertex, const char* fragmentSource) {
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertex || !fragment) return 0;
    const GLuint program = ES(CreateProgram)();
    ES(AttachShader)(program, vertex);
    ES(AttachShader)(program, fragment);
    ES(BindAttribLocation)(program, kPositionAttrib, "aPosition");
    ES(BindAttribLocation)(program, kTexCoordAttrib, "aTexCoord");
    ES(BindAttribLocation)(program, kColourAttrib, "aColour");
    ES(LinkProgram)(program);
    GLint ok = 0;
    ES(GetProgramiv)(program, GL_LINK_STATUS, &ok);
    return ok ? program : 0;
}

void BindForChange(GLuint texture) {
    if (Now.Texture == texture) return;
    const TextureRecord* t = Texture(texture);
    ES(BindTexture)(GL_TEXTURE_2D, t ? t->Es : 0);
    Now.Texture = texture;
}

// One level of the texture bound.
void Upload(int level, int width, int height, const uint8_t* rgba) {
    // The rows are tightly packed whatever alignment the game set for its own uploads.
    ES(PixelStorei)(GL_UNPACK_ALIGNMENT, 1);
    ES(TexImage2D)(GL_TEXTURE_2D, level, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    ES(PixelStorei)(GL_UNPACK_ALIGNMENT, 4);
}

} // namespace

bool GlesInit() {
    if (!LoadCalls()) return false;
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader);
    TexturedProgram = LinkProgram(vertex, kTexturedShader);
    ColourProgram = LinkProgram(vertex, kColourShader);
    if (!TexturedProgram || !ColourProgram) return false;
    ES(UseProgram)(TexturedProgram);
    ES(Uniform1i)(ES(GetUniformLocation)(TexturedProgram, "uTexture"), 0);
    Now.Program = TexturedProgram;
    ES(ActiveTexture)(GL_TEXTURE0);

    // One vertex buffer, refilled by every batch; nothing else in the process binds buffers, so
    // the attribute layout is set once.
    GLuint buffer = 0;
    ES(GenBuffers)(1, &buffer);
    ES(BindBuffer)(GL_ARRAY_BUFFER, buffer);
    constexpr GLsizei stride = sizeof(BatchVertex);
    ES(VertexAttribPointer)
    (kPositionAttrib, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(BatchVertex, X)));
    ES(VertexAttribPointer)
    (kTexCoordAttrib, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(BatchVertex, S)));
    ES(VertexAttribPointer)
    (kColourAttrib, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(BatchVertex, R)));
    ES(EnableVertexAttribArray)(kPositionAttrib);
    ES(EnableVertexAttribArray)(kTexCoordAttrib);
    ES(EnableVertexAttribArray)(kColourAttrib);
    Now.Blend = false;
    ES(Disable)(GL_BLEND);
    ES(BlendFunc)(Now.BlendSrc, Now.BlendDst);
    return true;
}

void GlesDraw(const BatchState& state, const BatchVertex* vertices, int count) {
    const GLuint program = state.Texture ? TexturedProgram : ColourProgram;
    if (program != Now.Program) {
        ES(UseProgram)(program);
        Now.Program = program;
    }
    if (state.Texture) BindForChange(state.Texture);
    if (state.Blend != Now.Blend) {
        if (state.Blend)
            ES(Enable)(GL_BLEND);
        else
            ES(Disable)(GL_BLEND);
        Now.Blend = state.Blend;
    }
    if (state.Blend && (state.BlendSrc != Now.BlendSrc || state.BlendDst != Now.BlendDst)) {
        ES(BlendFunc)(state.BlendSrc, state.BlendDst);
        Now.BlendSrc = state.BlendSrc;
        Now.BlendDst = state.BlendDst;
    }
    ES(BufferData)
    (GL_ARRAY_BUFFER, GLsizeiptr(count) * GLsizeiptr(sizeof(BatchVertex)), vertices, GL_STREAM_DRAW);
    ES(DrawArrays)(GL_TRIANGLES, 0, count);
}

bool GlesRestore() {
    Now = Applied();
    if (!GlesInit()) return false;
    for (uint32_t name = 1; name <= Textures.size(); ++name) {
        TextureRecord& t = Textures[name - 1];
        t.Es = 0;
        ES(GenTextures)(1, &t.Es);
        Now.Texture = ~0u; // bind the new name
        BindForChange(name);
        for (size_t level = 0; level < t.Levels.size(); ++level) {
            const TextureLevel& l = t.Levels[level];
            if (l.Rgba) Upload(int(level), l.Width, l.Height, l.Rgba.get());
        }
        for (const auto& p : t.Parameters)
            ES(TexParameteri)(GL_TEXTURE_2D, p.first, p.second);
    }
    GlesDepthTest(DepthTest);
    if (ViewportSet) ES(Viewport)(ViewportBox[0], ViewportBox[1], ViewportBox[2], ViewportBox[3]);
    for (const auto& p : PixelStores)
        ES(PixelStorei)(p.first, p.second);
    return true;
}

void GlesDepthTest(bool on) {
    DepthTest = on;
    if (on)
        ES(Enable)(GL_DEPTH_TEST);
    else
        ES(Disable)(GL_DEPTH_TEST);
}

void GlesViewport(int x, int y, int width, int height) {
    const GLint box[4] = {x, y, width, height};
    std::copy(box, box + 4, ViewportBox);
    ViewportSet = true;
    ES(Viewport)(x, y, width, height);
}

void GlesClear(uint32_t mask, const float colour[4]) {
    ES(ClearColor)(colour[0], colour[1], colour[2], colour[3]);
    ES(Clear)(mask & (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT));
}

void GlesPixelStore(uint32_t name, int value) {
    Remember(&PixelStores, name, value);
    ES(PixelStorei)(name, value);
}

void GlesFinish() { ES(Finish)(); }

void GlesReadPixels(int x, int y, int width, int height, uint32_t format, uint32_t type, void* pixels) {
    ES(ReadPixels)(x, y, width, height, format, type, pixels);
}

uint32_t GlesGenTexture() {
    TextureRecord t;
    ES(GenTextures)(1, &t.Es);
    if (t.Es == 0) return 0; // the context gives no texture: neither do we
    Textures.push_back(std::move(t));
    return uint32_t(Textures.size());
}

int GlesMaxTextureSize() {
    GLint size = 0;
    ES(GetIntegerv)(GL_MAX_TEXTURE_SIZE, &size);
    return size > 0 ? size : 64; // ES 2.0 promises 64 at least
}

void GlesTexImage(uint32_t texture, int level, int width, int height, const uint8_t* rgba) {
    TextureRecord* t = Texture(texture);
    if (!t || level < 0 || width < 1 || height < 1) return;
    if (t->Levels.size() <= size_t(level)) t->Levels.resize(size_t(level) + 1);
    TextureLevel& l = t->Levels[size_t(level)];
    l.Width = width;
    l.Height = height;
    // Start-up work. Without the memory to keep a copy the texture is drawn all the same; only a
    // restored context would have it without pixels.
    const size_t bytes = size_t(width) * size_t(height) * 4;
    l.Rgba.reset(new (std::nothrow) uint8_t[bytes]);
    if (l.Rgba) std::memcpy(l.Rgba.get(), rgba, bytes);
    BindForChange(texture);
    Upload(level, width, height, rgba);
}

void GlesTexParameter(uint32_t texture, uint32_t name, int value) {
    TextureRecord* t = Texture(texture);
    if (!t) return;
    Remember(&t->Parameters, name, value);
    BindForChange(texture);
    ES(TexParameteri)(GL_TEXTURE_2D, name, value);
}
