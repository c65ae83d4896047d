// The two shared display lists, drawn through real GL.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>

#include "render/Models.h"
#include "render/Textures.h"
#include "tests/RenderTestSupport.h"
#include "tests/TestSupport.h"

namespace {

// First and last pixel whose centre lies inside the span lo .. hi of scene units.
int FirstPixel(double lo) { return int(std::ceil(WorldToPixel(lo) - 0.5)); }
int LastPixel(double hi) { return int(std::ceil(WorldToPixel(hi) - 0.5)) - 1; }

// Draws a list the way sprites are drawn: moved to (x, y), scaled by (w, h), in white on black.
std::vector<uint8_t> DrawList(GLuint list, float x, float y, float w, float h) {
    glColor4f(1, 1, 1, 1);
    glPushMatrix();
    glTranslatef(x, y, 0);
    glScalef(w, h, 1);
    glCallList(list);
    glPopMatrix();
    return ReadPixels(0, 0, 500, 500);
}

} // namespace

TEST(Models, QuadCoversItsScaledSize) {
    TestPlatform();
    if (QuadList == 0) BuildDisplayLists();
    BeginTestFrame(0);
    glDisable(GL_TEXTURE_2D);
    const LitBox box = FindLit(DrawList(QuadList, 100, 200, 16, 32), 500, 500);
    glEnable(GL_TEXTURE_2D);
    EXPECT_NEAR(box.MinX, FirstPixel(92), 1);
    EXPECT_NEAR(box.MaxX, LastPixel(108), 1);
    EXPECT_NEAR(box.MinY, FirstPixel(184), 1);
    EXPECT_NEAR(box.MaxY, LastPixel(216), 1);
}

// The ray's texture coordinates lie beyond 1: with repeat wrapping they sample the middle band of
// the texture (s 0.2 .. 0.8), never its red edges.
TEST(Models, RayPointsUpAndShowsTheTexturesMiddle) {
    TestPlatform();
    if (QuadList == 0) BuildDisplayLists();
    EXPECT_LT(QuadList, RayList); // the quad is compiled first
    std::vector<uint8_t> band(20 * 2 * 4);
    for (int x = 0; x < 40; ++x) {
        const bool edge = x % 20 < 2 || x % 20 >= 18;
        const uint8_t texel[4] = {255, uint8_t(edge ? 0 : 255), uint8_t(edge ? 0 : 255), 255};
        std::copy(texel, texel + 4, band.begin() + x * 4);
    }
    const GLuint texture = CreateTexture(20, 2, band.data());

    BeginTestFrame(0);
    BindTexture(texture);
    const std::vector<uint8_t> px = DrawList(RayList, 250, 100, 300, 300);
    const LitBox box = FindLit(px, 500, 500);
    EXPECT_NEAR(box.MinX, FirstPixel(205), 1);
    EXPECT_NEAR(box.MaxX, LastPixel(295), 1);
    EXPECT_NEAR(box.MinY, FirstPixel(100), 2); // the apex is one point: its first row is thin
    EXPECT_NEAR(box.MaxY, LastPixel(400), 1);
    int red = 0, white = 0;
    for (size_t i = 0; i < px.size(); i += 4) {
        if (px[i] > 128 && px[i + 1] < 200) ++red;
        if (px[i] > 200 && px[i + 1] > 200) ++white;
    }
    EXPECT_EQ(red, 0);
    EXPECT_GT(white, 10000); // the triangle's area: 90 × 300 / 2 units
}
