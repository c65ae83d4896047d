// The pit: its back, gate, body and strut, and the searchlight it raises.
#include "tools/gen/pictures/MachineParts.h"

#include <cmath>

namespace gen::pictures::machine {

// ---- The pit -------------------------------------------------------------------------------
// All five pieces are painted around the pit's centre (101, 195); the mouth of the shaft is the
// ellipse centred 15 units above it.
namespace {

constexpr double kMouthY = 15, kMouthRx = 15, kMouthRy = 7;

void Mouth(cairo_t* cr, double grow) { Ellipse(cr, 0, kMouthY, kMouthRx + grow, kMouthRy + grow * 0.5); }

} // namespace

void PitBack(Album& album) {
    Canvas& c = album.Add("textures/pit_back.png", 128, 128, 0, 0, 64, 64);
    cairo_t* cr = c.cr;
    Rng rng(671);
    // The far half of the stone rim, then the dark shaft.
    Shade rim = Sh(pal::Rock, pal::RockLight, pal::RockDark, 0.8);
    rim.lightAngle = 90;
    PaintShape(
        cr, rng, [](cairo_t* p) { Mouth(p, 4); }, rim, -19, 7, 19, 24);
    Shade hole = Sh(Hex(0x2c1d14), Hex(0x4d3626), Hex(0x0e0907), 0.5);
    hole.lightAngle = 270;
    PaintShape(
        cr, rng, [](cairo_t* p) { Mouth(p, 0); }, hole, -15, 8, 15, 22);
    for (int i = 0; i < 7; ++i) {
        const double a = M_PI * (0.1 + 0.8 * i / 6.0);
        Rivet(cr, std::cos(a) * (kMouthRx + 2), kMouthY + std::sin(a) * (kMouthRy + 1.2), 0.8);
    }
    Grain(c, 31, 0.1);
}

void PitGate(Album& album) {
    Canvas& c = album.Add("textures/pit_gate.png", 128, 128, 0, 0, 64, 64);
    cairo_t* cr = c.cr;
    Rng rng(672);
    Shade lid = Sh(pal::Wood, pal::WoodLight, pal::WoodDark, 1.0);
    lid.strokeAngle = 0;
    lid.strokeLen = 8;
    PaintShape(
        cr, rng, [](cairo_t* p) { Mouth(p, 1.5); }, lid, -17, 7, 17, 23);
    cairo_save(cr);
    Mouth(cr, 1.5);
    cairo_clip(cr);
    for (double y : {11.0, 15.0, 19.0})
        InkSegment(cr, -18, y, 18, y + 0.4, 0.5, 0.5);
    Shade band = IronShade(0.6);
    for (double x : {-8.0, 8.0})
        PaintRoundRect(cr, rng, band, x - 1.6, 6, x + 1.6, 24, 0.8);
    cairo_restore(cr);
    // A ring to pull it by.
    InkLine(
        cr, [](cairo_t* p) { cairo_arc(p, 0, 15.5, 2.4, 0, 2 * M_PI); }, 0.9, 0.9);
    Grain(c, 32, 0.1);
}

void Pit(Album& album) {
    Canvas& c = album.Add("textures/pit.png", 128, 128, 0, 0, 64, 64);
    cairo_t* cr = c.cr;
    Rng rng(673);
    // The mound in front of the shaft, whose top edge is the near half of the rim.
    auto mound = [](cairo_t* p) {
        cairo_move_to(p, -27, -10);
        cairo_curve_to(p, -27, 2, -22, 12, -19, kMouthY);
        // The near half of the mouth, from left to right along its lower arc.
        for (int i = 0; i <= 16; ++i) {
            const double a = M_PI + M_PI * i / 16.0;
            cairo_line_to(p, std::cos(a) * (kMouthRx + 1), kMouthY + std::sin(a) * (kMouthRy + 0.5));
        }
        cairo_line_to(p, 19, kMouthY);
        cairo_curve_to(p, 23, 12, 28, 2, 28, -10);
        cairo_curve_to(p, 20, -20, -18, -20, -27, -10);
        cairo_close_path(p);
    };
    Shade m = Sh(pal::Grass, pal::GrassLight, pal::GrassDark, 0.9);
    m.strokeAngle = 90;
    m.strokeLen = 4;
    m.strokes = 3;
    PaintShape(cr, rng, mound, m, -27, -20, 28, 16);
    // Rim stones along the near edge.
    for (int i = 0; i < 9; ++i) {
        const double a = M_PI + M_PI * (i + 0.5) / 9.0;
        const double x = std::cos(a) * (kMouthRx + 2.5), y = kMouthY + std::sin(a) * (kMouthRy + 2.2);
        auto pts = Blob(rng, x, y, 3.6, 2.6, 0.15, 8);
        Shade st = Sh(pal::Rock, pal::RockLight, pal::RockDark, 0.7);
        st.strokes = 0;
        PaintShape(
            cr, rng, [&](cairo_t* p) { SmoothClosed(p, pts); }, st, x - 4, y - 3, x + 4, y + 3);
    }
    // Grass tufts at the foot.
    cairo_set_line_width(cr, 0.8);
    for (int i = 0; i < 26; ++i) {
        const double x = rng.Range(-25, 26), y = rng.Range(-17, -2);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x, y + 2, x + rng.Sym() * 2, y + 3, x + rng.Sym() * 3, y + rng.Range(3, 6));
        SetCol(cr, rng.Uni() < 0.5 ? pal::GrassDark : pal::GrassLight, 0.8);
        cairo_stroke(cr);
    }
    FadeBelow(cr, -19, -10);
    Grain(c, 33, 0.1);
}

void PitStrut(Album& album) {
    Canvas& c = album.Add("textures/pit_strut.png", 32, 64, 0, 0, 16, 32);
    cairo_t* cr = c.cr;
    Rng rng(674);
    Shade post = IronShade(0.8);
    post.lightAngle = 180;
    post.strokeAngle = 90;
    PaintRoundRect(cr, rng, post, -2.6, -16, 2.6, 9, 1);
    Shade fork = BrassShade(0.8);
    auto forkPath = [](cairo_t* p) {
        cairo_move_to(p, -6, 13);
        cairo_line_to(p, -6, 8);
        cairo_curve_to(p, -6, 5, 6, 5, 6, 8);
        cairo_line_to(p, 6, 13);
        cairo_line_to(p, 4, 13);
        cairo_line_to(p, 4, 8.5);
        cairo_line_to(p, -4, 8.5);
        cairo_line_to(p, -4, 13);
        cairo_close_path(p);
    };
    PaintShape(cr, rng, forkPath, fork, -6, 5, 6, 13);
    for (double y : {-10.0, -3.0}) {
        Shade band = BrassShade(0.5);
        PaintRoundRect(cr, rng, band, -3.4, y - 1, 3.4, y + 1, 0.5);
    }
    Grain(c, 34, 0.08);
}

void Lamp(Album& album) {
    // A searchlight seen from the side and a little from the front: a short dark drum on a yoke,
    // with a brass-rimmed glass front. The game turns the picture about its centre to aim the beam,
    // which leaves the centre upward, so the glass faces up and sits just above the centre.
    Canvas& c = album.Add("textures/lamp.png", 64, 64, 0, 0, 32, 32);
    cairo_t* cr = c.cr;
    Rng rng(675);
    // The yoke: a U-shaped iron bracket from the trunnions down to the pivot on the strut's fork.
    auto yokePath = [](cairo_t* p) {
        cairo_move_to(p, -11.2, 1.5);
        cairo_line_to(p, -11.2, -5);
        cairo_curve_to(p, -11.2, -11, 11.2, -11, 11.2, -5);
        cairo_line_to(p, 11.2, 1.5);
    };
    cairo_save(cr);
    yokePath(cr);
    cairo_set_line_width(cr, 3.6);
    SetCol(cr, pal::Ink, 0.8);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.2);
    SetCol(cr, pal::Iron, 1);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    SetCol(cr, pal::IronLight, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    Shade stub = IronShade(0.7);
    PaintRoundRect(cr, rng, stub, -2.4, -15, 2.4, -8.5, 1);
    // The drum, a little narrower at the back, with a rounded back cover.
    auto drum = [](cairo_t* p) {
        cairo_move_to(p, -8.6, 5);
        cairo_line_to(p, -7.8, -4.5);
        cairo_curve_to(p, -7.6, -8.8, 7.6, -8.8, 7.8, -4.5);
        cairo_line_to(p, 8.6, 5);
        cairo_close_path(p);
    };
    Shade d = Sh(Hex(0x4c5558), Hex(0xa9b4b2), Hex(0x1f2426), 1.0);
    d.lightAngle = 170;
    d.strokeAngle = 90;
    d.strokeLen = 3;
    PaintShape(cr, rng, drum, d, -8.6, -8, 8.6, 5);
    // Cooling ribs round the drum follow its curve.
    for (double y : {-3.2, 0.0}) {
        InkLine(
            cr,
            [y](cairo_t* p) {
                cairo_move_to(p, -8.1, y);
                cairo_curve_to(p, -5, y - 2.2, 5, y - 2.2, 8.1, y);
            },
            0.55, 0.7);
        cairo_move_to(cr, -7.9, y + 0.6);
        cairo_curve_to(cr, -5, y - 1.6, 5, y - 1.6, 7.9, y + 0.6);
        cairo_set_line_width(cr, 0.45);
        SetCol(cr, pal::IronLight, 0.55);
        cairo_stroke(cr);
    }
    Rivet(cr, -11.2, -0.5, 1.5);
    Rivet(cr, 11.2, -0.5, 1.5);
    // The front: a broad brass rim round the glass, seen as an ellipse.
    constexpr double fy = 5.6;
    Shade rim = BrassShade(0.9);
    rim.lightAngle = 140;
    rim.strokes = 0;
    PaintShape(
        cr, rng, [](cairo_t* p) { Ellipse(p, 0, fy, 10.6, 5.2); }, rim, -10.6, fy - 5.2, 10.6, fy + 5.2);
    // The glass: bright in the middle, warmer toward the rim, with the lens's rings.
    cairo_save(cr);
    cairo_translate(cr, 0, fy + 0.3);
    cairo_scale(cr, 8.2, 3.8);
    cairo_pattern_t* g = cairo_pattern_create_radial(-0.15, 0.1, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgb(g, 0.0, 1.0, 1.0, 0.95);
    cairo_pattern_add_color_stop_rgb(g, 0.45, 1.0, 0.94, 0.7);
    cairo_pattern_add_color_stop_rgb(g, 1.0, 0.86, 0.66, 0.3);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 0.08);
    for (double r : {0.36, 0.62, 0.84}) {
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        SetCol(cr, Hex(0xa87a30), 0.35);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    InkLine(
        cr, [](cairo_t* p) { Ellipse(p, 0, fy + 0.3, 8.2, 3.8); }, 0.6, 0.75);
    // A glint on the glass.
    cairo_move_to(cr, -5.6, fy + 1.8);
    cairo_curve_to(cr, -4.4, fy + 3.0, -2.4, fy + 3.4, -0.8, fy + 3.3);
    cairo_set_line_width(cr, 1.0);
    SetCol(cr, Hex(0xffffff), 0.95);
    cairo_stroke(cr);
    Grain(c, 35, 0.08);
}

} // namespace gen::pictures::machine
