#include "tools/gen/pictures/Paint.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include "platform/PngImage.h"

namespace gen::pictures {

namespace {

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

double Lattice(int32_t x, int32_t y, uint32_t seed) { return (Hash(x, y, seed) >> 8) * (1.0 / 16777216.0); }

double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

uint8_t ToByte(double v) {
    const double c = std::clamp(v, 0.0, 1.0) * 255.0 + 0.5;
    return static_cast<uint8_t>(c);
}

} // namespace

double Noise(double x, double y, uint32_t seed) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int32_t ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
    const double tx = Smooth(x - fx), ty = Smooth(y - fy);
    const double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
    const double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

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

Col Hex(uint32_t rgb) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}
Col Mix(Col a, Col b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Col Scale(Col c, double k) { return {c.r * k, c.g * k, c.b * k}; }

Canvas::Canvas(int w, int h, double cx_, double cy_, double sw_, double sh_)
    : width(w), height(h), cx(cx_), cy(cy_), sw(sw_), sh(sh_) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(surface);
    cairo_matrix_t m;
    const double kx = w / sw, ky = h / sh;
    cairo_matrix_init(&m, kx, 0, 0, -ky, -(cx - sw / 2) * kx, (cy + sh / 2) * ky);
    cairo_set_matrix(cr, &m);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

void SetCol(cairo_t* cr, Col c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

Shade Sh(Col base, Col light, Col dark, double ink) {
    Shade s;
    s.base = base;
    s.light = light;
    s.dark = dark;
    s.ink = ink;
    return s;
}

void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void SoftPatch(cairo_t* cr, double x, double y, double rx, double ry, Col c, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void BrushMarks(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, int n, double len,
                double angle, double width, Col c, double alpha) {
    cairo_save(cr);
    cairo_set_line_width(cr, width);
    for (int i = 0; i < n; ++i) {
        const double x = rng.Range(x0, x1), y = rng.Range(y0, y1);
        const double a = (angle + rng.Sym() * 25.0) * M_PI / 180.0;
        const double l = len * rng.Range(0.5, 1.2);
        const double bend = rng.Sym() * l * 0.2;
        const double dx = std::cos(a) * l / 2, dy = std::sin(a) * l / 2;
        cairo_move_to(cr, x - dx, y - dy);
        cairo_curve_to(cr, x - dx / 3 - dy * bend / l, y - dy / 3 + dx * bend / l, x + dx / 3 - dy * bend / l,
                       y + dy / 3 + dx * bend / l, x + dx, y + dy);
        SetCol(cr, c, alpha * rng.Range(0.4, 1.0));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

namespace {
// Strokes the current path in ink: a wide faint pass and a narrow dark one give it a soft, bled
// edge. The ink is the palette's (pal::Ink), which this toolbox does not see.
void StrokeInk(cairo_t* cr, double width, double alpha) {
    const Col ink = Hex(0x2b1b12);
    cairo_set_line_width(cr, width * 1.8);
    SetCol(cr, ink, alpha * 0.3);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    SetCol(cr, ink, alpha);
    cairo_stroke(cr);
}
} // namespace

void PaintShape(cairo_t* cr, Rng& rng, const PathFn& path, const Shade& s, double x0, double y0, double x1,
                double y1) {
    cairo_save(cr);
    cairo_push_group(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    // Body: a gradient from the lit side to the shaded side.
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    const double a = s.lightAngle * M_PI / 180.0;
    const double rx = (x1 - x0) / 2, ry = (y1 - y0) / 2;
    const double reach = std::fabs(std::cos(a)) * rx + std::fabs(std::sin(a)) * ry;
    cairo_pattern_t* g = cairo_pattern_create_linear(mx + std::cos(a) * reach, my + std::sin(a) * reach,
                                                     mx - std::cos(a) * reach, my - std::sin(a) * reach);
    cairo_pattern_add_color_stop_rgb(g, 0.0, s.light.r, s.light.g, s.light.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, s.base.r, s.base.g, s.base.b);
    cairo_pattern_add_color_stop_rgb(g, 1.0, s.dark.r, s.dark.g, s.dark.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Brush texture: lighter and darker marks.
    const double area = (x1 - x0) * (y1 - y0);
    const int n = static_cast<int>(std::min(2500.0, area * 0.01 * s.strokes));
    const double w = std::max(0.5, s.strokeLen * 0.18);
    BrushMarks(cr, rng, x0, y0, x1, y1, n / 2, s.strokeLen, s.strokeAngle, w, s.light, 0.22);
    BrushMarks(cr, rng, x0, y0, x1, y1, n / 2, s.strokeLen, s.strokeAngle, w, s.dark, 0.18);
    // Soft highlight on the lit side.
    cairo_pattern_t* h = cairo_pattern_create_radial(
        mx + std::cos(a) * rx * 0.45, my + std::sin(a) * ry * 0.45, 0, mx + std::cos(a) * rx * 0.45,
        my + std::sin(a) * ry * 0.45, std::max(rx, ry) * 0.9);
    cairo_pattern_add_color_stop_rgba(h, 0, 1, 0.97, 0.88, 0.28);
    cairo_pattern_add_color_stop_rgba(h, 1, 1, 0.97, 0.88, 0.0);
    cairo_set_source(cr, h);
    cairo_paint(cr);
    cairo_pattern_destroy(h);
    cairo_reset_clip(cr);
    if (s.ink > 0) {
        cairo_new_path(cr);
        path(cr);
        StrokeInk(cr, s.ink, s.inkAlpha);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, s.alpha);
    cairo_restore(cr);
}

void InkLine(cairo_t* cr, const PathFn& path, double width, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    StrokeInk(cr, width, alpha);
    cairo_restore(cr);
}

void InkSegment(cairo_t* cr, double x0, double y0, double x1, double y1, double width, double alpha) {
    InkLine(
        cr,
        [=](cairo_t* p) {
            cairo_move_to(p, x0, y0);
            cairo_line_to(p, x1, y1);
        },
        width, alpha);
}

namespace {
void CatmullSegment(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3) {
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
}
} // namespace

void SmoothClosed(cairo_t* cr, const std::vector<Pt>& p) {
    const size_t n = p.size();
    if (n < 3) return;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i)
        CatmullSegment(cr, p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n]);
    cairo_close_path(cr);
}

void SmoothOpen(cairo_t* cr, const std::vector<Pt>& p) {
    const size_t n = p.size();
    if (n < 2) return;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i + 1 < n; ++i)
        CatmullSegment(cr, p[i == 0 ? 0 : i - 1], p[i], p[i + 1], p[std::min(n - 1, i + 2)]);
}

std::vector<Pt> Blob(Rng& rng, double cx, double cy, double rx, double ry, double wobble, int n) {
    std::vector<Pt> pts;
    const double phase = rng.Uni() * 2 * M_PI;
    for (int i = 0; i < n; ++i) {
        const double a = phase + 2 * M_PI * i / n;
        const double k = 1.0 + wobble * rng.Sym();
        pts.push_back({cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k});
    }
    return pts;
}

void RoundRect(cairo_t* cr, double x0, double y0, double x1, double y1, double r) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    r = std::min({r, (x1 - x0) / 2, (y1 - y0) / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
    cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void PaintRoundRect(cairo_t* cr, Rng& rng, const Shade& s, double x0, double y0, double x1, double y1,
                    double r) {
    PaintShape(
        cr, rng, [=](cairo_t* p) { RoundRect(p, x0, y0, x1, y1, r); }, s, x0, y0, x1, y1);
}

void LinearWash(cairo_t* cr, double x0, double y0, double x1, double y1, const std::array<double, 4>& a,
                const std::array<double, 4>& b, bool fill) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, a[0], a[1], a[2], a[3]);
    cairo_pattern_add_color_stop_rgba(g, 1, b[0], b[1], b[2], b[3]);
    cairo_set_source(cr, g);
    if (fill)
        cairo_fill(cr);
    else
        cairo_paint(cr);
    cairo_pattern_destroy(g);
}

void FadeBelow(cairo_t* cr, double yClear, double ySolid) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    LinearWash(cr, 0, yClear, 0, ySolid, {0, 0, 0, 1}, {0, 0, 0, 0}, false);
    cairo_restore(cr);
}

void PixelPaint(Canvas& c, const std::function<void(double, double, double*)>& fn) {
    cairo_surface_flush(c.surface);
    unsigned char* data = cairo_image_surface_get_data(c.surface);
    const int stride = cairo_image_surface_get_stride(c.surface);
    for (int y = 0; y < c.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < c.width; ++x) {
            double s[4] = {0, 0, 0, 0};
            fn((x + 0.5) / c.width, (y + 0.5) / c.height, s);
            const double a = std::clamp(s[3], 0.0, 1.0);
            const uint32_t d = row[x];
            const double da = (d >> 24) / 255.0, dr = ((d >> 16) & 255) / 255.0,
                         dg = ((d >> 8) & 255) / 255.0, db = (d & 255) / 255.0;
            // Source-over in premultiplied space.
            const double oa = a + da * (1 - a);
            const double orr = s[0] * a + dr * (1 - a), og = s[1] * a + dg * (1 - a),
                         ob = s[2] * a + db * (1 - a);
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
            const double fibre = Noise(wx * 0.9, wy * 0.25, seed + 7) - 0.5;
            const double blot = Fbm(wx * 0.08, wy * 0.08, seed + 13, 3) - 0.5;
            const double k = 1.0 + amount * (0.6 * fine + 0.5 * fibre + 0.9 * blot);
            auto ch = [&](int shift) {
                const double v = ((d >> shift) & 255) * k;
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
                    const int sx = std::clamp(x + dx, 0, w - 1), sy = std::clamp(y + dy, 0, h - 1);
                    const uint32_t p = src[static_cast<size_t>(sy) * w + sx];
                    for (int k = 0; k < 4; ++k)
                        acc[k] += (p >> (8 * k)) & 255;
                }
            const uint32_t p = src[static_cast<size_t>(y) * w + x];
            uint32_t out = 0;
            for (int k = 0; k < 4; ++k) {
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
        if (i == path.size() || path[i] == '/') {
            if (!cur.empty() && mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
        if (i < path.size()) cur += path[i];
    }
    return true;
}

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
