// The small pictures: particles (rain, water, leaves, flowers, grass, stars, light, gleams, stones),
// the tooltip pieces, the stage arrow, the pointer, the veil and the paper overlay; then the
// emblems (Emblems.cpp).
#include "tools/gen/pictures/Emblems.h"

#include <algorithm>
#include <cmath>

namespace gen::pictures {

namespace {

double Ramp(double x, double a, double b) { return std::clamp((x - a) / (b - a), 0.0, 1.0); }

// ---- Falling things and light ------------------------------------------------------------------

void Rain(Album& album, int n) {
    // 8 units wide and stretched to 16..100 high (also the chimney smoke): a tapered streak with a
    // round head at the bottom.
    Canvas& c = album.Add("textures/rain" + std::to_string(n) + ".png", 16, 64, 0, 0, 8, 32);
    const double headV = n == 1 ? 0.82 : n == 2 ? 0.7 : 0.88;
    const double width = n == 3 ? 0.13 : 0.18;
    PixelPaint(c, [=](double u, double v, double* o) {
        const double taper = width * (0.35 + 0.65 * Ramp(v, 0.0, headV));
        const double across = Gauss(u - 0.5, taper);
        const double along = Ramp(v, 0.02, headV) * (1 - Ramp(v, headV, 0.99));
        const double head = Gauss(u - 0.5, width * 1.1) * Gauss(v - headV, 0.07);
        const double wisp = 0.85 + 0.3 * Fbm(u * 3, v * 6, 800 + n, 3);
        // Grey-blue rather than white, so drops and smoke show against the pale sky too.
        o[0] = 0.6 + 0.3 * head;
        o[1] = 0.67 + 0.25 * head;
        o[2] = 0.8 + 0.17 * head;
        o[3] = std::min(1.0, (across * along * 0.95 + head * 0.7) * wisp);
    });
}

void Water(Album& album) {
    // Tap water drops (at a quarter opacity, so the streak is dense, with deeper blue sides that
    // show against the pale sky), the thin streaks over the picture and the searchlight's edge rays.
    Canvas& c = album.Add("textures/water1.png", 32, 256, 0, 0, 16, 128);
    PixelPaint(c, [](double u, double v, double* o) {
        const double across = std::min(1.0, Gauss(u - 0.5, 0.17) * 1.15);
        const double along = Ramp(v, 0.0, 0.14) * (1 - Ramp(v, 0.86, 1.0));
        const double ripple = 0.85 + 0.25 * Fbm(u * 2, v * 10, 811, 3);
        const double core = Gauss(u - 0.5, 0.055);
        const double side = Gauss(std::fabs(u - 0.5) - 0.2, 0.06);
        o[0] = 0.62 + 0.36 * core - 0.14 * side;
        o[1] = 0.74 + 0.25 * core - 0.12 * side;
        o[2] = 0.88 + 0.12 * core - 0.04 * side;
        o[3] = std::min(1.0, across * along * ripple);
    });
}

void Gleam(Album& album) {
    // A long ray laid at -45 degrees; its ends are cut on the slant.
    Canvas& c = album.Add("textures/gleam.png", 32, 256, 0, 0, 16, 128);
    PixelPaint(c, [](double u, double v, double* o) {
        const double slant = (u - 0.5) * 0.18;
        const double vv = v + slant;
        const double across = Gauss(u - 0.5, 0.2);
        const double along = Ramp(vv, 0.02, 0.3) * (1 - Ramp(vv, 0.6, 0.98));
        const double flicker = 0.8 + 0.3 * Noise(u * 3, v * 14, 821);
        o[0] = 1.0;
        o[1] = 0.95;
        o[2] = 0.8;
        o[3] = 0.45 * across * along * flicker;
    });
}

void Light(Album& album) {
    // The searchlight cone: apex at the bottom row, far end at the top; only s 0.2..0.8 is used, and
    // it wraps, so its stripes repeat across the width.
    Canvas& c = album.Add("textures/light.png", 256, 256, 0, 0, 256, 256);
    PixelPaint(c, [](double u, double v, double* o) {
        const double t = 1 - v; // 0 at the lamp
        const double centre = Gauss(u - 0.5, 0.2);
        double stripes = 0;
        const int freq[] = {3, 5, 8, 13};
        const double phase[] = {0.3, 1.9, 4.1, 2.7};
        for (int i = 0; i < 4; ++i)
            stripes += std::sin(2 * M_PI * freq[i] * u + phase[i]) / (i + 1.5);
        const double fall = std::pow(1 - t, 0.8) * Ramp(t, 0.0, 0.05);
        o[0] = 1.0;
        o[1] = 0.95;
        o[2] = 0.8;
        o[3] = std::clamp((0.55 + 0.45 * centre + 0.2 * stripes) * fall, 0.0, 1.0);
    });
}

void Star(Album& album) {
    // A sparkle: stars in the night sky and, added up, the lanterns' flames.
    Canvas& c = album.Add("textures/star.png", 64, 64, 0, 0, 1, 1);
    PixelPaint(c, [](double u, double v, double* o) {
        const double x = (u - 0.5) * 2, y = (v - 0.5) * 2;
        const double r = std::sqrt(x * x + y * y);
        const double core = Gauss(r, 0.12);
        const double halo = Gauss(r, 0.35) * 0.45;
        const double rays = (Gauss(x, 0.04) + Gauss(y, 0.04)) * std::max(0.0, 1 - r) * 0.7 +
                            (Gauss(x - y, 0.05) + Gauss(x + y, 0.05)) * std::max(0.0, 1 - r * 1.6) * 0.3;
        const double a = std::min(1.0, core + halo + rays);
        o[0] = 1.0;
        o[1] = 0.93 + 0.07 * core;
        o[2] = 0.7 + 0.3 * core;
        o[3] = a * std::max(0.0, 1 - r * r * r);
    });
}

void StarLight(Album& album) {
    Canvas& c = album.Add("textures/star_light.png", 256, 256, 0, 0, 1, 1);
    PixelPaint(c, [](double u, double v, double* o) {
        const double x = (u - 0.5) * 2, y = (v - 0.5) * 2;
        const double r = std::sqrt(x * x + y * y);
        const double fall = std::pow(std::max(0.0, 1 - r), 2.2);
        const double n = 0.85 + 0.3 * Fbm(std::atan2(y, x) * 2 + 10, r * 3, 831, 3);
        o[0] = 1.0;
        o[1] = 0.72 + 0.2 * fall;
        o[2] = 0.35 + 0.3 * fall;
        o[3] = std::min(1.0, fall * n);
    });
}

// ---- Plants and stones --------------------------------------------------------------------

void LeafShape(cairo_t* cr, Rng& rng, double x, double y, double angle, double len, double wid, Col tone) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle * M_PI / 180.0);
    auto leaf = [=](cairo_t* p) {
        cairo_move_to(p, 0, 0);
        cairo_curve_to(p, wid, len * 0.25, wid * 0.8, len * 0.75, 0, len);
        cairo_curve_to(p, -wid * 0.8, len * 0.75, -wid, len * 0.25, 0, 0);
        cairo_close_path(p);
    };
    Shade s = Sh(tone, Mix(tone, Hex(0xf0f0a0), 0.5), Scale(tone, 0.45), 0.06 * len);
    s.lightAngle = 150;
    s.strokeAngle = 90;
    s.strokeLen = len * 0.3;
    s.strokes = 40;
    PaintShape(cr, rng, leaf, s, -wid, 0, wid, len);
    InkLine(
        cr,
        [=](cairo_t* p) {
            cairo_move_to(p, 0, len * 0.05);
            cairo_curve_to(p, wid * 0.1, len * 0.4, 0, len * 0.7, 0, len * 0.9);
        },
        len * 0.025, 0.5);
    cairo_restore(cr);
}

void Leaf(Album& album) {
    // A small sprig of three leaves, stem at the bottom: the crown is built from 37 of them.
    Canvas& c = album.Add("textures/leaf1.png", 128, 128, 0, 0, 1, 1);
    Rng rng(841);
    cairo_t* cr = c.cr;
    InkLine(
        cr,
        [](cairo_t* p) {
            cairo_move_to(p, 0, -0.45);
            cairo_curve_to(p, 0.02, -0.3, -0.02, -0.15, 0, -0.05);
        },
        0.03, 0.8);
    LeafShape(cr, rng, 0, -0.12, 38, 0.42, 0.14, Hex(0x6f9a3a));
    LeafShape(cr, rng, 0, -0.12, -34, 0.4, 0.13, Hex(0x5d8a34));
    LeafShape(cr, rng, 0, -0.08, 0, 0.52, 0.17, Hex(0x82aa40));
    Grain(c, 71, 0.08);
}

void Flower(Album& album) {
    // Upright, stem at the bottom; drawn at 1.5 times the light, so painted a little deep.
    Canvas& c = album.Add("textures/flower1.png", 128, 128, 0, 0, 1, 1);
    Rng rng(851);
    cairo_t* cr = c.cr;
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.04, -0.2, -0.03, 0.0, 0, 0.16);
    cairo_set_line_width(cr, 0.035);
    SetCol(cr, Hex(0x3f6a26), 1);
    cairo_stroke(cr);
    LeafShape(cr, rng, 0.01, -0.32, -55, 0.22, 0.07, Hex(0x4f7f2e));
    LeafShape(cr, rng, 0.0, -0.22, 50, 0.18, 0.06, Hex(0x4f7f2e));
    for (int i = 0; i < 6; ++i) {
        const double a = i * 60.0 + rng.Sym() * 8;
        cairo_save(cr);
        cairo_translate(cr, 0, 0.2);
        cairo_scale(cr, 1, 0.8);
        auto petal = [=](cairo_t* p) {
            cairo_save(p);
            cairo_rotate(p, a * M_PI / 180.0);
            cairo_move_to(p, 0, 0);
            cairo_curve_to(p, 0.13, 0.06, 0.12, 0.24, 0, 0.27);
            cairo_curve_to(p, -0.12, 0.24, -0.13, 0.06, 0, 0);
            cairo_close_path(p);
            cairo_restore(p);
        };
        Shade s = Sh(Hex(0xb8463e), Hex(0xf09a7a), Hex(0x5e1c1a), 0.02);
        s.strokes = 60;
        s.strokeLen = 0.08;
        s.lightAngle = 110;
        PaintShape(cr, rng, petal, s, -0.3, -0.3, 0.3, 0.3);
        cairo_restore(cr);
    }
    Shade heart = Sh(Hex(0xd8a030), Hex(0xffe68a), Hex(0x6e4410), 0.015);
    heart.strokes = 0;
    PaintShape(
        cr, rng, [](cairo_t* p) { cairo_arc(p, 0, 0.2, 0.065, 0, 2 * M_PI); }, heart, -0.07, 0.13, 0.07,
        0.27);
    Grain(c, 72, 0.08);
}

void Grass(Album& album) {
    Canvas& c = album.Add("textures/grass1.png", 128, 128, 0, 0, 1, 1);
    Rng rng(861);
    cairo_t* cr = c.cr;
    for (int i = 0; i < 14; ++i) {
        const double x = rng.Range(-0.15, 0.15), lean = rng.Sym() * 0.3, h = rng.Range(0.5, 0.95);
        auto blade = [=](cairo_t* p) {
            cairo_move_to(p, x - 0.035, -0.5);
            cairo_curve_to(p, x - 0.02, -0.5 + h * 0.5, x + lean * 0.5, -0.5 + h * 0.8, x + lean, -0.5 + h);
            cairo_curve_to(p, x + lean * 0.5 + 0.02, -0.5 + h * 0.75, x + 0.03, -0.5 + h * 0.4, x + 0.035,
                           -0.5);
            cairo_close_path(p);
        };
        Shade s = Sh(Mix(pal::Grass, pal::GrassDark, rng.Uni()), pal::GrassLight, pal::GrassDark, 0.012);
        s.strokes = 0;
        PaintShape(cr, rng, blade, s, x - 0.05, -0.5, x + lean + 0.05, -0.5 + h);
    }
    Grain(c, 73, 0.08);
}

void Stone(Album& album) {
    Canvas& c = album.Add("textures/stone.png", 64, 64, 0, 0, 1, 1);
    Rng rng(871);
    cairo_t* cr = c.cr;
    auto pts = Blob(rng, 0, 0, 0.42, 0.34, 0.16, 9);
    Shade s = Sh(pal::Rock, pal::RockLight, pal::RockDark, 0.05);
    s.strokes = 60;
    s.strokeLen = 0.15;
    PaintShape(
        cr, rng, [&](cairo_t* p) { SmoothClosed(p, pts); }, s, -0.45, -0.4, 0.45, 0.4);
    InkLine(
        cr,
        [](cairo_t* p) {
            cairo_move_to(p, -0.1, 0.2);
            cairo_line_to(p, 0.05, 0.02);
            cairo_line_to(p, 0.0, -0.15);
        },
        0.025, 0.6);
    Grain(c, 74, 0.1);
}

// ---- Screen pieces ---------------------------------------------------------------------------

// The tooltip box is 32 units high: caps 16 wide, the middle stretched to the text. The middle only
// varies from top to bottom, and the caps leave the 2.5 units the middle overlaps them empty.
double BoxAlpha(double y) { return Ramp(y, 3.0, 4.5) * (1 - Ramp(y, 27.5, 29.0)); }
double BoxEdge(double y) { return std::min(Ramp(y, 3.0, 6.5), 1 - Ramp(y, 25.5, 29.0)); }
// edge: 0 on the box's rim (a soft ink line), 1 inside (warm paper, lighter at the top).
void BoxColour(double edge, double y, double* o) {
    const Col paper = Mix(Hex(0xfffaf0), Hex(0xf2e4c8), y / 32.0);
    const Col col = Mix(Hex(0x5a4030), paper, 0.35 + 0.65 * edge);
    o[0] = col.r;
    o[1] = col.g;
    o[2] = col.b;
}

void TooltipCap(Album& album, const std::string& file, bool left) {
    Canvas& c = album.Add(file, 32, 64, 0, 0, 16, 32);
    PixelPaint(c, [left](double u, double v, double* o) {
        const double y = (1 - v) * 32, x = left ? u * 16 : (1 - u) * 16; // x: 0 at the outer end
        constexpr double r = 13.0;                                       // rounding of the end
        double a = BoxAlpha(y), edge = BoxEdge(y);
        if (x < r) {
            const double cy = std::clamp(y, 3.0 + r, 29.0 - r);
            const double d = std::hypot(r - x, y - cy);
            a = std::clamp((r - 0.2 - d) / 1.5, 0.0, 1.0);
            edge = Ramp(r - d, 0.0, 3.5);
        }
        BoxColour(edge, y, o);
        // Leave the overlap with the middle piece empty, so no darker seam shows.
        o[3] = a * (1 - Ramp(x, 13.0, 13.6));
    });
}

void TooltipMiddle(Album& album) {
    Canvas& c = album.Add("textures/text3.png", 32, 64, 0, 0, 16, 32);
    PixelPaint(c, [](double, double v, double* o) {
        const double y = (1 - v) * 32;
        BoxColour(BoxEdge(y), y, o);
        o[3] = BoxAlpha(y);
    });
}

void Arrow(Album& album) {
    Canvas& c = album.Add("textures/arrow1.png", 128, 256, 0, 0, 64, 128);
    Rng rng(881);
    auto arrow = [](cairo_t* p) {
        cairo_move_to(p, -7, -52);
        cairo_curve_to(p, -8, -30, -6, -5, -7, 10);
        cairo_line_to(p, -24, 8);
        cairo_curve_to(p, -14, 25, -5, 42, 0, 58);
        cairo_curve_to(p, 5, 42, 14, 25, 24, 8);
        cairo_line_to(p, 7, 10);
        cairo_curve_to(p, 6, -5, 8, -30, 7, -52);
        cairo_curve_to(p, 3, -55, -3, -55, -7, -52);
        cairo_close_path(p);
    };
    Shade s = Sh(Hex(0xe07a2e), Hex(0xffd07a), Hex(0x8a2e12), 2.0);
    s.lightAngle = 120;
    s.strokeAngle = 90;
    s.strokeLen = 14;
    PaintShape(c.cr, rng, arrow, s, -24, -55, 24, 58);
    Grain(c, 75, 0.08);
}

void Cursor(Album& album, bool pressed) {
    // 16 x 16 units centred on the pointer: the tip sits at the centre, the body to the lower right.
    Canvas& c = album.Add(pressed ? "textures/cursor2.png" : "textures/cursor1.png", 64, 64, 0, 0, 16, 16);
    Rng rng(pressed ? 892 : 891);
    cairo_t* cr = c.cr;
    if (pressed) {
        InkLine(
            cr, [](cairo_t* p) { cairo_arc(p, 0, 0, 3.2, 0, 2 * M_PI); }, 0.6, 0.5);
    }
    const double k = pressed ? 0.58 : 0.66;
    auto pointer = [k](cairo_t* p) {
        cairo_move_to(p, 0, 0);
        cairo_line_to(p, 0.4 * k, -10.5 * k);
        cairo_line_to(p, 2.9 * k, -7.8 * k);
        cairo_line_to(p, 5.2 * k, -11.8 * k);
        cairo_line_to(p, 7.0 * k, -10.8 * k);
        cairo_line_to(p, 4.9 * k, -6.9 * k);
        cairo_line_to(p, 8.4 * k, -6.4 * k);
        cairo_close_path(p);
    };
    Shade s = pressed ? Sh(Hex(0xe8a040), Hex(0xffe0a0), Hex(0x8a4a18), 0.8)
                      : Sh(Hex(0xfbf3e0), Hex(0xffffff), Hex(0xc0a880), 0.8);
    s.lightAngle = 135;
    s.strokes = 0;
    s.inkAlpha = 0.95;
    PaintShape(cr, rng, pointer, s, 0, -12, 8.5, 0);
}

void Post(Album& album) {
    // Laid at half opacity over the whole view: paper fibre everywhere, a warm vignette at the rim.
    Canvas& c = album.Add("textures/post.png", 1024, 1024, 0, 0, 512, 512);
    PixelPaint(c, [](double u, double v, double* o) {
        const double x = (u - 0.5) * 2, y = (v - 0.5) * 2;
        const double r = std::sqrt(x * x * 0.9 + y * y);
        const double vignette = std::pow(Ramp(r, 0.55, 1.42), 1.6);
        const double fibre = Fbm(u * 90, v * 26, 901, 3);
        const double blot = Fbm(u * 7, v * 7, 902, 4);
        const double fine = Noise(u * 700, v * 700, 903);
        const double paper = 0.05 * Ramp(fibre, 0.45, 0.8) + 0.035 * fine + 0.04 * Ramp(blot, 0.5, 0.8);
        o[0] = 0.55 + 0.4 * (1 - vignette);
        o[1] = 0.42 + 0.42 * (1 - vignette);
        o[2] = 0.3 + 0.4 * (1 - vignette);
        o[3] = std::min(1.0, vignette * 0.75 + paper);
    });
}

void Veil(Album& album) {
    Canvas& c = album.Add("textures/none.png", 16, 16, 0, 0, 1, 1);
    PixelPaint(c, [](double, double, double* o) { o[0] = o[1] = o[2] = o[3] = 1; });
}

} // namespace

void PaintSprites(Album& album) {
    using namespace emblems;
    Veil(album);
    Arrow(album);
    Cursor(album, false);
    Cursor(album, true);
    for (int n = 1; n <= 3; ++n)
        Rain(album, n);
    Water(album);
    Leaf(album);
    Flower(album);
    Grass(album);
    Star(album);
    StarLight(album);
    Light(album);
    Gleam(album);
    TooltipCap(album, "textures/text1.png", true);
    TooltipCap(album, "textures/text2.png", false);
    TooltipMiddle(album);
    Stone(album);
    Post(album);
    Plim(album);
    TitleLogo(album);
    for (int px : {512, 192, 48, 32, 16})
        Icon(album, px);
}

} // namespace gen::pictures
