// The window icon as a Windows icon file, for the Windows build's "MAINICON" resource. Each size
// is stored as a classic 32-bit DIB (straight BGRA, bottom row first, with its 1-bit mask), which
// every Windows version and Wine read, rather than as embedded PNG.
#include "tools/gen/pictures/Paint.h"

#include "platform/Files.h"

namespace gen::pictures {

namespace {

void Put16(std::vector<unsigned char>& out, unsigned v) {
    out.push_back(static_cast<unsigned char>(v & 255));
    out.push_back(static_cast<unsigned char>((v >> 8) & 255));
}
void Put32(std::vector<unsigned char>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// One image entry's data: BITMAPINFOHEADER (height doubled for the mask), pixels, AND mask.
std::vector<unsigned char> DibImage(cairo_surface_t* surface, int* side) {
    int w = 0, h = 0;
    const std::vector<unsigned char> rgba = StraightRgba(surface, &w, &h);
    *side = w;
    std::vector<unsigned char> out;
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(w));
    Put32(out, static_cast<uint32_t>(h * 2));
    Put16(out, 1);  // planes
    Put16(out, 32); // bits per pixel
    Put32(out, 0);  // uncompressed
    const int maskStride = ((w + 31) / 32) * 4;
    Put32(out, static_cast<uint32_t>(w * h * 4 + maskStride * h));
    for (int k = 0; k < 4; ++k)
        Put32(out, 0);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            out.insert(out.end(), {p[2], p[1], p[0], p[3]});
        }
    // The mask marks what the alpha leaves bare, for readers that ignore the alpha channel.
    for (int y = h - 1; y >= 0; --y) {
        std::vector<unsigned char> row(static_cast<size_t>(maskStride), 0);
        for (int x = 0; x < w; ++x)
            if (rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] < 128) row[x / 8] |= 0x80 >> (x % 8);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace

bool WriteIco(const std::vector<cairo_surface_t*>& sizes, const std::string& path) {
    std::vector<std::vector<unsigned char>> images;
    std::vector<int> sides;
    for (cairo_surface_t* s : sizes) {
        if (!s) return false;
        int side = 0;
        images.push_back(DibImage(s, &side));
        if (side <= 0 || side > 256) return false;
        sides.push_back(side);
    }
    std::vector<unsigned char> out;
    Put16(out, 0);
    Put16(out, 1); // an icon, not a cursor
    Put16(out, static_cast<unsigned>(images.size()));
    uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        out.push_back(static_cast<unsigned char>(sides[i] == 256 ? 0 : sides[i]));
        out.push_back(static_cast<unsigned char>(sides[i] == 256 ? 0 : sides[i]));
        out.push_back(0); // no palette
        out.push_back(0);
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, static_cast<uint32_t>(images[i].size()));
        Put32(out, offset);
        offset += static_cast<uint32_t>(images[i].size());
    }
    for (const auto& image : images)
        out.insert(out.end(), image.begin(), image.end());
    return WriteWholeFile(path, std::string(out.begin(), out.end()));
}

} // namespace gen::pictures
