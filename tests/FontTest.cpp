// The bitmap font through real GL: where Print puts its glyph quads, the colour and line codes,
// the glyph order file, and which sheet cell a character shows.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <sys/stat.h>

#include <cmath>

#include "base/World.h"
#include "render/Color.h"
#include "render/Font.h"
#include "render/Models.h"
#include "render/Textures.h"
#include "shell/Options.h"
#include "tests/RenderTestSupport.h"
#include "tests/TestSupport.h"

namespace {

// A scene-unit box of what a frame lit.
struct WorldBox {
    double MinX, MaxX, MinY, MaxY;
};

class FontTest : public testing::Test {
protected:
    void SetUp() override {
        TestPlatform();
        SavedLanguage = Language;
        SavedOrder = GlyphOrder;
        SavedTime = GameTime;
        Dir = MakeTempDir();
        ASSERT_EQ(mkdir((Dir + "/local").c_str(), 0755), 0);
        ASSERT_EQ(mkdir((Dir + "/local/t").c_str(), 0755), 0);
        Language = "t";
        GlyphOrder = kDefaultGlyphOrder;
        GameTime = 0;
    }
    void TearDown() override {
        Language = SavedLanguage;
        GlyphOrder = SavedOrder;
        GameTime = SavedTime;
    }
    void WriteOrder(const std::string& text) { ASSERT_TRUE(WriteWholeFile(Dir + "/local/t/font.txt", text)); }
    // The font of language "t" from the test's folder; without font.png its glyphs are flat quads
    // in the current colour.
    TFont MakeFont() {
        ScopedCurrentDir inTemp(Dir);
        return TFont();
    }
    // Prints on a black frame in the given colour and returns the box of what lit up, in scene
    // units, taking only pixel rows from scene y = fromY up to below toY.
    WorldBox Draw(TFont& font, const std::string& text, float size, float x, float y, Color4 colour,
                  double fromY = 0, double toY = 499) {
        BeginTestFrame(0);
        SetColor(colour);
        font.Print(text, size, x, y);
        const int y0 = int(WorldToPixel(fromY)), y1 = int(WorldToPixel(toY));
        const LitBox box = FindLit(ReadPixels(0, y0, 500, y1 - y0), 500, y1 - y0, 60);
        if (box.Empty()) return {0, -1, 0, -1};
        const double unit = 499.0 / 500.0;
        return {box.MinX * unit, (box.MaxX + 1) * unit, (box.MinY + y0) * unit, (box.MaxY + y0 + 1) * unit};
    }

    std::string Dir;
    std::string SavedLanguage, SavedOrder;
    double SavedTime = 0;
};

constexpr Color4 kHalfWhite = {1, 1, 1, 0.5f};

// Jitter moves a glyph by up to 0.1 glyph units (1 scene unit at size 100), pixels round.
void ExpectBox(const WorldBox& box, double minX, double maxX, double minY, double maxY,
               const std::string& what) {
    EXPECT_NEAR(box.MinX, minX, 1.5) << what;
    EXPECT_NEAR(box.MaxX, maxX, 1.5) << what;
    EXPECT_NEAR(box.MinY, minY, 1.5) << what;
    EXPECT_NEAR(box.MaxY, maxY, 1.5) << what;
}

} // namespace

TEST(FontOrder, DefaultOrderHasSixtyCharactersWithoutLowerCase) {
    const std::string order = kDefaultGlyphOrder;
    EXPECT_EQ(order.size(), 60u);
    EXPECT_EQ(order.substr(0, 11), " 0123456789");
    EXPECT_EQ(order.substr(11, 26), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(order.substr(37), ".,:+-=()[]{}|\"!?#/\\%^*`");
}

// Glyph quads at size 100 are 20 units square, one character advances 10 units.
TEST_F(FontTest, PrintPlacesQuadsAndAppliesCodes) {
    TFont font = MakeFont();
    EXPECT_EQ(font.Texture, 0u); // no font.png
    EXPECT_EQ(font.Advance, 1.0f);
    const struct {
        const char* Text;
        double MinX, MaxX;             // expected lit span at y 240 .. 260
        std::vector<uint8_t> ColourAt; // RGB at (245, 250), only inside the first glyph
    } cases[] = {
        {"A", 240, 260, {128, 128, 128}}, // the caller's colour, half opaque
        {"AB", 240, 270, {128, 128, 128}},
        {"aB", 250, 270, {0, 0, 0}},        // not in the order: takes its place, draws nothing
        {"^2AB", 240, 270, {255, 0, 0}},    // red at full opacity; the digit is not drawn
        {"^xA", 240, 260, {255, 255, 255}}, // not a digit: entry 0, full opacity
        {"A^", 240, 260, {128, 128, 128}},  // a final "^" draws nothing
    };
    for (const auto& c : cases) {
        ExpectBox(Draw(font, c.Text, 100, 250, 250, kHalfWhite), c.MinX, c.MaxX, 240, 260, c.Text);
        const std::vector<uint8_t> px = ReadPixels(int(WorldToPixel(245)), int(WorldToPixel(250)), 1, 1);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(px[ch], c.ColourAt[ch], 2) << c.Text << " channel " << ch;
    }
}

// "^B" goes back to the start of the line and 2.5 glyph units down.
TEST_F(FontTest, LineBreakReturnsToTheFirstColumn) {
    TFont font = MakeFont();
    ExpectBox(Draw(font, "AB^BC", 100, 250, 250, kHalfWhite, 238, 499), 240, 270, 240, 260, "first line");
    ExpectBox(Draw(font, "AB^BC", 100, 250, 250, kHalfWhite, 0, 238), 240, 260, 215, 235, "second line");
}

// Each position has its own fixed offset of (0.1 sin a, 0.1 cos b) glyph units, a = (13800 i)^2
// wrapped to 32 bits, b = -59700 i. At size 1000 a glyph unit is 100 scene units.
TEST_F(FontTest, JitterDependsOnThePositionOnly) {
    TFont font = MakeFont();
    const struct {
        const char* Text; // the drawn glyph sits at 250 whatever its position
        float X;
        double Sin, Cos;
    } cases[] = {
        {"A", 250, std::sin(190440000.0), std::cos(-59700.0)},
        {"aaaA", -50, std::sin(-1247927296.0), std::cos(-238800.0)}, // the square wrapped around
    };
    for (const auto& c : cases) {
        const WorldBox box = Draw(font, c.Text, 1000, c.X, 250, kHalfWhite);
        EXPECT_NEAR((box.MinX + box.MaxX) / 2, 250 + 10 * c.Sin, 1) << c.Text;
        EXPECT_NEAR((box.MinY + box.MaxY) / 2, 250 + 10 * c.Cos, 1) << c.Text;
        EXPECT_NEAR(box.MaxX - box.MinX, 200, 1.5) << c.Text;
    }
}

// A character swells by 20 % while sin(GameTime × 0.0001 + p² i) exceeds 0.95: for "A" (p = 12,
// i = 1) the term is 144.
TEST_F(FontTest, SwellFollowsGameTime) {
    TFont font = MakeFont();
    const double k = std::ceil((144 - M_PI / 2) / (2 * M_PI));
    const double swellTime = (M_PI / 2 + 2 * M_PI * k - 144) / 0.0001;
    for (const auto& [time, width] : {std::pair{0.0, 20.0}, std::pair{swellTime, 24.0}}) {
        GameTime = time;
        const WorldBox box = Draw(font, "A", 100, 250, 250, kHalfWhite);
        EXPECT_NEAR(box.MaxX - box.MinX, width, 1) << "GameTime " << time;
        EXPECT_NEAR(box.MaxY - box.MinY, width, 1) << "GameTime " << time;
    }
}

// Glyph position p shows cell p - 1 of the 8 × 8 sheet, read left to right, top to bottom.
TEST_F(FontTest, CharactersShowTheirSheetCells) {
    TFont font = MakeFont();
    std::vector<uint8_t> sheet(8 * 8 * 4); // one texel per cell, bottom row first
    auto cellColour = [](int c, int r) {
        return std::vector<uint8_t>{uint8_t(c * 32 + 16), uint8_t(r * 32 + 16), 200};
    };
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            uint8_t* texel = &sheet[((7 - r) * 8 + c) * 4];
            const std::vector<uint8_t> rgb = cellColour(c, r);
            std::copy(rgb.begin(), rgb.end(), texel);
            texel[3] = 255;
        }
    font.Texture = CreateTexture(8, 8, sheet.data());
    const struct {
        char Ch;
        int Column, Row;
    } cases[] = {{' ', 0, 0}, {'0', 1, 0}, {'A', 3, 1}, {'Z', 4, 4}, {'`', 3, 7}};
    // Sampled at the glyph's centre, which the first position's jitter moves off (250, 250).
    const double x = 250 + 10 * std::sin(190440000.0), y = 250 + 10 * std::cos(-59700.0);
    for (const auto& c : cases) {
        Draw(font, std::string(1, c.Ch), 1000, 250, 250, {1, 1, 1, 1});
        const std::vector<uint8_t> px = ReadPixels(int(WorldToPixel(x)), int(WorldToPixel(y)), 1, 1);
        const std::vector<uint8_t> want = cellColour(c.Column, c.Row);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(px[ch], want[ch], 4) << "'" << c.Ch << "' channel " << ch;
    }
    GLint listsExist = glIsList(font.ListBase) && glIsList(font.ListBase + 63);
    EXPECT_TRUE(listsExist);
}

TEST_F(FontTest, FontFileSetsTheOrder) {
    std::string seventy;
    for (int i = 0; i < 70; ++i)
        seventy += char('!' + i);
    const struct {
        const char* Name;
        std::string File;
        std::string Order;
    } cases[] = {
        {"70 characters", seventy + "\nABC\n", seventy.substr(0, 64)},
        {"CRLF", "XY\r\nZ", "XY"},
        {"empty first line", "\nABC", ""},
        {"empty file", "", ""},
    };
    for (const auto& c : cases) {
        WriteOrder(c.File);
        GlyphOrder = kDefaultGlyphOrder;
        MakeFont();
        EXPECT_EQ(GlyphOrder, c.Order) << c.Name;
    }

    // With 64 characters the last one has no glyph list: it advances but draws nothing.
    WriteOrder(seventy);
    TFont font = MakeFont();
    EXPECT_TRUE(Draw(font, std::string(1, seventy[63]), 100, 250, 250, {1, 1, 1, 1}).MaxX < 0);
    EXPECT_FALSE(Draw(font, std::string(1, seventy[62]), 100, 250, 250, {1, 1, 1, 1}).MaxX < 0);
    ExpectBox(Draw(font, seventy.substr(62, 2) + seventy[62], 100, 250, 250, {1, 1, 1, 1}), 240, 280, 240,
              260, "the 64th takes its place");

    // An empty order draws nothing at all.
    WriteOrder("\n");
    TFont empty = MakeFont();
    EXPECT_TRUE(Draw(empty, "A 0", 100, 250, 250, {1, 1, 1, 1}).MaxX < 0);
}

TEST_F(FontTest, MissingFilesKeepTheOrderAndGiveNoTexture) {
    GlyphOrder = "QRS";
    TFont font = MakeFont();
    EXPECT_EQ(GlyphOrder, "QRS");
    EXPECT_EQ(font.Texture, 0u);

    ASSERT_TRUE(WriteWholeFile(Dir + "/local/t/font.png",
                               EncodePng(MakeRgbaFixture(16, 16, [](int, int) { return 0xffffffffu; }))));
    EXPECT_NE(MakeFont().Texture, 0u);
}
