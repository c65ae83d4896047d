// The emblems: the maker's logo, the title picture and the window icon at its three sizes.
#include <algorithm>
#include <cmath>

#include "tools/gen/pictures/Emblems.h"

namespace gen::pictures::emblems {
namespace {

// Brush letters drawn as strokes, so no font is needed.
void Letters(cairo_t* cr, const std::vector<std::vector<Pt>>& strokes, double width, Col col) {
    for (const auto& s : strokes) {
        cairo_new_path(cr);
        SmoothOpen(cr, s);
        cairo_set_line_width(cr, width * 1.5);
        SetCol(cr, pal::Ink, 0.3);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, width);
        SetCol(cr, col, 1);
        cairo_stroke(cr);
    }
}

} // namespace

void Plim(Album& album) {
    // The maker's mark: a round ink drop with the word "plim" beside it.
    Canvas& c = album.Add("textures/plim.png", 256, 128, 0, 0, 128, 64);
    Rng rng(911);
    cairo_t* cr = c.cr;
    Shade drop = Sh(Hex(0x3f7fa0), Hex(0x9fd4e6), Hex(0x173a52), 1.4);
    drop.strokes = 2;
    PaintShape(
        cr, rng,
        [](cairo_t* p) {
            cairo_move_to(p, -38, 22);
            cairo_curve_to(p, -30, 8, -22, 2, -22, -8);
            cairo_curve_to(p, -22, -18, -54, -18, -54, -8);
            cairo_curve_to(p, -54, 2, -46, 8, -38, 22);
            cairo_close_path(p);
        },
        drop, -54, -18, -22, 22);
    cairo_arc(cr, -43, -4, 3.2, 0, 2 * M_PI);
    SetCol(cr, Hex(0xffffff), 0.75);
    cairo_fill(cr);
    const Col ink = Hex(0x3a2a20);
    Letters(cr,
            {// p
             {{-12, 8}, {-12, -2}, {-12, -14}, {-12, -22}},
             {{-12, 5}, {-4, 9}, {2, 3}, {1, -5}, {-5, -7}, {-12, -3}},
             // l
             {{10, 20}, {10, 8}, {10, -2}, {11, -7}, {14, -7}},
             // i
             {{20, 7}, {20, 0}, {20, -7}},
             // m
             {{29, -7}, {29, 2}, {29, 7}},
             {{29, 3}, {33, 8}, {37, 6}, {38, 0}, {38, -7}},
             {{38, 3}, {42, 8}, {46, 6}, {47, 0}, {47, -7}}},
            3.0, ink);
    cairo_arc(cr, 20, 13.5, 2.2, 0, 2 * M_PI);
    SetCol(cr, ink, 1);
    cairo_fill(cr);
    Grain(c, 76, 0.08);
}

void TitleLogo(Album& album) {
    // The title picture: a round medallion (evening sky, the meadow, a lantern and the machine's
    // gearwheel) in the upper left, and a pale paper ribbon in the lower right where the title is
    // lettered. In the intro the title is printed over the picture; over the menu it is printed
    // before it, so the ribbon stays thin enough for the black letters to show through.
    Canvas& c = album.Add("textures/logo.png", 256, 256, 0, 0, 128, 128);
    Rng rng(921);
    cairo_t* cr = c.cr;
    // The ribbon runs from behind the medallion out past the right edge, fading there.
    // Its left end is cut into a swallowtail, which tucks under the medallion's rim.
    auto ribbonEdge = [](cairo_t* p, double y, double wave) {
        cairo_move_to(p, 0, y + wave);
        cairo_curve_to(p, 18, y - wave, 40, y + wave, 66, y - wave * 0.5);
    };
    auto tail = [](cairo_t* p) {
        cairo_move_to(p, 0, -7.3);
        cairo_line_to(p, 11, -28);
        cairo_line_to(p, 0, -43.2);
    };
    auto ribbon = [&](cairo_t* p) {
        ribbonEdge(p, -8.5, 1.2);
        cairo_line_to(p, 66, -42.5);
        cairo_curve_to(p, 40, -41.3, 18, -43.7, 0, -43.2);
        cairo_line_to(p, 11, -28);
        cairo_close_path(p);
    };
    cairo_push_group(cr);
    cairo_new_path(cr);
    ribbon(cr);
    LinearWash(cr, 0, -8, 0, -43, {1.0, 0.98, 0.92, 0.34}, {0.96, 0.9, 0.76, 0.36}, true);
    // A few faint fibres, and the inked hems along the top and bottom, clear of the letters.
    cairo_save(cr);
    ribbon(cr);
    cairo_clip(cr);
    BrushMarks(cr, rng, -4, -42, 64, -9, 40, 10, 0, 0.5, Hex(0xd8c49a), 0.12);
    cairo_restore(cr);
    for (double y : {-8.5, -42.0}) {
        const double wave = y > -20 ? 1.2 : -1.2;
        InkLine(
            cr, [&](cairo_t* p) { ribbonEdge(p, y, wave); }, 0.9, 0.7);
    }
    InkLine(cr, tail, 0.8, 0.6);
    // Fade the ribbon out toward the right edge, where the title runs on over the background.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    LinearWash(cr, 42, 0, 62.5, 0, {0, 0, 0, 0}, {0, 0, 0, 1}, false);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);

    // The medallion, painted at 58 units around its own centre and then placed.
    cairo_save(cr);
    SoftPatch(cr, -12, 13, 48, 48, Hex(0x5a3a20), 0.18);
    cairo_translate(cr, -15, 17);
    cairo_scale(cr, 42.0 / 58, 42.0 / 58);
    auto disc = [](cairo_t* p) { cairo_arc(p, 0, 0, 58, 0, 2 * M_PI); };
    Shade sky = Sh(Hex(0xf2c987), Hex(0xfff0c8), Hex(0x8a6a9a), 0);
    sky.lightAngle = 270;
    sky.strokeAngle = 0;
    sky.strokeLen = 12;
    PaintShape(cr, rng, disc, sky, -58, -58, 58, 58);
    cairo_save(cr);
    disc(cr);
    cairo_clip(cr);
    Shade hill = Sh(pal::Grass, pal::GrassLight, pal::GrassDark, 1.2);
    hill.strokeAngle = 80;
    PaintShape(
        cr, rng,
        [](cairo_t* p) {
            cairo_move_to(p, -70, -20);
            cairo_curve_to(p, -30, -4, 20, -2, 70, -24);
            cairo_line_to(p, 70, -70);
            cairo_line_to(p, -70, -70);
            cairo_close_path(p);
        },
        hill, -70, -70, 70, -2);
    Shade earth = Sh(pal::Earth, pal::EarthLight, pal::EarthDark, 1.0);
    PaintShape(
        cr, rng,
        [](cairo_t* p) {
            cairo_move_to(p, -70, -40);
            cairo_curve_to(p, -30, -34, 20, -36, 70, -42);
            cairo_line_to(p, 70, -70);
            cairo_line_to(p, -70, -70);
            cairo_close_path(p);
        },
        earth, -70, -70, 70, -34);
    cairo_save(cr);
    cairo_translate(cr, 22, -14);
    cairo_rotate(cr, 0.2);
    PaintGear(cr, rng, 24, 20, 12);
    cairo_restore(cr);
    // The lantern's glow.
    SoftPatch(cr, -22, 18, 40, 40, Hex(0xffe08c), 0.95);
    Shade glass = Sh(Hex(0xffe08a), Hex(0xfffbe8), Hex(0xc08a3a), 1.0);
    PaintRoundRect(cr, rng, glass, -29, 8, -15, 27, 2);
    InkLine(
        cr,
        [](cairo_t* p) {
            cairo_move_to(p, -32, 27);
            cairo_line_to(p, -22, 34);
            cairo_line_to(p, -12, 27);
            cairo_close_path(p);
            cairo_move_to(p, -22, 8);
            cairo_line_to(p, -22, -20);
        },
        2.0, 0.9);
    cairo_restore(cr);
    InkLine(cr, disc, 3.0, 0.9);
    InkLine(
        cr, [](cairo_t* p) { cairo_arc(p, 0, 0, 62, 0, 2 * M_PI); }, 1.6, 0.6);
    cairo_restore(cr);
    Grain(c, 77, 0.1);
}

// The smallest icon is laid out on its pixel grid: eight square teeth, a one-pixel ink rim, a
// light upper left and a dark hub, so it stays a gearwheel at 16 pixels instead of a blur.
namespace {

void SmallIcon(Canvas& c) {
    const double n = c.width; // pixels
    auto radius = [n](double a, double grow) {
        // Six teeth, two of them level with the centre, each wide enough to show brass inside its rim.
        const double phase = a / (2 * M_PI) * 6 + 0.5 - 1.5;
        const bool tooth = std::fabs(phase - std::round(phase)) < 0.25;
        return (tooth ? n * 0.5 : n * 0.35) + grow;
    };
    auto in = [&](double x, double y) { return std::hypot(x, y) < radius(std::atan2(y, x), 0); };
    PixelPaint(c, [&](double u, double v, double* o) {
        // 4 x 4 samples per pixel: coverage for the alpha, the majority for the colour. A sample
        // is body (not rim) when the gear holds it a pixel away in all four directions.
        int inside = 0, body = 0;
        for (int sy = 0; sy < 4; ++sy)
            for (int sx = 0; sx < 4; ++sx) {
                const double x = (u - 0.5) * n + (sx - 1.5) / 4, y = (v - 0.5) * n + (sy - 1.5) / 4;
                if (!in(x, y)) continue;
                ++inside;
                const double r = std::hypot(x, y);
                if (in(x + 1, y) && in(x - 1, y) && in(x, y + 1) && in(x, y - 1) &&
                    (r < n * 0.09 || r > n * 0.09 + 1.0))
                    ++body;
            }
        const double x = (u - 0.5) * 2, y = (v - 0.5) * 2;
        const double r = std::hypot(x, y);
        const Col lit = Mix(pal::BrassLight, pal::Brass, std::clamp(0.45 + (x + y) * 0.5, 0.0, 1.0));
        Col col = body >= 8 ? Mix(lit, pal::BrassDark, std::clamp((x + y) * 0.45, 0.0, 0.55)) : pal::Ink;
        if (r < 0.18) col = pal::Copper; // the hub's pin
        o[0] = col.r;
        o[1] = col.g;
        o[2] = col.b;
        o[3] = inside / 16.0;
    });
}

} // namespace

void Icon(Album& album, int px) {
    Canvas& c = album.Add("icons/velmo" + std::to_string(px) + ".png", px, px, 0, 0, 100, 100);
    if (px <= 16) {
        SmallIcon(c);
        return;
    }
    Rng rng(930 + px);
    PaintGear(c.cr, rng, 48, 40, 10);
}

} // namespace gen::pictures::emblems
