// The web GL's CPU arithmetic against the desktop's: GLU's scaling and mipmap levels against the
// system libGLU, the matrix operations against Mesa's fixed function, bit for bit. Both run on a
// desktop GL context of SDL's offscreen driver.
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gl11/GlMatrix.h"
#include "gl11/GluImage.h"

namespace {

// Fixture that makes one hidden window and one context for the whole suite, not one per test. GL
// state a test leaves behind, such as the matrix mode or pack alignment, is therefore still there
// when the next one starts.
class DesktopGl : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // SDL picks its video driver during initialisation, so the hint has to come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        // The tests need the compatibility profile: matrix stacks such as glMatrixMode's are gone
        // from core contexts. SDL reads the attribute when it makes the window and context, so it
        // is set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        Window = SDL_CreateWindow("web GL maths", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(Window, nullptr);
        Context = SDL_GL_CreateContext(Window);
        ASSERT_NE(Context, nullptr);
    }
    // Undoes the setup in reverse, the context going before the window it was made for.
    static void TearDownTestSuite() {
        SDL_GL_DeleteContext(Context);
        SDL_DestroyWindow(Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    static SDL_Window* Window;
    static SDL_GLContext Context;
};

SDL_Window* DesktopGl::Window = nullptr;
SDL_GLContext DesktopGl::Context = nullptr;

// A picture with every channel varying at its own rate, alpha included.
std::vector<uint8_t> Picture(int w, int h) {
    std::vector<uint8_t> p(size_t(w) * h * 4);
    // Depends on the index alone, so a failure repeats exactly. Byte 5, the green of pixel 1, is 5
    // * 37 + 1 * 1 * 11 = 196; the remainder by 251 always fits a byte.
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = uint8_t((i * 37 + (i / 4) * (i / 4) * 11) % 251);
    return p;
}

struct ScaleCase {
    int W, H, ToW, ToH;
};

// Shrinking and enlarging by uneven factors, one-pixel sides, the exact halving GLU treats apart.
constexpr ScaleCase kScaleCases[] = {{100, 60, 128, 64}, {3, 5, 4, 4}, {1, 7, 1, 8},     {300, 1, 256, 1},
                                     {64, 64, 32, 32},   {5, 3, 8, 2}, {17, 33, 16, 32}, {200, 150, 256, 128},
                                     {2, 2, 1, 1},       {13, 1, 1, 1}};

// Sends the same picture through both scalers and compares whole buffers, so one differing byte
// fails the case. RGBA rows are multiples of four bytes, so GL's default alignment of 4 adds no
// padding and the strides of width * 4 passed to GluScaleImage describe the same layout.
TEST_F(DesktopGl, ScaleImageGivesGluPixels) {
    for (const ScaleCase& c : kScaleCases) {
        const std::vector<uint8_t> in = Picture(c.W, c.H);
        std::vector<uint8_t> glu(size_t(c.ToW) * c.ToH * 4), ours(glu.size());
        ASSERT_EQ(gluScaleImage(GL_RGBA, c.W, c.H, GL_UNSIGNED_BYTE, in.data(), c.ToW, c.ToH,
                                GL_UNSIGNED_BYTE, glu.data()),
                  0);
        GluScaleImage(c.W, c.H, in.data(), size_t(c.W) * 4, c.ToW, c.ToH, ours.data(), size_t(c.ToW) * 4);
        EXPECT_EQ(glu, ours) << c.W << "x" << c.H << " to " << c.ToW << "x" << c.ToH;
    }
}

// The sides include neighbours around the points where a choice could switch: 255 and 257 lie on
// either side of a power of two, while 191 and 192 straddle the midpoint between 128 and 256.
TEST_F(DesktopGl, PowerOfTwoIsGlus) {
    // GLU's choice shows in the level-0 size gluBuild2DMipmaps gives a picture.
    for (int side : {1, 2, 3, 5, 6, 7, 12, 13, 100, 191, 192, 255, 257, 383, 384}) {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        // A height of 1 is already a power of two, so only the width is in question.
        const std::vector<uint8_t> in = Picture(side, 1);
        ASSERT_EQ(gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, side, 1, GL_RGBA, GL_UNSIGNED_BYTE, in.data()),
                  0);
        GLint width = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        EXPECT_EQ(GluPowerOfTwo(side), width) << side;
        glDeleteTextures(1, &t);
    }
}

// Every size here is a power of two, so GLU does not rescale level 0 and only the halving is
// compared.
TEST_F(DesktopGl, MipmapLevelsAreGlus) {
    struct Size {
        int W, H;
    };
    // Square, wide, tall and one-pixel-wide pictures: the last levels halve one side only.
    for (const Size s : {Size{16, 16}, Size{32, 4}, Size{2, 64}, Size{1, 8}, Size{8, 1}}) {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        std::vector<uint8_t> level = Picture(s.W, s.H);
        ASSERT_EQ(
            gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, s.W, s.H, GL_RGBA, GL_UNSIGNED_BYTE, level.data()), 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        int w = s.W, h = s.H;
        for (int n = 1; w > 1 || h > 1; ++n) {
            // A side that reaches 1 stays there while the other goes on: 32 x 4 gives 16 x 2, 8 x
            // 1, 4 x 1, 2 x 1 and 1 x 1.
            const int nw = w > 1 ? w / 2 : 1, nh = h > 1 ? h / 2 : 1;
            std::vector<uint8_t> next(size_t(nw) * nh * 4), glu(next.size());
            GluHalveImage(w, h, level.data(), size_t(w) * 4, next.data());
            glGetTexImage(GL_TEXTURE_2D, n, GL_RGBA, GL_UNSIGNED_BYTE, glu.data());
            EXPECT_EQ(glu, next) << s.W << "x" << s.H << " level " << n;
            // The next level is made from our own result, not GLU's, so an error in one level can
            // show in those after it too.
            level.swap(next);
            w = nw;
            h = nh;
        }
        glDeleteTextures(1, &t);
    }
}

// One matrix operation, applied to both.
struct MatrixStep {
    char Op; // 't'ranslate, 's'cale, 'r'otate, 'o'rtho
    // For 'r' the angle and then the axis; for 't' and 's' x, y, z with D unused; for 'o' left,
    // right, bottom and top.
    float A, B, C, D;
};

// The steps accumulate on one matrix, so their order matters and later ones start from values
// already rounded.
constexpr MatrixStep kMatrixSteps[] = {
    {'o', 0, 500, 0, 500},  {'t', 250.3f, 117.7f, 0, 0}, {'r', 37.5f, 0, 0, 1},
    {'s', 16, 32, 1, 0},    {'r', -123.456f, 0, 0, 1},   {'t', 0, 0.43f, 0, 0},
    {'s', 1, -1, 1, 0},     {'r', 90, 0, 0, -1},         {'r', 12.5f, 1, 2, 3},
    {'r', 200, 0, 1, 0},    {'s', 1.2f, 1.2f, 1, 0},     {'t', -0.1f, 0.07f, 0, 0},
    {'r', 0.001f, 1, 0, 0}, {'o', -13, 487, 5, 505},
};

TEST_F(DesktopGl, MatricesAreMesasBitForBit) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    GlMatrix ours;
    MatrixIdentity(&ours);
    for (const MatrixStep& s : kMatrixSteps) {
        switch (s.Op) {
        case 't':
            glTranslatef(s.A, s.B, s.C);
            MatrixTranslate(&ours, s.A, s.B, s.C);
            break;
        case 's':
            glScalef(s.A, s.B, s.C);
            MatrixScale(&ours, s.A, s.B, s.C);
            break;
        case 'r':
            glRotatef(s.A, s.B, s.C, s.D);
            MatrixRotate(&ours, s.A, s.B, s.C, s.D);
            break;
        case 'o':
            glOrtho(s.A, s.B, s.C, s.D, -1, 1);
            MatrixOrtho(&ours, s.A, s.B, s.C, s.D, -1, 1);
            break;
        }
        // Read back after each step, not just at the end, so the first failure names the operation
        // where the two part. The comparison has no tolerance.
        GlMatrix mesa;
        glGetFloatv(GL_MODELVIEW_MATRIX, mesa.M);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(mesa.M[i], ours.M[i]) << s.Op << " " << s.A << ", element " << i;
    }
    // The product the vertex program uses: projection × modelview.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 500, 0, 500, -1, 1);
    GlMatrix projection, product;
    MatrixIdentity(&projection);
    MatrixOrtho(&projection, 0, 500, 0, 500, -1, 1);
    MatrixProduct(&product, projection, ours);
    // Multiplies on the right of the current matrix, giving projection × ours, the same order as
    // MatrixProduct above.
    glMultMatrixf(ours.M);
    GlMatrix mesa;
    glGetFloatv(GL_PROJECTION_MATRIX, mesa.M);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(mesa.M[i], product.M[i]) << "product element " << i;
    glMatrixMode(GL_MODELVIEW);
}

} // namespace
