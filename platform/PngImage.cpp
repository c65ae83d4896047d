#include "platform/PngImage.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/Files.h"

// libpng reports errors by longjmp. Every function below that calls into libpng arms its own
// jump target and holds nothing with a destructor, so a jump out of libpng skips no cleanup; the
// C++ objects (the pixel vector) live in DecodePngMemory, which only calls these helpers.

namespace {

constexpr size_t kPngMaxFileBytes = 256u << 20; // no PNG the game reads comes near this

struct MemoryReader {
    const uint8_t* Data; // the whole file
    size_t Size;         // bytes in Data
    size_t Pos;          // next byte to hand to libpng
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    MemoryReader* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (length > r->Size - r->Pos) png_error(png, "truncated");
    std::memcpy(out, r->Data + r->Pos, length);
    r->Pos += length;
}

// Nothing is printed: a bad file only gives a failed decode.
void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

struct Header {
    png_uint_32 Width;
    png_uint_32 Height;
    int ColorType;
    int Passes;       // 7 for an interlaced file, else 1
    size_t RowBytes;  // after the transforms: Width × 4 unless indexed
    size_t FileBytes; // compressed image data as the file stores it: rows with their filter byte
};

// Deflate cannot expand data by more than about 1032 to 1, so a file smaller than that part of
// its claimed image data cannot hold the image: refusing it early keeps a few hundred bytes from
// claiming a gigabyte of pixels before the data runs out.
constexpr size_t kDeflateMaxRatio = 1040;

// Reads the chunks up to the image data and sets the transforms that give 8-bit RGBA: grey
// spreads to R = G = B, 16-bit samples keep their high byte, files without alpha get 255. A tRNS
// chunk is deliberately not turned into alpha.
bool ReadHeader(png_structp png, png_infop info, Header* h) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, kPngMaxSide, kPngMaxSide);
    png_read_info(png, info);
    int depth = 0, interlace = 0;
    png_get_IHDR(png, info, &h->Width, &h->Height, &depth, &h->ColorType, &interlace, nullptr, nullptr);
    const size_t bitsPerPixel = size_t(png_get_channels(png, info)) * size_t(depth);
    h->FileBytes = size_t(h->Height) * (1 + (size_t(h->Width) * bitsPerPixel + 7) / 8);
    h->Passes = 1;
    h->RowBytes = 0;
    if (h->ColorType == PNG_COLOR_TYPE_PALETTE) return true; // the loader refuses these
    if (depth == 16) png_set_strip_16(png);
    if (h->ColorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (!(h->ColorType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    if (!(h->ColorType & PNG_COLOR_MASK_ALPHA)) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    h->Passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    h->RowBytes = png_get_rowbytes(png, info);
    return true;
}

// One row of one interlace pass; rows of later passes fill in what earlier ones left.
bool ReadRow(png_structp png, uint8_t* row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_row(png, row, nullptr);
    return true;
}

// The chunks after the image data: the last data chunk's checksum is checked here.
bool ReadEnd(png_structp png) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_end(png, nullptr);
    return true;
}

bool Decode(png_structp png, png_infop info, size_t inputBytes, PngImage* out) {
    Header h;
    if (!ReadHeader(png, info, &h)) return false;
    if (uint64_t(h.Width) * h.Height * 4 > kPngMaxImageBytes) return false;
    if (h.FileBytes / kDeflateMaxRatio > inputBytes) return false;
    out->ColorType = h.ColorType;
    out->Width = static_cast<int>(h.Width);
    out->Height = static_cast<int>(h.Height);
    if (h.ColorType == PNG_COLOR_TYPE_PALETTE) return true;

    const size_t rowBytes = size_t(h.Width) * 4;
    if (h.RowBytes != rowBytes) return false;
    // Both sides are bounded by kPngMaxSide, so the size cannot overflow; the allocation can
    // still fail.
    const size_t total = rowBytes * h.Height;
    try {
        if (h.Passes == 1) {
            // Grown row by row, so a short file that claims a huge image fails after touching
            // little memory.
            out->Rgba.reserve(total);
        } else {
            out->Rgba.resize(total);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int pass = 0; pass < h.Passes; ++pass) {
        for (png_uint_32 y = 0; y < h.Height; ++y) {
            if (h.Passes == 1) out->Rgba.resize(out->Rgba.size() + rowBytes); // within capacity
            if (!ReadRow(png, out->Rgba.data() + y * rowBytes)) return false;
        }
    }
    return ReadEnd(png);
}

// Holds no C++ objects either, for the same reason as the reading helpers.
bool Encode(png_structp png, png_infop info, std::FILE* file, int width, int height, const uint8_t* rgba) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgba + size_t(y) * size_t(width) * 4);
    png_write_end(png, nullptr);
    return true;
}

bool Writable(int width, int height, const uint8_t* rgba) {
    return width > 0 && height > 0 && width <= kPngMaxSide && height <= kPngMaxSide && rgba;
}

} // namespace

bool DecodePngMemory(const uint8_t* data, size_t size, PngImage* out) {
    *out = PngImage();
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    bool ok = false;
    if (info) {
        MemoryReader reader{data, size, 0};
        png_set_read_fn(png, &reader, ReadFromMemory);
        ok = Decode(png, info, size, out);
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!ok) *out = PngImage(); // also gives the memory back
    return ok;
}

bool DecodePngFile(const std::string& path, PngImage* out) {
    std::string bytes;
    if (!ReadWholeFile(path, &bytes, kPngMaxFileBytes)) {
        *out = PngImage();
        return false;
    }
    return DecodePngMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out);
}

bool WritePngStream(std::FILE* file, int width, int height, const uint8_t* rgba) {
    if (!Writable(width, height, rgba) || !file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool ok = info && Encode(png, info, file, width, height, rgba);
    png_destroy_write_struct(&png, &info);
    return std::fflush(file) == 0 && ok;
}

bool WritePngFile(const std::string& path, int width, int height, const uint8_t* rgba) {
    if (!Writable(width, height, rgba)) return false; // no empty file is left behind
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = WritePngStream(file, width, height, rgba);
    return std::fclose(file) == 0 && ok;
}

// Entry for a libFuzzer build of the decoder (a fuzz target links this file with
// -fsanitize=fuzzer and -DVELMO_FUZZ_PNG).
#ifdef VELMO_FUZZ_PNG
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PngImage image;
    DecodePngMemory(data, size, &image);
    return 0;
}
#endif
