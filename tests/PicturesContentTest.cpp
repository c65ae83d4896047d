// The generated pictures: every file the game loads exists and is an 8-bit straight RGBA PNG
// with power-of-two sides (the loader refuses indexed files; GL would rescale other sides).
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "platform/PngImage.h"

namespace {

// The defaults describe a file that could not be read. The colour type starts at -1 because 0 is a
// real PNG type, grey.
struct PngHeader {
    bool ok = false;
    png_uint_32 width = 0, height = 0;
    int depth = 0, colourType = -1;
};

// Reads the header through libpng itself and not through the game's decoder, whose output is RGBA
// whatever the file holds. The depth and colour type are therefore those stored in the file. A
// file that cannot be opened or parsed comes back with ok false.
PngHeader ReadHeader(const std::string& path) {
    PngHeader h;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return h;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back to this setjmp, which then returns non-zero and
    // skips the block. A bad file makes that jump in png_read_info, before h is written, and ok is
    // set last.
    if (png && info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, f);
        png_read_info(png, info);
        h.width = png_get_image_width(png, info);
        h.height = png_get_image_height(png, info);
        h.depth = png_get_bit_depth(png, info);
        h.colourType = png_get_color_type(png, info);
        h.ok = true;
    }
    // Reached after success and failure alike. libpng accepts null structures here, so a failed
    // creation needs no branch of its own.
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return h;
}

// v & (v - 1) clears the lowest set bit: 64 & 63 is 0, while 96 & 95 leaves 64. Zero would pass
// that test as well, hence the separate check.
bool PowerOfTwo(png_uint_32 v) { return v != 0 && (v & (v - 1)) == 0; }

TEST(PicturesContent, EveryLoadedTextureIsPresent) {
    const char* names[] = {// the named table
                           "none", "arrow1", "cursor1", "cursor2", "rain1", "rain2", "rain3", "water1",
                           "leaf1", "flower1", "grass1", "star", "star_light", "light", "gleam", "text1",
                           "text2", "text3", "stone", "post", "plim", "logo",
                           // the frames of the playing field and the menu
                           "sky", "clouds", "cloud3", "ground", "hill", "bottom", "bottom_piece1",
                           "bottom_piece2", "bottom_back1", "bottom_back2", "piston_base", "piston1",
                           "piston2", "lantern1", "lantern2", "lantern3", "tap", "tap_water", "tree",
                           "house1", "house2", "pit_back", "pit_gate", "pit", "lamp", "pit_strut", "lever",
                           "lever_base", "gearwheel", "state"};
    for (const char* n : names) {
        const std::string path = std::string(VELMO_RUNTIME_DIR) + "/textures/" + n + ".png";
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
}

// Walks the folder instead of the name list above, so a picture missing from that list is still
// held to the format.
TEST(PicturesContent, TexturesAreStraightRgbaWithPowerOfTwoSides) {
    int seen = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::string(VELMO_RUNTIME_DIR) + "/textures")) {
        if (e.path().extension() != ".png") continue;
        ++seen;
        const PngHeader h = ReadHeader(e.path().string());
        // Stops the test here, since the other fields of an unread header are only defaults.
        ASSERT_TRUE(h.ok) << e.path();
        EXPECT_EQ(h.colourType, PNG_COLOR_TYPE_RGB_ALPHA) << e.path();
        EXPECT_EQ(h.depth, 8) << e.path();
        EXPECT_TRUE(PowerOfTwo(h.width) && PowerOfTwo(h.height))
            << e.path() << " " << h.width << "x" << h.height;
    }
    // Without this an empty folder would pass, as the loop would have checked nothing.
    EXPECT_GT(seen, 50);
}

TEST(PicturesContent, WindowIconsHaveTheirSizes) {
    for (int px : {48, 32, 16}) {
        const PngHeader h =
            ReadHeader(std::string(VELMO_RUNTIME_DIR) + "/icons/velmo" + std::to_string(px) + ".png");
        ASSERT_TRUE(h.ok) << px;
        EXPECT_EQ(h.width, static_cast<png_uint_32>(px));
        EXPECT_EQ(h.height, static_cast<png_uint_32>(px));
        EXPECT_EQ(h.colourType, PNG_COLOR_TYPE_RGB_ALPHA);
    }
}

// The Windows build's icon resource is made from the same three pictures: a directory of three
// 32-bit DIB entries whose pixels, turned upright and back to RGBA, equal the PNGs'.
TEST(PicturesContent, WindowsIconHoldsTheThreeSizes) {
    std::string ico;
    ASSERT_TRUE(ReadWholeFile(std::string(VELMO_RUNTIME_DIR) + "/icons/velmo.ico", &ico, 1 << 20));
    // Past the end it yields 0, so a short file fails a comparison instead of being read out of
    // bounds. The cast keeps bytes above 127 positive where char is signed; u16 and u32 combine
    // bytes lowest first.
    auto u8 = [&](size_t at) { return at < ico.size() ? static_cast<unsigned char>(ico[at]) : 0u; };
    auto u16 = [&](size_t at) { return u8(at) | u8(at + 1) << 8; };
    auto u32 = [&](size_t at) { return u16(at) | static_cast<uint32_t>(u16(at + 2)) << 16; };
    ASSERT_EQ(u16(0), 0u);
    ASSERT_EQ(u16(2), 1u);
    ASSERT_EQ(u16(4), 3u);
    const int sides[] = {48, 32, 16};
    for (int i = 0; i < 3; ++i) {
        // Entries of 16 bytes follow the 6-byte directory header, so they start at 6, 22 and 38.
        const size_t entry = 6 + 16 * i;
        const int px = sides[i];
        EXPECT_EQ(u8(entry), static_cast<unsigned>(px));
        EXPECT_EQ(u16(entry + 6), 32u);
        const uint32_t size = u32(entry + 8), at = u32(entry + 12);
        // The mask has one bit per pixel, with rows padded to 4 bytes. For 48 pixels a row takes 8
        // bytes and the mask 384; the whole entry is then 40 + 9216 + 384 = 9640 bytes.
        const size_t mask = static_cast<size_t>((px + 31) / 32 * 4) * px;
        ASSERT_EQ(size, 40 + static_cast<size_t>(px) * px * 4 + mask) << px;
        ASSERT_LE(at + size, ico.size()) << px;
        EXPECT_EQ(u32(at + 4), static_cast<uint32_t>(px));
        EXPECT_EQ(u32(at + 8), static_cast<uint32_t>(2 * px)); // the mask's rows below the colours
        PngImage png;
        ASSERT_TRUE(DecodePngFile(
            std::string(VELMO_RUNTIME_DIR) + "/icons/velmo" + std::to_string(px) + ".png", &png));
        int differ = 0;
        for (int y = 0; y < px; ++y)
            for (int x = 0; x < px; ++x) {
                // DIB rows run from the bottom up, so picture row 0 is the last one stored: for 16
                // pixels it begins 40 + 15 × 16 × 4 = 1000 bytes into the entry's data. Blue comes
                // first in a pixel, hence the crossed indices in the comparison.
                const size_t dib = at + 40 + (static_cast<size_t>(px - 1 - y) * px + x) * 4;
                const uint8_t* p = &png.Rgba[(static_cast<size_t>(y) * px + x) * 4];
                if (u8(dib + 2) != p[0] || u8(dib + 1) != p[1] || u8(dib) != p[2] || u8(dib + 3) != p[3])
                    ++differ;
            }
        EXPECT_EQ(differ, 0) << px;
    }
}

} // namespace
