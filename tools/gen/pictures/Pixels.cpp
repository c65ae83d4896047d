// The painter's toolbox at the level of pixels: value noise, per-pixel painting, paper grain and
// bleed, and the finished canvases written out as straight-alpha pictures.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "platform/PngImage.h"
#include "tools/gen/pictures/Paint.h"

namespace gen::pictures {

namespace {

// The mixing is done in unsigned arithmetic, where overflow wraps by definition, and negative
// coordinates are cast first. The same three inputs give the same value on every run.
uint32_t Hash(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h =
        seed * 0x27d4eb2du ^ static_cast<uint32_t>(x) * 0x85ebca6bu ^ static_cast<uint32_t>(y) * 0xc2b2ae35u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// The top 24 bits divided by 2^24, which gives a value from 0 up to but not including 1.
double Lattice(int32_t x, int32_t y, uint32_t seed) { return (Hash(x, y, seed) >> 8) * (1.0 / 16777216.0); }

// The slope is zero at both ends, so neighbouring noise cells meet without a visible crease.
double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

// Clamping comes first because converting an out-of-range double to a byte is undefined. Adding
// 0.5 rounds to nearest, so 0.5 becomes 128.
uint8_t ToByte(double v) {
    const double c = std::clamp(v, 0.0, 1.0) * 255.0 + 0.5;
    return static_cast<uint8_t>(c);
}

} // namespace

double Noise(double x, double y, uint32_t seed) {
    // floor, unlike a cast, also rounds down below zero: x = -0.25 falls in cell -1 with offset
    // 0.75, so the noise runs on smoothly across the axes. Coordinates must fit in 32 bits.
    const double fx = std::floor(x), fy = std::floor(y);
    const int32_t ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
    const double tx = Smooth(x - fx), ty = Smooth(y - fy);
    const double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
    const double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Each octave has half the weight of the one before, and dividing by the sum (0.875 for three)
// brings the result back to Noise's range. At least one octave is needed, or this divides zero by
// zero. The factor 2.03 keeps the octaves' lattices from lining up as an exact doubling would.
double Fbm(double x, double y, uint32_t seed, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Noise(x, y, seed + 101u * static_cast<uint32_t>(i));
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

double Gauss(double x, double sigma) { return std::exp(-x * x / (2 * sigma * sigma)); }

// Writes straight to the pixels, so the context's matrix and clip have no effect here.
void PixelPaint(Canvas& c, const std::function<void(double, double, double*)>& fn) {
    cairo_surface_flush(c.surface);
    unsigned char* data = cairo_image_surface_get_data(c.surface);
    const int stride = cairo_image_surface_get_stride(c.surface);
    for (int y = 0; y < c.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < c.width; ++x) {
            double s[4] = {0, 0, 0, 0};
            // Samples at pixel centres: a width of 4 gives u = 0.125, 0.375, 0.625 and 0.875. s
            // starts at zero for each pixel, so a function that writes nothing leaves the picture
            // as it was.
            fn((x + 0.5) / c.width, (y + 0.5) / c.height, s);
            const double a = std::clamp(s[3], 0.0, 1.0);
            const uint32_t d = row[x];
            const double da = (d >> 24) / 255.0, dr = ((d >> 16) & 255) / 255.0,
                         dg = ((d >> 8) & 255) / 255.0, db = (d & 255) / 255.0;
            // Source-over in premultiplied space.
            const double oa = a + da * (1 - a);
            const double orr = s[0] * a + dr * (1 - a), og = s[1] * a + dg * (1 - a),
                         ob = s[2] * a + db * (1 - a);
            // Premultiplied colour may not exceed its alpha, which the min enforces even when fn
            // returns a colour above 1. Half-opaque pure red on an empty pixel is stored as 128 in
            // both alpha and red.
            row[x] = (uint32_t(ToByte(oa)) << 24) | (uint32_t(ToByte(std::min(orr, oa))) << 16) |
                     (uint32_t(ToByte(std::min(og, oa))) << 8) | ToByte(std::min(ob, oa));
        }
    }
    cairo_surface_mark_dirty(c.surface);
}

void Grain(Canvas& c, uint32_t seed, double amount) {
    cairo_surface_flush(c.surface);
    unsigned char* data = cairo_image_surface_get_data(c.surface);
    const int stride = cairo_image_surface_get_stride(c.surface);
    // Grain is laid in scene units from the picture's place in the scene, so that pieces cut
    // from one painting (the bottom and its loose piece) meet without a seam.
    const double ux = c.sw / c.width, uy = c.sh / c.height;
    // The picture's left edge counted in whole pixels from the scene's origin: 256 pixels for 128
    // units centred on 345 start at 281, giving 562. oy is negated because rows run down while y
    // runs up. Grain matches across two pictures only if they share the seed and the units per
    // pixel.
    const int ox = static_cast<int>(std::lround((c.cx - c.sw / 2) / ux));
    const int oy = static_cast<int>(std::lround(-(c.cy + c.sh / 2) / uy));
    for (int y = 0; y < c.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < c.width; ++x) {
            const uint32_t d = row[x];
            const int a = d >> 24;
            if (a == 0) continue;
            const double wx = (x + ox) * ux, wy = (y + oy) * uy;
            const double fine = Lattice(x + ox, y + oy, seed) - 0.5;
            // The lower frequency in y stretches this layer into vertical fibres, about 1.1 units
            // wide and 4 tall. The blotches start at about 12.5 units.
            const double fibre = Noise(wx * 0.9, wy * 0.25, seed + 7) - 0.5;
            const double blot = Fbm(wx * 0.08, wy * 0.08, seed + 13, 3) - 0.5;
            // Each noise term lies within half a unit of zero and the weights add up to 2, so k
            // stays between 1 - amount and 1 + amount.
            const double k = 1.0 + amount * (0.6 * fine + 0.5 * fibre + 0.9 * blot);
            auto ch = [&](int shift) {
                const double v = ((d >> shift) & 255) * k;
                // The upper limit is the pixel's own alpha, not 255, so brightening cannot break
                // the premultiplied form.
                return static_cast<uint32_t>(std::clamp(v + 0.5, 0.0, static_cast<double>(a)));
            };
            row[x] = (d & 0xff000000u) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
        }
    }
    cairo_surface_mark_dirty(c.surface);
}

void Soften(Canvas& c, double amount) {
    cairo_surface_flush(c.surface);
    unsigned char* data = cairo_image_surface_get_data(c.surface);
    const int stride = cairo_image_surface_get_stride(c.surface);
    const int w = c.width, h = c.height;
    // Neighbours are read from this copy; reading the surface itself would mix in pixels that are
    // already softened.
    std::vector<uint32_t> src(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        std::copy_n(reinterpret_cast<uint32_t*>(data + y * stride), w,
                    src.begin() + static_cast<size_t>(y) * w);
    for (int y = 0; y < h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            double acc[4] = {0, 0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // Coordinates past the border repeat the edge pixel, so there are nine samples
                    // everywhere and the division by 9 holds.
                    const int sx = std::clamp(x + dx, 0, w - 1), sy = std::clamp(y + dy, 0, h - 1);
                    const uint32_t p = src[static_cast<size_t>(sy) * w + sx];
                    for (int k = 0; k < 4; ++k)
                        acc[k] += (p >> (8 * k)) & 255;
                }
            const uint32_t p = src[static_cast<size_t>(y) * w + x];
            uint32_t out = 0;
            for (int k = 0; k < 4; ++k) {
                // All four channels are mixed alike in premultiplied form, so empty neighbours do
                // not darken the colour of an edge. A single opaque pixel among empty ones, with
                // amount 0.5, ends at alpha 142.
                const double v = ((p >> (8 * k)) & 255) * (1 - amount) + acc[k] / 9.0 * amount;
                out |= static_cast<uint32_t>(std::clamp(v + 0.5, 0.0, 255.0)) << (8 * k);
            }
            row[x] = out;
        }
    }
    cairo_surface_mark_dirty(c.surface);
}

bool MakeDirs(const std::string& path) {
    std::string cur;
    for (size_t i = 0; i <= path.size(); ++i) {
        // Every prefix ending before a slash is created in turn, so "a/b" makes "a" and then
        // "a/b"; the extra step at the end of the string covers the last part. The empty prefix
        // before a leading slash is skipped, and EEXIST counts as success so that repeated runs
        // work.
        if (i == path.size() || path[i] == '/') {
            if (!cur.empty() && mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
        if (i < path.size()) cur += path[i];
    }
    return true;
}

// Expects a 32-bit ARGB image surface and non-null size pointers. Channels are taken by shifting
// whole words, so the output order is R, G, B, A whatever the machine's byte order.
std::vector<unsigned char> StraightRgba(cairo_surface_t* surface, int* width, int* height) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<unsigned char> rows(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const uint32_t* src = reinterpret_cast<const uint32_t*>(data + y * stride);
        unsigned char* dst = &rows[static_cast<size_t>(y) * w * 4];
        for (int x = 0; x < w; ++x) {
            const uint32_t p = src[x];
            const unsigned a = p >> 24;
            unsigned rgb[3] = {(p >> 16) & 255, (p >> 8) & 255, p & 255};
            // Adding a / 2 rounds the division to nearest: colour 64 at alpha 128 gives 128. Alpha
            // 0 is handled apart to avoid dividing by zero, and the min keeps a colour larger than
            // its alpha from wrapping in the byte.
            for (int k = 0; k < 3; ++k) {
                // Cairo stores premultiplied colour; the game wants it straight.
                dst[x * 4 + k] =
                    a == 0 ? 0 : static_cast<unsigned char>(std::min(255u, (rgb[k] * 255 + a / 2) / a));
            }
            dst[x * 4 + 3] = static_cast<unsigned char>(a);
        }
    }
    *width = w;
    *height = h;
    return rows;
}

bool WritePng(cairo_surface_t* surface, const std::string& path) {
    int w = 0, h = 0;
    const std::vector<unsigned char> rows = StraightRgba(surface, &w, &h);
    return WritePngFile(path, w, h, rows.data());
}

} // namespace gen::pictures
