// The libpng decoder: every colour type and depth the game accepts, the files it must refuse, and
// the public PNG test suite.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/PngImage.h"
#include "tests/RenderTestSupport.h"
#include "tests/TestSupport.h"

namespace {

bool Decode(const std::string& bytes, PngImage* out) {
    return DecodePngMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out);
}

// A fixture of 7 × 5 pixels (odd sides reach every interlace pass) with varied samples.
PngFixture Varied(int colorType, int depth, bool interlaced) {
    PngFixture f;
    f.Width = 7;
    f.Height = 5;
    f.ColorType = colorType;
    f.Depth = depth;
    f.Interlaced = interlaced;
    uint32_t seed = 12345;
    const uint32_t range = 1u << depth;
    for (int i = 0; i < f.Width * f.Height * PngChannels(colorType); ++i) {
        seed = seed * 1103515245u + 12345u;
        f.Samples.push_back(uint16_t((seed >> 8) % range));
    }
    return f;
}

// What the decoder must give for one sample: 16 bits keep the high byte, 1, 2 and 4 bits spread
// over 0..255.
uint8_t To8(unsigned v, int depth) {
    if (depth == 16) return uint8_t(v >> 8);
    return uint8_t(v * 255 / ((1u << depth) - 1));
}

std::vector<uint8_t> ExpectedRgba(const PngFixture& f) {
    const int channels = PngChannels(f.ColorType);
    std::vector<uint8_t> out;
    for (int i = 0; i < f.Width * f.Height; ++i) {
        const uint16_t* s = &f.Samples[size_t(i) * channels];
        const bool color = f.ColorType & PNG_COLOR_MASK_COLOR;
        const bool alpha = f.ColorType & PNG_COLOR_MASK_ALPHA;
        for (int c = 0; c < 3; ++c)
            out.push_back(To8(s[color ? c : 0], f.Depth));
        out.push_back(alpha ? To8(s[channels - 1], f.Depth) : 255);
    }
    return out;
}

} // namespace

TEST(PngImage, DecodesEveryAcceptedColourTypeAndDepth) {
    const struct {
        int ColorType;
        int Depth;
    } cases[] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {2, 8}, {2, 16}, {4, 8}, {4, 16}, {6, 8}, {6, 16}};
    for (const auto& c : cases)
        for (bool interlaced : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << c.ColorType << " depth " << c.Depth
                                            << (interlaced ? " interlaced" : ""));
            const PngFixture f = Varied(c.ColorType, c.Depth, interlaced);
            PngImage image;
            ASSERT_TRUE(Decode(EncodePng(f), &image));
            EXPECT_EQ(image.ColorType, c.ColorType);
            EXPECT_EQ(image.Width, 7);
            EXPECT_EQ(image.Height, 5);
            EXPECT_EQ(image.Rgba, ExpectedRgba(f));
        }
}

TEST(PngImage, TransparencyChunkGivesNoAlphaToGreyOrRgb) {
    for (int colorType : {0, 2}) {
        PngFixture f = Varied(colorType, 8, false);
        f.Transparency = true; // marks the first pixel's colour as transparent
        PngImage image;
        ASSERT_TRUE(Decode(EncodePng(f), &image));
        EXPECT_EQ(image.Rgba, ExpectedRgba(f)) << "type " << colorType;
    }
}

TEST(PngImage, IndexedImageReportsItsTypeWithoutPixels) {
    for (bool transparency : {false, true}) {
        PngFixture f = Varied(PNG_COLOR_TYPE_PALETTE, 8, false);
        f.Transparency = transparency;
        PngImage image;
        ASSERT_TRUE(Decode(EncodePng(f), &image));
        EXPECT_EQ(image.ColorType, 3);
        EXPECT_EQ(image.Width, 7);
        EXPECT_TRUE(image.Rgba.empty());
    }
}

TEST(PngImage, RefusesBrokenFilesSilently) {
    const std::string good = EncodePng(Varied(PNG_COLOR_TYPE_RGB, 8, false));
    const size_t ihdr = FindChunk(good, "IHDR");
    const size_t idat = FindChunk(good, "IDAT");
    const size_t iend = FindChunk(good, "IEND");
    ASSERT_NE(idat, std::string::npos);
    ASSERT_NE(iend, std::string::npos);

    auto withIhdr = [&](uint32_t w, uint32_t h) {
        std::string png = good;
        for (int i = 0; i < 4; ++i) {
            png[ihdr + 8 + i] = char(w >> (24 - 8 * i));
            png[ihdr + 12 + i] = char(h >> (24 - 8 * i));
        }
        FixChunkCrc(&png, ihdr);
        return png;
    };
    // An interlaced file is decoded into a full-size buffer before its rows arrive: the claimed
    // size must be refused before that, when the file is far too small to hold it.
    std::string interlacedHuge = withIhdr(kPngMaxSide, kPngMaxSide);
    interlacedHuge[ihdr + 8 + 12] = 1;
    FixChunkCrc(&interlacedHuge, ihdr);
    std::string badHeaderCrc = good;
    badHeaderCrc[ihdr + 9] ^= 1;
    std::string badDataCrc = good;
    badDataCrc[idat + 10] ^= 0x40;
    std::string badDeflate = good; // checksums right, compressed stream wrong
    for (int i = 0; i < 6; ++i)
        badDeflate[idat + 10 + i] ^= 0x5a;
    FixChunkCrc(&badDeflate, idat);

    const struct {
        const char* Name;
        std::string Bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "this is not a picture at all, only words"},
        {"signature only", good.substr(0, 8)},
        {"cut in the header", good.substr(0, ihdr + 10)},
        {"cut in the data", good.substr(0, idat + 12)},
        {"no end chunk", good.substr(0, iend)},
        {"bad header checksum", badHeaderCrc},
        {"bad data checksum", badDataCrc},
        {"broken compressed data", badDeflate},
        {"wider than the bound", withIhdr(kPngMaxSide + 1, 5)},
        {"taller than the bound", withIhdr(7, kPngMaxSide + 1)},
        {"largest sides, no data for them", withIhdr(kPngMaxSide, kPngMaxSide)},
        {"interlaced, largest sides, no data for them", interlacedHuge},
        {"sides beyond 31 bits", withIhdr(0xffffffffu, 0xffffffffu)},
        {"zero width", withIhdr(0, 5)},
    };
    for (const auto& c : cases) {
        PngImage image;
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const bool ok = Decode(c.Bytes, &image);
        const std::string printed =
            testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
        EXPECT_FALSE(ok) << c.Name;
        EXPECT_TRUE(image.Rgba.empty()) << c.Name;
        EXPECT_EQ(image.Width, 0) << c.Name;
        EXPECT_EQ(printed, "") << c.Name;
    }
}

namespace {

// A well-formed 8-bit grey picture of any size, all black: its rows are compressed one by one,
// so that even a gigabyte of pixels takes little time and memory to write.
std::string BlackPng(uint32_t width, uint32_t height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    const auto chunk = [&png](const char* type, const std::string& data) {
        for (int i = 0; i < 4; ++i)
            png += char(uint32_t(data.size()) >> (24 - 8 * i));
        const size_t at = png.size() - 4;
        png += std::string(type, 4) + data + std::string(4, '\0');
        FixChunkCrc(&png, at);
    };
    std::string ihdr;
    for (uint32_t v : {width, height})
        for (int i = 0; i < 4; ++i)
            ihdr += char(v >> (24 - 8 * i));
    ihdr += std::string("\x08\x00\x00\x00\x00", 5); // depth 8, grey, not interlaced
    chunk("IHDR", ihdr);
    std::vector<Bytef> row(size_t(width) + 1, 0), out(1 << 16);
    std::string idat;
    z_stream z{};
    deflateInit(&z, 1);
    for (uint32_t y = 0; y <= height; ++y) {
        z.next_in = row.data();
        z.avail_in = y < height ? uInt(row.size()) : 0;
        do {
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            deflate(&z, y < height ? Z_NO_FLUSH : Z_FINISH);
            idat.append(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    chunk("IDAT", idat);
    chunk("IEND", "");
    return png;
}

} // namespace

// A picture whose pixels would take more than the budget is refused as a broken file is, before
// any of it is decoded; one just within the budget decodes.
TEST(PngImage, PicturesPastTheMemoryBudgetAreRefused) {
    const struct {
        const char* Name;
        uint32_t Width, Height;
        bool Decodes;
    } cases[] = {
        {"the game's largest", 1024, 1024, true},
        {"just within the budget", 16384, 4096, true},
        {"one row more", 16384, 4097, false},
        {"one column more", 8193, 8192, false},
    };
    static_assert(uint64_t(16384) * 4096 * 4 == kPngMaxImageBytes, "the cases straddle the budget");
    for (const auto& c : cases) {
        PngImage image;
        testing::internal::CaptureStderr();
        const bool ok = Decode(BlackPng(c.Width, c.Height), &image);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.Name;
        EXPECT_EQ(ok, c.Decodes) << c.Name;
        EXPECT_EQ(image.Width, c.Decodes ? int(c.Width) : 0) << c.Name;
        EXPECT_EQ(image.Rgba.size(), c.Decodes ? size_t(c.Width) * c.Height * 4 : 0u) << c.Name;
    }
}

TEST(PngImage, FileDecodingMatchesMemoryDecoding) {
    const std::string dir = MakeTempDir();
    const PngFixture f = Varied(PNG_COLOR_TYPE_GRAY_ALPHA, 8, true);
    ASSERT_TRUE(WriteWholeFile(dir + "/a.png", EncodePng(f)));
    PngImage image;
    ASSERT_TRUE(DecodePngFile(dir + "\\a.png", &image)); // the game's separator works too
    EXPECT_EQ(image.Rgba, ExpectedRgba(f));
    EXPECT_FALSE(DecodePngFile(dir + "/missing.png", &image));
    EXPECT_FALSE(DecodePngFile(dir, &image)); // a folder
}

TEST(PngImage, WrittenPicturesReadBackPixelForPixel) {
    const std::string dir = MakeTempDir();
    // Alpha 0 beside full colour: the writer stores straight alpha, nothing premultiplied.
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 5 * 3; ++i)
        rgba.insert(rgba.end(),
                    {uint8_t(i * 17), uint8_t(255 - i), uint8_t(i * 3), uint8_t(i % 4 ? 255 : 0)});
    ASSERT_TRUE(WritePngFile(dir + "/w.png", 5, 3, rgba.data()));
    PngImage image;
    ASSERT_TRUE(DecodePngFile(dir + "/w.png", &image));
    EXPECT_EQ(image.ColorType, PNG_COLOR_TYPE_RGB_ALPHA);
    EXPECT_EQ(image.Width, 5);
    EXPECT_EQ(image.Height, 3);
    EXPECT_EQ(image.Rgba, rgba);

    const struct {
        const char* Name;
        std::string Path;
        int Width, Height;
    } refused[] = {{"no folder", dir + "/none/w.png", 5, 3},
                   {"a folder", dir, 5, 3},
                   {"no pixels", dir + "/e.png", 0, 3},
                   {"too wide", dir + "/l.png", kPngMaxSide + 1, 1}};
    for (const auto& c : refused)
        EXPECT_FALSE(WritePngFile(c.Path, c.Width, c.Height, rgba.data())) << c.Name;
}

// The public PNG suite: x*.png are corrupt, every other file decodes. Files that show the same
// picture in different encodings (interlaced or not, IDAT split differently, other compression
// levels) must decode to the same pixels.
TEST(PngImage, PublicSuite) {
    const std::string dir = std::string(VELMO_PNGSUITE_DIR) + "/";
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) names.push_back(name);
        }
        closedir(d);
    }
    ASSERT_GT(names.size(), 150u) << dir;
    std::sort(names.begin(), names.end());

    std::map<std::string, PngImage> decoded;
    for (const std::string& name : names) {
        PngImage image;
        testing::internal::CaptureStderr();
        const bool ok = DecodePngFile(dir + name, &image);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
        if (name[0] == 'x') {
            EXPECT_FALSE(ok) << name;
            continue;
        }
        ASSERT_TRUE(ok) << name;
        EXPECT_EQ(image.ColorType, name[4] - '0') << name;
        const size_t pixels = image.ColorType == 3 ? 0 : size_t(image.Width) * image.Height;
        EXPECT_EQ(image.Rgba.size(), pixels * 4) << name;
        decoded[name] = std::move(image);
    }

    // sNN*: NN × NN pixels.
    for (const auto& [name, image] : decoded) {
        if (name[0] != 's' || !isdigit(name[1])) continue;
        EXPECT_EQ(image.Width, std::stoi(name.substr(1, 2))) << name;
        EXPECT_EQ(image.Height, image.Width) << name;
    }

    auto same = [&](const std::string& a, const std::string& b) {
        ASSERT_TRUE(decoded.count(a) && decoded.count(b)) << a << " " << b;
        EXPECT_EQ(decoded[a].Width, decoded[b].Width) << a << " " << b;
        EXPECT_TRUE(decoded[a].Rgba == decoded[b].Rgba) << a << " differs from " << b;
    };
    for (const char* kind :
         {"0g01", "0g02", "0g04", "0g08", "0g16", "2c08", "2c16", "4a08", "4a16", "6a08", "6a16"})
        same(std::string("basn") + kind + ".png", std::string("basi") + kind + ".png");
    for (const char* kind : {"0g16", "2c16"})
        for (const char* split : {"oi2", "oi4", "oi9"})
            same(std::string("oi1n") + kind + ".png", std::string(split) + "n" + kind + ".png");
    for (const char* level : {"z03", "z06", "z09"})
        same("z00n2c08.png", std::string(level) + "n2c08.png");

    // Grey ramp along the first row; grey with alpha: grey by row, alpha rising along a row.
    const PngImage& ramp = decoded["basn0g08.png"];
    for (int x = 0; x < ramp.Width; ++x)
        EXPECT_EQ(ramp.Rgba[x * 4], x);
    const PngImage& ga = decoded["basn4a08.png"];
    EXPECT_EQ(ga.Rgba[3], 0);
    for (int x = 1; x < ga.Width; ++x) {
        EXPECT_GT(ga.Rgba[x * 4 + 3], ga.Rgba[(x - 1) * 4 + 3]);
        EXPECT_EQ(ga.Rgba[x * 4], ga.Rgba[0]);
    }
    // Grey at one bit is black or white; a tRNS chunk on RGB leaves alpha 255.
    const PngImage& bits = decoded["basn0g01.png"];
    for (size_t i = 0; i < bits.Rgba.size(); i += 4) {
        ASSERT_TRUE(bits.Rgba[i] == 0 || bits.Rgba[i] == 255);
        ASSERT_EQ(bits.Rgba[i], bits.Rgba[i + 2]);
    }
    for (const char* name : {"tbrn2c08.png", "tbbn2c16.png", "tbwn0g16.png"}) {
        const PngImage& image = decoded[name];
        for (size_t i = 3; i < image.Rgba.size(); i += 4)
            ASSERT_EQ(image.Rgba[i], 255) << name;
    }
}
