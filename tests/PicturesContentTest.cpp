// The generated pictures: every file the game loads exists and is an 8-bit straight RGBA PNG
// with power-of-two sides (the loader refuses indexed files; GL would rescale other sides).
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct PngHeader {
    bool ok = false;
    png_uint_32 width = 0, height = 0;
    int depth = 0, colourType = -1;
};

PngHeader ReadHeader(const std::string& path) {
    PngHeader h;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return h;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (png && info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, f);
        png_read_info(png, info);
        h.width = png_get_image_width(png, info);
        h.height = png_get_image_height(png, info);
        h.depth = png_get_bit_depth(png, info);
        h.colourType = png_get_color_type(png, info);
        h.ok = true;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return h;
}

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

TEST(PicturesContent, TexturesAreStraightRgbaWithPowerOfTwoSides) {
    int seen = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::string(VELMO_RUNTIME_DIR) + "/textures")) {
        if (e.path().extension() != ".png") continue;
        ++seen;
        const PngHeader h = ReadHeader(e.path().string());
        ASSERT_TRUE(h.ok) << e.path();
        EXPECT_EQ(h.colourType, PNG_COLOR_TYPE_RGB_ALPHA) << e.path();
        EXPECT_EQ(h.depth, 8) << e.path();
        EXPECT_TRUE(PowerOfTwo(h.width) && PowerOfTwo(h.height))
            << e.path() << " " << h.width << "x" << h.height;
    }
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

} // namespace
