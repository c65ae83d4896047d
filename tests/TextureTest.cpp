// Textures from PNG files through real GL: what lands in the texture, how it draws, the named
// table with files that are missing or broken, and the texture-matrix shift.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "render/Models.h"
#include "render/Textures.h"
#include "tests/RenderTestSupport.h"
#include "tests/TestSupport.h"

namespace {

class TextureTest : public testing::Test {
protected:
    void SetUp() override {
        TestPlatform();
        if (QuadList == 0) BuildDisplayLists();
        Dir = MakeTempDir();
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = Dir + "/" + name;
        EXPECT_TRUE(WriteWholeFile(path, bytes)) << path;
        return path;
    }
    std::string Dir;
};

// Level 0 of the bound texture, bottom row first.
std::vector<uint8_t> TextureLevel0(GLuint name, int* w, int* h) {
    BindTexture(name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, h);
    std::vector<uint8_t> out(size_t(*w) * *h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
}

// Draws the texture on a quad of w × h units centred on (250, 250), untinted.
void DrawCentred(GLuint name, float w, float h) {
    BeginTestFrame(0);
    BindTexture(name);
    glColor4f(1, 1, 1, 1);
    glPushMatrix();
    glTranslatef(250, 250, 0);
    glScalef(w, h, 1);
    glCallList(QuadList);
    glPopMatrix();
}

// The colour at scene point (x, y) of the frame drawn.
std::vector<uint8_t> ColourAt(float x, float y) {
    return ReadPixels(int(WorldToPixel(x)), int(WorldToPixel(y)), 1, 1);
}

constexpr uint32_t kRed = 0xff0000ff, kGreen = 0x00ff00ff, kBlue = 0x0000ffff, kWhite = 0xffffffff;

// Top left red, top right green, bottom left blue, bottom right white.
uint32_t Quadrants(int x, int y, int w, int h) {
    if (y < h / 2) return x < w / 2 ? kRed : kGreen;
    return x < w / 2 ? kBlue : kWhite;
}

void ExpectColour(const std::vector<uint8_t>& px, uint32_t rgba, const char* where) {
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(px[c], (rgba >> (24 - 8 * c)) & 255, 40) << where << " channel " << c;
}

} // namespace

// Each file's pixels as GL holds them: bottom row first, alpha 255 where the file has none.
TEST_F(TextureTest, TextureHoldsTheFilesPixelsBottomRowFirst) {
    PngFixture rgb;
    rgb.Width = 2, rgb.Height = 2, rgb.ColorType = PNG_COLOR_TYPE_RGB;
    rgb.Samples = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    PngFixture greyAlpha;
    greyAlpha.Width = 2, greyAlpha.Height = 2, greyAlpha.ColorType = PNG_COLOR_TYPE_GRAY_ALPHA;
    greyAlpha.Samples = {100, 30, 200, 255, 0, 0, 50, 128};
    PngFixture deep = rgb; // 16 bits, interlaced: the high byte counts
    deep.ColorType = PNG_COLOR_TYPE_RGB_ALPHA, deep.Depth = 16, deep.Interlaced = true;
    deep.Samples = {0xff00, 0x10ff, 0, 0x8000, 0, 0, 0, 0, 0, 0, 0x7f7f, 0xffff, 1, 2, 3, 4};
    PngFixture grey16 = rgb;
    grey16.ColorType = PNG_COLOR_TYPE_GRAY, grey16.Depth = 16;
    grey16.Samples = {0x1234, 0xabcd, 0xffff, 0};

    const struct {
        const char* Name;
        PngFixture File;
        std::vector<uint8_t> Expected;
    } cases[] = {
        {"rgb", rgb, {0, 0, 255, 255, 255, 255, 255, 255, 255, 0, 0, 255, 0, 255, 0, 255}},
        {"grey alpha", greyAlpha, {0, 0, 0, 0, 50, 50, 50, 128, 100, 100, 100, 30, 200, 200, 200, 255}},
        {"rgba 16", deep, {0, 0, 0x7f, 0xff, 0, 0, 0, 0, 0xff, 0x10, 0, 0x80, 0, 0, 0, 0}},
        {"grey 16",
         grey16,
         {0xff, 0xff, 0xff, 255, 0, 0, 0, 255, 0x12, 0x12, 0x12, 255, 0xab, 0xab, 0xab, 255}},
    };
    for (const auto& c : cases) {
        const GLuint name = LoadTexture(Write(std::string(c.Name) + ".png", EncodePng(c.File)));
        ASSERT_NE(name, 0u) << c.Name;
        int w = 0, h = 0;
        EXPECT_EQ(TextureLevel0(name, &w, &h), c.Expected) << c.Name;
        EXPECT_EQ(w, 2);
        EXPECT_EQ(h, 2);
        // Minified with GL_LINEAR, it never samples a smaller level, so it has none.
        GLint level1 = -1;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &level1);
        EXPECT_EQ(level1, 0) << c.Name;
        GLint env = 0, minFilter = 0, magFilter = 0, wrapS = 0, wrapT = 0;
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
        EXPECT_EQ(env, GL_MODULATE);
        EXPECT_EQ(minFilter, GL_LINEAR);
        EXPECT_EQ(magFilter, GL_LINEAR);
        EXPECT_EQ(wrapS, GL_REPEAT);
        EXPECT_EQ(wrapT, GL_REPEAT);
    }
}

// The top row of the file lands at t = 1, so the unit quad shows the picture upright; a side that
// is not a power of two is scaled by GLU and still draws.
TEST_F(TextureTest, PicturesDrawUprightWhateverTheirSize) {
    for (const auto& [w, h] : {std::pair{2, 2}, std::pair{100, 60}}) {
        const PngFixture f =
            MakeRgbaFixture(w, h, [w = w, h = h](int x, int y) { return Quadrants(x, y, w, h); });
        const GLuint name = LoadTexture(Write("quadrants.png", EncodePng(f)));
        ASSERT_NE(name, 0u);
        DrawCentred(name, 200, 120);
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        ExpectColour(ColourAt(200, 280), kRed, "top left");
        ExpectColour(ColourAt(300, 280), kGreen, "top right");
        ExpectColour(ColourAt(200, 220), kBlue, "bottom left");
        ExpectColour(ColourAt(300, 220), kWhite, "bottom right");
    }
}

// Sides that are not powers of two are scaled to powers of two; no row may be lost on the way
// (GLU's mipmap builder blackens the last row when only the width needs scaling).
TEST_F(TextureTest, ScaledPicturesKeepEveryRow) {
    for (const auto& [w, h] : {std::pair{20, 1}, std::pair{20, 4}, std::pair{100, 64}, std::pair{64, 100},
                               std::pair{100, 60}, std::pair{3, 3}}) {
        const GLuint name = LoadTexture(
            Write("white.png", EncodePng(MakeRgbaFixture(w, h, [](int, int) { return kWhite; }))));
        ASSERT_NE(name, 0u);
        int tw = 0, th = 0;
        const std::vector<uint8_t> level = TextureLevel0(name, &tw, &th);
        EXPECT_EQ(tw & (tw - 1), 0) << w << " x " << h << " became " << tw;
        EXPECT_EQ(th & (th - 1), 0) << w << " x " << h << " became " << th;
        EXPECT_EQ(std::count(level.begin(), level.end(), 255), std::ptrdiff_t(level.size()))
            << w << " x " << h;
    }
}

// Missing, indexed and broken files give 0, print nothing, and the rest of the table still loads
// in the table's order (stone before post).
TEST_F(TextureTest, TableLoadsInOrderAndSkipsBadFiles) {
    const char* order[] = {"none",  "arrow1",  "cursor1", "cursor2", "rain1",      "rain2", "rain3", "water1",
                           "leaf1", "flower1", "grass1",  "star",    "star_light", "light", "gleam", "text1",
                           "text2", "text3",   "stone",   "post",    "plim",       "logo"};
    ASSERT_EQ(mkdir((Dir + "/textures").c_str(), 0755), 0);
    const std::string good = EncodePng(MakeRgbaFixture(3, 2, [](int, int) { return kWhite; }));
    PngFixture indexed;
    indexed.ColorType = PNG_COLOR_TYPE_PALETTE;
    indexed.Samples = {1};
    PngFixture indexedAlpha = indexed;
    indexedAlpha.Transparency = true;
    std::string badCrc = good;
    badCrc[FindChunk(good, "IDAT") + 9] ^= 0x20;
    std::string huge = good; // claims 20000 × 2, with a checksum to match
    const size_t ihdr = FindChunk(huge, "IHDR");
    huge[ihdr + 9] = char(20000 >> 16), huge[ihdr + 10] = char(20000 >> 8),
                huge[ihdr + 11] = char(20000 & 255);
    FixChunkCrc(&huge, ihdr);

    const std::map<std::string, std::string> bad = {
        {"arrow1", EncodePng(indexed)},
        {"cursor2", EncodePng(indexedAlpha)},
        {"rain1", good.substr(0, good.size() / 2)},
        {"rain2", badCrc},
        {"text1", "plain text, not a picture"},
        {"logo", huge},
    };
    for (const char* entry : order) {
        if (std::string(entry) == "cursor1") continue; // missing
        const auto it = bad.find(entry);
        Write(std::string("textures/") + entry + ".png", it == bad.end() ? good : it->second);
    }

    {
        ScopedCurrentDir inTemp(Dir);
        ASSERT_TRUE(inTemp.Changed);
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        LoadTextures();
        EXPECT_EQ(testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout(), "");
    }
    const TTextureTable& t = TextureTable;
    const GLuint loaded[] = {t.none,       t.arrow1, t.cursor1, t.cursor2, t.rain1,  t.rain2,
                             t.rain3,      t.water1, t.leaf1,   t.flower1, t.grass1, t.star,
                             t.star_light, t.light,  t.gleam,   t.text1,   t.text2,  t.text3,
                             t.stone,      t.post,   t.plim,    t.logo};
    // Names are handed out in increasing order, so they show the order of loading; stone is the
    // table's one exception to its written order, and it does not change that order here.
    GLuint previous = 0;
    for (size_t i = 0; i < std::size(order); ++i) {
        const bool isBad = bad.count(order[i]) || std::string(order[i]) == "cursor1";
        if (isBad) {
            EXPECT_EQ(loaded[i], 0u) << order[i];
            continue;
        }
        EXPECT_GT(loaded[i], previous) << order[i];
        previous = loaded[i];
    }
}

TEST_F(TextureTest, MissingPathsAndFoldersGiveZero) {
    EXPECT_EQ(LoadTexture(""), 0u);
    EXPECT_EQ(LoadTexture(Dir + "/nothing.png"), 0u);
    EXPECT_EQ(LoadTexture(Dir), 0u);
}

// A picture whose copy at power-of-two sides would be too large becomes texture 0, as a broken
// file does: no texture name is taken and GL is left as it was. Its pixels are never read, so
// the untouched zero pages of the buffer cost no memory.
TEST_F(TextureTest, APictureTooLargeToScaleGivesZeroAndTakesNoName) {
    constexpr int kWidth = 12288, kHeight = 6144; // scaled to 16384 × 8192
    static_assert(uint64_t(16384) * 8192 * 4 > kMaxScaledTextureBytes, "the fixture must be too large");
    std::unique_ptr<uint8_t, void (*)(void*)> pixels(
        static_cast<uint8_t*>(std::calloc(size_t(kWidth) * kHeight, 4)), std::free);
    ASSERT_TRUE(pixels);
    GLuint before = 0, after = 0;
    glGenTextures(1, &before);
    BindTexture(before);
    EXPECT_EQ(CreateTexture(kWidth, kHeight, pixels.get()), 0u);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), before);
    glGenTextures(1, &after);
    EXPECT_EQ(after, before + 1); // no name was taken in between
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    glDeleteTextures(1, &after);
    glDeleteTextures(1, &before);
}

TEST_F(TextureTest, UntranslateUndoesTranslate) {
    auto textureMatrix = [] {
        std::vector<float> m(16);
        glGetFloatv(GL_TEXTURE_MATRIX, m.data());
        return m;
    };
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glTranslatef(0.25f, 0, 0); // a matrix that is not the identity to begin with
    glMatrixMode(GL_MODELVIEW);
    const std::vector<float> before = textureMatrix();

    TranslateTexture(MakeVec3(0.5f, -1.25f, 0));
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    const std::vector<float> moved = textureMatrix();
    EXPECT_FLOAT_EQ(moved[12], 0.75f);
    EXPECT_FLOAT_EQ(moved[13], -1.25f);

    UntranslateTexture();
    EXPECT_EQ(textureMatrix(), before);
    EXPECT_EQ(TextureOffset.x, -0.5f);
    EXPECT_EQ(TextureOffset.y, 1.25f);
    EXPECT_EQ(TextureOffset.z, 0.0f);
    UntranslateTexture(); // the stored negation moves forward again
    EXPECT_EQ(textureMatrix(), moved);

    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    TextureOffset = Vec3();
}
