// Helpers of the picture, texture, font and geometry tests: PNG fixtures written with libpng
// (so a fixture is what it claims to be), the bounding box of what a frame lit, and a scoped
// change of the current folder.
#pragma once

#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Files.h"

// A PNG to write: samples are given per channel, top row first, in the range of the bit depth
// (channels: 1 grey or index, 3 RGB, 2 grey + alpha, 4 RGBA).
struct PngFixture {
    int Width = 1;
    int Height = 1;
    int ColorType = PNG_COLOR_TYPE_RGB;
    int Depth = 8;
    bool Interlaced = false;
    std::vector<uint16_t> Samples;
    bool Transparency = false; // a tRNS chunk: the first pixel's colour (grey, RGB) or entry 0
};

inline int PngChannels(int colorType) {
    switch (colorType) {
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1;
    }
}

namespace png_fixture_detail {

inline void Append(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}
inline void Flush(png_structp) {}
inline void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Holds no C++ objects of its own: libpng leaves it by longjmp on an error.
inline bool Write(png_structp png, png_infop info, const PngFixture& f, png_bytepp rows, png_colorp palette,
                  int paletteSize, png_bytep alphas, png_color_16p transparent, std::string* out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, Append, Flush);
    png_set_IHDR(png, info, f.Width, f.Height, f.Depth, f.ColorType,
                 f.Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (f.ColorType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, paletteSize);
    if (f.Transparency) png_set_tRNS(png, info, alphas, 1, transparent);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

} // namespace png_fixture_detail

// The file's bytes; empty when libpng refused the description.
inline std::string EncodePng(const PngFixture& f) {
    const int channels = PngChannels(f.ColorType);
    const size_t rowBytes = (size_t(f.Width) * channels * f.Depth + 7) / 8;
    std::vector<uint8_t> data(rowBytes * f.Height, 0);
    std::vector<png_bytep> rows(f.Height);
    for (int y = 0; y < f.Height; ++y) {
        uint8_t* row = data.data() + y * rowBytes;
        rows[y] = row;
        for (int s = 0; s < f.Width * channels; ++s) {
            const unsigned v = f.Samples.at(size_t(y) * f.Width * channels + s);
            if (f.Depth == 16) {
                row[2 * s] = uint8_t(v >> 8);
                row[2 * s + 1] = uint8_t(v);
            } else if (f.Depth == 8) {
                row[s] = uint8_t(v);
            } else {
                const int bit = s * f.Depth;
                row[bit / 8] |= uint8_t(v << (8 - f.Depth - bit % 8));
            }
        }
    }
    std::vector<png_color> palette(256);
    for (int i = 0; i < 256; ++i)
        palette[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
    png_byte alphas[1] = {0};
    png_color_16 transparent{};
    if (!f.Samples.empty()) {
        transparent.gray = f.Samples[0];
        transparent.red = f.Samples[0];
        if (channels >= 3) {
            transparent.green = f.Samples[1];
            transparent.blue = f.Samples[2];
        }
    }
    std::string out;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_fixture_detail::Fail, nullptr);
    png_infop info = png_create_info_struct(png);
    const bool ok = png_fixture_detail::Write(png, info, f, rows.data(), palette.data(),
                                              1 << (f.Depth < 8 ? f.Depth : 8), alphas, &transparent, &out);
    png_destroy_write_struct(&png, &info);
    return ok ? out : std::string();
}

// A picture of w × h pixels whose pixel (x, y), counted from the top left, is pixel(x, y).
template <typename Pixel> PngFixture MakeRgbaFixture(int w, int h, Pixel pixel) {
    PngFixture f;
    f.Width = w;
    f.Height = h;
    f.ColorType = PNG_COLOR_TYPE_RGB_ALPHA;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t rgba = pixel(x, y);
            for (int shift = 24; shift >= 0; shift -= 8)
                f.Samples.push_back((rgba >> shift) & 255);
        }
    return f;
}

inline uint32_t ReadBigEndian32(const std::string& bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

// Offset of the first chunk of the given type (its length field), or npos.
inline size_t FindChunk(const std::string& png, const char* type) {
    for (size_t at = 8; at + 12 <= png.size(); at += 12 + ReadBigEndian32(png, at))
        if (png.compare(at + 4, 4, type) == 0) return at;
    return std::string::npos;
}

// Recomputes the CRC of the chunk at offset at, after its data was changed on purpose.
inline void FixChunkCrc(std::string* png, size_t at) {
    const uint32_t length = ReadBigEndian32(*png, at);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png->data() + at + 4), length + 4);
    for (int i = 0; i < 4; ++i)
        (*png)[at + 8 + length + i] = char(crc >> (24 - 8 * i));
}

// The smallest box of pixels whose red channel exceeds threshold in a bottom-up RGBA read of
// w × h pixels; empty (MinX > MaxX) when nothing is lit.
struct LitBox {
    int MinX = INT_MAX, MinY = INT_MAX, MaxX = INT_MIN, MaxY = INT_MIN;
    bool Empty() const { return MinX > MaxX; }
};
inline LitBox FindLit(const std::vector<uint8_t>& rgba, int w, int h, int threshold = 128) {
    LitBox box;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rgba[(size_t(y) * w + x) * 4] > threshold) {
                box.MinX = std::min(box.MinX, x);
                box.MaxX = std::max(box.MaxX, x);
                box.MinY = std::min(box.MinY, y);
                box.MaxY = std::max(box.MaxY, y);
            }
    return box;
}

// Scene units to pixels of the 500-pixel test client area (the view spans 499 units).
inline double WorldToPixel(double units) { return units * 500.0 / 499.0; }

// Changes the current folder for one scope: the loaders read paths relative to it.
class ScopedCurrentDir {
public:
    explicit ScopedCurrentDir(const std::string& dir) {
        char buf[4096];
        if (getcwd(buf, sizeof buf)) Previous = buf;
        Changed = chdir(dir.c_str()) == 0;
    }
    ~ScopedCurrentDir() {
        if (!Previous.empty() && chdir(Previous.c_str()) != 0) Previous.clear();
    }
    ScopedCurrentDir(const ScopedCurrentDir&) = delete;
    ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;
    bool Changed = false;

private:
    std::string Previous;
};
