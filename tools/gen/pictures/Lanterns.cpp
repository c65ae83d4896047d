// The three lanterns that hide at the edges of the scene, each with its flame holder.
#include <algorithm>
#include <cmath>

#include "tools/gen/pictures/LandscapeParts.h"

namespace gen::pictures::landscape {

void Lantern(Album& album, int n) {
    // Painted around its own centre; the flame burns at (+2, +20), held up on a short staff.
    Canvas& c = album.Add("textures/lantern" + std::to_string(n) + ".png", 128, 128, 0, 0, 64, 64);
    cairo_t* cr = c.cr;
    Rng rng(730 + n);
    Shade staff = Sh(pal::Wood, pal::WoodLight, pal::WoodDark, 0.8);
    staff.strokeAngle = 90;
    PaintRoundRect(cr, rng, staff, 0.3, -31, 3.7, 6, 1.2);
    // Glass cage with a warm inside.
    const Col glass[] = {Hex(0xf6dd94), Hex(0xf3c98a), Hex(0xefe0a8)};
    Shade g = Sh(glass[(n - 1) % 3], Hex(0xfff8e0), Hex(0xb88a3c), 0.7);
    g.strokes = 0.3;
    g.lightAngle = 150;
    g.alpha = 0.92;
    PaintShape(
        cr, rng,
        [](cairo_t* p) {
            cairo_move_to(p, -6, 8);
            cairo_line_to(p, -7.5, 25);
            cairo_line_to(p, 11.5, 25);
            cairo_line_to(p, 10, 8);
            cairo_close_path(p);
        },
        g, -7.5, 8, 11.5, 25);
    // Wick and a painted flame glow.
    SoftPatch(cr, 2, 18, 8, 8, Hex(0xffd066), 0.9);
    InkSegment(cr, 2, 10, 2, 14, 0.7, 0.8);
    // Iron frame: corner posts, base and roof with a ring.
    Shade iron = Sh(pal::Iron, pal::IronLight, pal::IronDark, 0.7);
    PaintRoundRect(cr, rng, iron, -8, 5, 12, 9, 1);
    InkLine(
        cr,
        [](cairo_t* p) {
            cairo_move_to(p, -6, 8);
            cairo_line_to(p, -7.5, 25);
            cairo_move_to(p, 10, 8);
            cairo_line_to(p, 11.5, 25);
            cairo_move_to(p, 2, 8);
            cairo_line_to(p, 2, 9);
        },
        1.1, 0.85);
    Shade roof = Sh(Hex(0x6f4a2c), Hex(0xb0845a), Hex(0x2e1c10), 0.9);
    roof.lightAngle = 120;
    PaintShape(
        cr, rng,
        [](cairo_t* p) {
            cairo_move_to(p, -10, 24.5);
            cairo_curve_to(p, -4, 27, -1, 29, 2, 30);
            cairo_curve_to(p, 5, 29, 8, 27, 14, 24.5);
            cairo_close_path(p);
        },
        roof, -10, 24.5, 14, 30);
    InkLine(
        cr, [](cairo_t* p) { cairo_arc(p, 2, 30.3, 1.3, 0, 2 * M_PI); }, 0.7, 0.9);
    Grain(c, 60 + n, 0.08);
}

} // namespace gen::pictures::landscape
