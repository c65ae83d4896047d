/*
 * Scene shapes are drawn through cairo onto a Canvas whose matrix turns scene units into pixels,
 * so painters never handle pixel coordinates. The path builders (Ellipse, RoundRect, SmoothClosed,
 * SmoothOpen) only append to the current path, and PaintShape and InkLine take such builders as
 * callbacks and replay them. PaintShape clips to the path, lays gradient, brush marks and
 * highlight, then inks the outline. Random variation comes from the caller's Rng, so the order and
 * number of draws are part of the result.
 */
#include "tools/gen/pictures/Paint.h"

#include <algorithm>
#include <cmath>

namespace gen::pictures {

Col Hex(uint32_t rgb) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}
// t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate.
Col Mix(Col a, Col b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Col Scale(Col c, double k) { return {c.r * k, c.g * k, c.b * k}; }

// The matrix sends the scene's left edge to pixel column 0 and its top edge to row 0, with ky
// negated because cairo rows run downwards. With w = 256, sw = 128 and cx = 64, kx is 2 and the
// offset 0, so x = 128 lands on column 256.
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

// The circle is built under the scaled matrix, but restore runs before anyone strokes it, so a
// later outline keeps an even width. Both radii must be nonzero, since cairo rejects a singular
// matrix and leaves the context in an error state.
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// The gradient is set as source while the scale is active, so it stretches with the ellipse and
// reaches zero alpha exactly on the rim. Start with no pending path: save does not set the path
// aside, and it would be filled too.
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

// Each mark takes six draws from rng, so changing n shifts everything painted later with the same
// generator. len must not be zero, because the bend is divided by the mark's length.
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
        // The inner control points move sideways along (-dy, dx), which has length l / 2, so the
        // shift is bend / 2: at most a tenth of the mark's length.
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
    // The first stroke must preserve the path, as the second one needs it again and then consumes
    // it. For width 1 the faint pass is 1.8 wide.
    const Col ink = Hex(0x2b1b12);
    cairo_set_line_width(cr, width * 1.8);
    SetCol(cr, ink, alpha * 0.3);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    SetCol(cr, ink, alpha);
    cairo_stroke(cr);
}
} // namespace

// `path` runs twice, once for the clip and once for the ink, so it must build the same outline
// both times. The box does not bound the fill; it only aims the gradients and spreads the marks.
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
    // Half the box's extent along the light direction, so the gradient spans the box at any angle.
    // A 40 x 20 box lit from 90 degrees gives reach 10, running from the top edge to the bottom
    // edge.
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
    // A 100 x 50 box with strokes = 1 gives 50 marks, 25 light and 25 dark. The cap of 2500 bounds
    // the work on large shapes.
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
    // The ink straddles the path, so the clip has to go first or the outer half of the line would
    // be cut away. The caller's own clip returns with the group's pop and still limits the final
    // paint.
    cairo_reset_clip(cr);
    if (s.ink > 0) {
        cairo_new_path(cr);
        path(cr);
        StrokeInk(cr, s.ink, s.inkAlpha);
    }
    cairo_pop_group_to_source(cr);
    // Opacity is applied once to the finished group, so overlapping layers do not show through
    // each other.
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
// Draws from p1 to p2 and needs the current point to be at p1 already. p0 and p3 only steer the
// tangents; neighbouring segments share them, which keeps the joint smooth.
void CatmullSegment(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3) {
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
}
} // namespace

void SmoothClosed(cairo_t* cr, const std::vector<Pt>& p) {
    const size_t n = p.size();
    if (n < 3) return;
    cairo_move_to(cr, p[0].x, p[0].y);
    // Adding n before subtracting 1 keeps the unsigned index from wrapping. For n = 4 and i = 0
    // the points are 3, 0, 1, 2.
    for (size_t i = 0; i < n; ++i)
        CatmullSegment(cr, p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n]);
    cairo_close_path(cr);
}

void SmoothOpen(cairo_t* cr, const std::vector<Pt>& p) {
    const size_t n = p.size();
    if (n < 2) return;
    cairo_move_to(cr, p[0].x, p[0].y);
    // The missing neighbour at either end is replaced by the end point itself: three points give
    // 0, 0, 1, 2 and then 0, 1, 2, 2.
    for (size_t i = 0; i + 1 < n; ++i)
        CatmullSegment(cr, p[i == 0 ? 0 : i - 1], p[i], p[i + 1], p[std::min(n - 1, i + 2)]);
}

// One factor k scales both radii, so a point moves only along its line from the centre and, with
// wobble below 1, the points stay in angular order. It takes n + 1 draws from rng.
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
    // The radius is held to half the shorter side so that the corners cannot overlap: a 40 x 10
    // rectangle asked for 8 gets 5. The straight sides come from cairo joining each arc to the end
    // of the previous one.
    r = std::min({r, (x1 - x0) / 2, (y1 - y0) / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
    cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

// Give the corners in rising order: RoundRect sorts its own copies, but PaintShape uses the box as
// given.
void PaintRoundRect(cairo_t* cr, Rng& rng, const Shade& s, double x0, double y0, double x1, double y1,
                    double r) {
    PaintShape(
        cr, rng, [=](cairo_t* p) { RoundRect(p, x0, y0, x1, y1, r); }, s, x0, y0, x1, y1);
}

// The gradient stays set as the source afterwards, so callers that need the old source must save
// and restore around the call.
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
    // DEST_OUT removes what is there in proportion to the source's alpha; the black itself never
    // shows. With yClear = 10 and ySolid = 30, half is left at y = 20.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    LinearWash(cr, 0, yClear, 0, ySolid, {0, 0, 0, 1}, {0, 0, 0, 0}, false);
    cairo_restore(cr);
}

} // namespace gen::pictures
