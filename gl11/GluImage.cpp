#include "gl11/GluImage.h"

#include <cmath>
#include <memory>
#include <new>

namespace {

constexpr int kChannels = 4;

// The input span an output pixel centred on `centre` covers along one axis: half a pixel of
// output either side when shrinking, half an input pixel when growing. GLU adds the float half
// in the one case and the double 0.5 in the other; the types are kept so the sums round alike.
void Span(float centre, bool shrinking, float half, float* low, float* high) {
    if (shrinking) {
        *high = centre + half;
        *low = centre - half;
    } else {
        *high = centre + 0.5;
        *low = centre - 0.5;
    }
}

} // namespace

int GluPowerOfTwo(int side) {
    if (side <= 0) return side;
    // Halve until 1, 2 or 3 is left: 1 and 2 keep their place, 3 rounds up to 4.
    int scale = 1;
    for (; side > 3; side >>= 1)
        scale *= 2;
    return side == 3 ? scale * 4 : scale * side;
}

bool GluScaleImage(int widthIn, int heightIn, const uint8_t* in, size_t rowBytesIn, int widthOut,
                   int heightOut, uint8_t* out, size_t rowBytesOut) {
    // GLU widens every channel to 16 bits (v × 257) before filtering and keeps the high byte.
    // Scaling runs once per picture at start-up, so the wide copy is made here and dropped.
    std::unique_ptr<uint16_t[]> wide(new (std::nothrow) uint16_t[size_t(widthIn) * heightIn * kChannels]);
    if (!wide) return false;
    for (int y = 0; y < heightIn; ++y)
        for (int x = 0; x < widthIn * kChannels; ++x)
            wide[size_t(y) * widthIn * kChannels + x] = uint16_t(in[y * rowBytesIn + x] * 257);
    auto put = [&](int x, int y, int k, uint16_t v) {
        out[y * rowBytesOut + x * kChannels + k] = uint8_t(v >> 8);
    };

    if (widthIn == widthOut * 2 && heightIn == heightOut * 2) {
        // An exact halving is GLU's 2 × 2 mean with rounding, in 16 bits.
        const int delta = widthIn * kChannels;
        for (int y = 0; y < heightOut; ++y)
            for (int x = 0; x < widthOut; ++x)
                for (int k = 0; k < kChannels; ++k) {
                    const uint16_t* t = &wide[size_t(2 * y) * delta + 2 * x * kChannels + k];
                    put(x, y, k, uint16_t((t[0] + t[kChannels] + t[delta] + t[delta + kChannels] + 2) / 4));
                }
        return true;
    }
    // The arithmetic mixes float and double exactly where GLU's does: the results are rounded
    // to the same values only if every intermediate has the same type.
    const float convy = float(heightIn) / heightOut;
    const float convx = float(widthIn) / widthOut;
    const float halfconvx = convx / 2;
    const float halfconvy = convy / 2;
    for (int i = 0; i < heightOut; ++i) {
        float y = convy * (i + 0.5);
        float highy, lowy;
        Span(y, heightIn > heightOut, halfconvy, &lowy, &highy);
        for (int j = 0; j < widthOut; ++j) {
            float x = convx * (j + 0.5);
            float highx, lowx;
            Span(x, widthIn > widthOut, halfconvx, &lowx, &highx);
            float totals[kChannels] = {0, 0, 0, 0};
            float area = 0;
            y = lowy;
            int yint = int(std::floor(y));
            while (y < highy) {
                // The filter wraps around the edges, as texture repeat does.
                const int yindex = (yint + heightIn) % heightIn;
                const float ypercent = highy < yint + 1 ? highy - y : yint + 1 - y;
                x = lowx;
                int xint = int(std::floor(x));
                while (x < highx) {
                    const int xindex = (xint + widthIn) % widthIn;
                    const float xpercent = highx < xint + 1 ? highx - x : xint + 1 - x;
                    const float percent = xpercent * ypercent;
                    area += percent;
                    const uint16_t* p = &wide[(size_t(yindex) * widthIn + xindex) * kChannels];
                    for (int k = 0; k < kChannels; ++k)
                        totals[k] += p[k] * percent;
                    ++xint;
                    x = float(xint);
                }
                ++yint;
                y = float(yint);
            }
            for (int k = 0; k < kChannels; ++k)
                put(j, i, k, uint16_t((totals[k] + 0.5) / area));
        }
    }
    return true;
}

void GluHalveImage(int width, int height, const uint8_t* in, size_t rowBytesIn, uint8_t* out) {
    const int halfW = width > 1 ? width / 2 : 1, halfH = height > 1 ? height / 2 : 1;
    for (int y = 0; y < halfH; ++y)
        for (int x = 0; x < halfW; ++x)
            for (int k = 0; k < kChannels; ++k) {
                uint8_t* o = &out[(size_t(y) * halfW + x) * kChannels + k];
                if (height == 1) {
                    const uint8_t* s = &in[2 * x * kChannels + k];
                    *o = uint8_t((s[0] + s[kChannels]) / 2);
                } else if (width == 1) {
                    const uint8_t* s = &in[2 * y * rowBytesIn + k];
                    *o = uint8_t((s[0] + s[rowBytesIn]) / 2);
                } else {
                    const uint8_t* s = &in[2 * y * rowBytesIn + 2 * x * kChannels + k];
                    *o = uint8_t((s[0] + s[kChannels] + s[rowBytesIn] + s[rowBytesIn + kChannels] + 2) / 4);
                }
            }
}
