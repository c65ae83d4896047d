// The machine in the lower left, painted part by part (MachineParts.h). Here: the shades and
// rivets the parts share, the lever, the gearwheel (whose painter the icon and the title picture
// use too), the score marker, and PaintMachine, which adds every part to the album in order.
#include <cmath>

#include "tools/gen/pictures/MachineParts.h"

namespace gen::pictures {
namespace machine {

// Paints the lever, its base, the gearwheel and the score marker as separate pictures, in units
// with y pointing up. Each of those painters opens its own canvas through Album::Add, seeds an
// Rng, lays shapes from back to front and ends with Grain. A shape is a small path function handed
// to PaintShape with a Shade and a bounding box. PaintGear alone works on a context and generator
// given by its caller. PaintMachine ties the parts together by calling the painters one after
// another.
Shade BrassShade(double ink) { return Sh(pal::Brass, pal::BrassLight, pal::BrassDark, ink); }
Shade IronShade(double ink) { return Sh(pal::Iron, pal::IronLight, pal::IronDark, ink); }

// Start with no open path: cairo_arc would join its circle to a current point. The source colour
// is left at the glint's, so callers set their own before drawing on.
void Rivet(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SetCol(cr, pal::Ink, 0.75);
    cairo_fill(cr);
    // The glint's far edge is about 0.87 r from the rivet's centre (offset 0.42 r plus radius 0.45
    // r), so it stays on the dark disc.
    cairo_arc(cr, x - r * 0.3, y + r * 0.3, r * 0.45, 0, 2 * M_PI);
    SetCol(cr, pal::BrassLight, 0.8);
    cairo_fill(cr);
}

namespace {

// ---- Lever, gearwheel, score marker ------------------------------------------------------------

void Lever(Album& album) {
    // Painted upright around its pivot (the sprite's centre); the game tilts it by +-30 degrees.
    Canvas& c = album.Add("textures/lever.png", 64, 256, 0, 0, 32, 128);
    cairo_t* cr = c.cr;
    // All shapes of this picture draw on one generator, so adding or reordering a step can change
    // the strokes of those after it.
    Rng rng(681);
    auto arm = [](cairo_t* p) {
        cairo_move_to(p, -2.4, -6);
        cairo_line_to(p, -1.5, 36);
        cairo_line_to(p, 1.5, 36);
        cairo_line_to(p, 2.4, -6);
        cairo_close_path(p);
    };
    Shade a = Sh(pal::Wood, pal::WoodLight, pal::WoodDark, 0.8);
    a.strokeAngle = 90;
    a.strokeLen = 5;
    // The last four numbers box in the arm's outline and must follow any change to it.
    PaintShape(cr, rng, arm, a, -2.4, -6, 2.4, 36);
    Shade ferrule = BrassShade(0.6);
    PaintRoundRect(cr, rng, ferrule, -2.6, 30, 2.6, 33, 0.6);
    Shade knob = Sh(Hex(0xc0392b), Hex(0xff9a7a), Hex(0x5c130d), 0.9);
    knob.lightAngle = 130;
    knob.strokes = 0;
    // Painted last of the three: the knob reaches down to y = 34 and hides the arm's end at 36.
    PaintShape(
        cr, rng, [](cairo_t* p) { cairo_arc(p, 0, 39, 5, 0, 2 * M_PI); }, knob, -5, 34, 5, 44);
    cairo_arc(cr, -1.6, 40.8, 1.3, 0, 2 * M_PI);
    SetCol(cr, Hex(0xffffff), 0.8);
    cairo_fill(cr);
    Grain(c, 41, 0.08);
}

void LeverBase(Album& album) {
    Canvas& c = album.Add("textures/lever_base.png", 64, 64, 0, 0, 32, 32);
    cairo_t* cr = c.cr;
    Rng rng(682);
    // The top edge's control points at 1.5 lift it only to 0.375 in the middle, so the box's top
    // at 1 holds it.
    auto block = [](cairo_t* p) {
        cairo_move_to(p, -12, -14);
        cairo_line_to(p, -8, -3);
        cairo_curve_to(p, -6, 1.5, 6, 1.5, 8, -3);
        cairo_line_to(p, 12, -14);
        cairo_curve_to(p, 6, -15.5, -6, -15.5, -12, -14);
        cairo_close_path(p);
    };
    Shade s = IronShade(1.0);
    s.lightAngle = 150;
    PaintShape(cr, rng, block, s, -12, -15, 12, 1);
    Rivet(cr, -7, -11, 1.1);
    Rivet(cr, 7, -11, 1.1);
    Shade hub = BrassShade(0.9);
    PaintShape(
        cr, rng, [](cairo_t* p) { cairo_arc(p, 0, -2, 4.2, 0, 2 * M_PI); }, hub, -4.2, -6.2, 4.2, 2.2);
    Rivet(cr, 0, -2, 1.4);
    // cairo_stroke clears the path but keeps the width, so one setting serves all the blades.
    cairo_set_line_width(cr, 0.8);
    for (int i = 0; i < 12; ++i) {
        const double x = rng.Range(-14, 14), y = -15.5;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x, y + 2, x + rng.Sym() * 2, y + 3, x + rng.Sym() * 3, y + rng.Range(2.5, 5));
        SetCol(cr, rng.Uni() < 0.5 ? pal::GrassDark : pal::Grass, 0.85);
        cairo_stroke(cr);
    }
    Grain(c, 42, 0.08);
}

} // namespace
} // namespace machine

// Draws around the origin, so the caller places the wheel by moving the context. Everything but
// the tooth tips scales with rootR, and there are five spokes whatever the tooth count.
void PaintGear(cairo_t* cr, Rng& rng, double teethR, double rootR, int teeth) {
    auto gear = [=](cairo_t* p) {
        // Four points make a tooth: root, tip, tip, root. The count must be positive, as n divides
        // below. The last step, i = n, lands on the first point again.
        const int n = teeth * 4;
        for (int i = 0; i <= n; ++i) {
            const double a = 2 * M_PI * i / n;
            const int k = i % 4;
            const double r = (k == 1 || k == 2) ? teethR : rootR;
            // Moves both tip points a quarter step toward each other, which slopes the flanks.
            // With 14 teeth a step is 6.4 degrees, so a tip is 3.2 degrees wide and the tooth's
            // foot 19.3.
            const double da = (k == 1 ? 0.25 : k == 2 ? -0.25 : 0) * 2 * M_PI / n;
            const double x = std::cos(a + da) * r, y = std::sin(a + da) * r;
            if (i == 0)
                cairo_move_to(p, x, y);
            else
                cairo_line_to(p, x, y);
        }
        cairo_close_path(p);
        // Openings between the spokes (counter-wound, so they stay empty).
        const double inner = rootR * 0.74, hub = rootR * 0.3;
        for (int s = 0; s < 5; ++s) {
            // The hub arc is cut back by another 0.35 at each end to keep the spokes nearly even:
            // for rootR 39 they are about 11.5 wide at the rim (0.4 * 28.9) and 12.9 at the hub
            // (1.1 * 11.7).
            const double a0 = 2 * M_PI * s / 5 + 0.2, a1 = 2 * M_PI * (s + 1) / 5 - 0.2;
            // Without a new sub-path, the arc would be tied to the previous outline by a line.
            cairo_new_sub_path(p);
            cairo_arc_negative(p, 0, 0, inner, a1, a0);
            cairo_arc(p, 0, 0, hub, a0 + 0.35, a1 - 0.35);
            cairo_close_path(p);
        }
    };
    Shade s = machine::BrassShade(1.0);
    s.lightAngle = 130;
    s.strokeAngle = 45;
    PaintShape(cr, rng, gear, s, -teethR, -teethR, teethR, teethR);
    InkLine(
        cr, [=](cairo_t* p) { cairo_arc(p, 0, 0, rootR * 0.86, 0, 2 * M_PI); }, 0.6, 0.5);
    Shade hubShade = Sh(pal::Copper, pal::CopperLight, pal::CopperDark, 0.9);
    // The copper disc stops at 0.24 rootR, short of the openings at 0.3, so a ring of brass shows
    // around it.
    PaintShape(
        cr, rng, [=](cairo_t* p) { cairo_arc(p, 0, 0, rootR * 0.24, 0, 2 * M_PI); }, hubShade, -rootR * 0.24,
        -rootR * 0.24, rootR * 0.24, rootR * 0.24);
    cairo_arc(cr, 0, 0, rootR * 0.08, 0, 2 * M_PI);
    SetCol(cr, pal::Ink, 0.9);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * M_PI * (i + 0.5) / 5;
        // Each rivet sits on the rim at the middle of an opening. For rootR 39 it covers radii
        // 29.5 to 32.9, between the opening's edge at 28.9 and the ink ring at 33.5.
        machine::Rivet(cr, std::cos(a) * rootR * 0.8, std::sin(a) * rootR * 0.8, rootR * 0.035 + 0.3);
    }
}

namespace machine {
namespace {

void Gearwheel(Album& album) {
    Canvas& c = album.Add("textures/gearwheel.png", 256, 256, 0, 0, 128, 128);
    Rng rng(691);
    PaintGear(c.cr, rng, 46, 39, 14);
    Grain(c, 43, 0.1);
}

void State(Album& album) {
    // The score marker at the view's left edge: only its right part is on screen, so it is a brass
    // pin with an amber bead that points into the picture.
    Canvas& c = album.Add("textures/state.png", 64, 128, 0, 0, 16, 32);
    cairo_t* cr = c.cr;
    Rng rng(692);
    Shade pin = BrassShade(0.7);
    // The pin starts at the canvas's left edge, x = -8, and its right end disappears under the
    // bead painted next.
    PaintRoundRect(cr, rng, pin, -8, -1.5, 2, 1.5, 0.8);
    // The lower half mirrors the upper one, so a change to either needs its twin.
    auto bead = [](cairo_t* p) {
        cairo_move_to(p, -7, 0);
        cairo_curve_to(p, -7, 9, -1, 13, 1, 13);
        cairo_curve_to(p, 4, 13, 7.3, 4, 7.3, 0);
        cairo_curve_to(p, 7.3, -4, 4, -13, 1, -13);
        cairo_curve_to(p, -1, -13, -7, -9, -7, 0);
        cairo_close_path(p);
    };
    Shade s = Sh(Hex(0xe39a2c), Hex(0xffe7a0), Hex(0x7a3c0e), 0.9);
    s.lightAngle = 120;
    s.strokeAngle = 90;
    s.strokeLen = 3;
    PaintShape(cr, rng, bead, s, -7, -13, 7.3, 13);
    cairo_arc(cr, 1.5, 6, 1.6, 0, 2 * M_PI);
    SetCol(cr, Hex(0xffffff), 0.8);
    cairo_fill(cr);
    Grain(c, 44, 0.06);
}

} // namespace
} // namespace machine

void PaintMachine(Album& album) {
    using namespace machine;
    // Each painter has its own canvas and no generator passes between them, so the order here does
    // not affect how a picture looks, only its place in the album.
    Bottom(album);
    BottomPiece(album, 1);
    BottomPiece(album, 2);
    BottomBack1(album);
    BottomBack2(album);
    PistonBase(album);
    Piston(album, 1);
    Piston(album, 2);
    Tap(album);
    TapWater(album);
    PitBack(album);
    PitGate(album);
    Pit(album);
    PitStrut(album);
    Lamp(album);
    Lever(album);
    LeverBase(album);
    Gearwheel(album);
    State(album);
}

} // namespace gen::pictures
