// PNG files on libpng, in place of the platform's PNG image unit: decoding a file into its colour
// type, size and 8-bit RGBA pixels (any file libpng rejects, and any image past the memory budget,
// is an error, never a crash), and the one writer of 8-bit RGBA pictures (the content generator's,
// the replay driver's screenshots).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

constexpr int kPngMaxSide = 16384; // larger images are refused before anything is allocated
// The most a decoded picture may take as 8-bit RGBA (8192 × 8192 pixels; the game's largest is
// 1024 × 1024): a larger one is refused from its header, before anything is decoded, like a broken
// file, so that no picture of the runtime folder can make the game take gigabytes. A texture's copy
// scaled to power-of-two sides has the same bound.
constexpr uint64_t kPngMaxImageBytes = uint64_t(256) << 20;

struct PngImage {
    int ColorType = 0;         // as in the file's header: 0 grey, 2 RGB, 3 indexed, 4 grey+alpha, 6 RGBA
    int Width = 0;             // pixels
    int Height = 0;            // pixels
    std::vector<uint8_t> Rgba; // Width × Height pixels, R G B A, top row first; alpha 255 for
                               // types 0 and 2; empty for type 3 (indexed images are not decoded)
};

bool DecodePngMemory(const uint8_t* data, size_t size, PngImage* out);
bool DecodePngFile(const std::string& path, PngImage* out);

// Writes width × height pixels, R G B A, top row first, as an 8-bit RGBA file (colour type 6).
// False, printing nothing, when the file cannot be written.
bool WritePngFile(const std::string& path, int width, int height, const uint8_t* rgba);
// The same into a file already open for writing, which stays open (flushed).
bool WritePngStream(std::FILE* file, int width, int height, const uint8_t* rgba);
