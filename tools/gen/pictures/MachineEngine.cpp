// The engine with its two pistons, and the tap with its water.
#include "tools/gen/pictures/MachineParts.h"

#include <cmath>

namespace gen::pictures::machine {

// ---- The engine ------------------------------------------------------------------------------

void PistonBase(Album& album) {
    // Painted in scene coordinates: the canvas is centred on (360, 110) and covers x 296 to 424
    // and y 78 to 142. Later parts overlap earlier ones, so the order below is the depth order.
    Canvas& c = album.Add("textures/piston_base.png", 256, 128, 360, 110, 128, 64);
    cairo_t* cr = c.cr;
    Rng rng(641);
    // Bed plate.
    Shade bed = IronShade();
    bed.lightAngle = 90;
    PaintRoundRect(cr, rng, bed, 302, 81, 418, 92, 3);
    // Six rivets, at 310 to 400; the next step, 418, is past the limit.
    for (double x = 310; x < 415; x += 18)
        Rivet(cr, x, 86.5, 1.3);
    // Two cylinders.
    for (double cy : {120.0, 103.0}) {
        Shade cyl = Sh(Hex(0x4f6b5e), Hex(0x9fbcae), Hex(0x21302a), 0.8);
        cyl.lightAngle = 90;
        cyl.strokeAngle = 0;
        // The ends at 338 and 400 are covered later by the drum, which reaches 347, and the end
        // plate, which starts at 397.
        PaintRoundRect(cr, rng, cyl, 338, cy - 7.5, 400, cy + 7.5, 3);
        for (double x : {352.0, 372.0, 390.0}) {
            Shade band = BrassShade(0.6);
            band.lightAngle = 90;
            // The bands stand 1 unit proud of the cylinders. With the axes 17 apart, the upper and
            // lower bands just meet at y = 111.5.
            PaintRoundRect(cr, rng, band, x - 2, cy - 8.5, x + 2, cy + 8.5, 1);
        }
    }
    // Drum of the engine with a gauge.
    auto drum = [](cairo_t* p) {
        cairo_move_to(p, 301, 90);
        cairo_line_to(p, 301, 124);
        // The control points at 140 raise the dome only to 136 in the middle, just inside the
        // box's top at 137.
        cairo_curve_to(p, 301, 140, 347, 140, 347, 124);
        cairo_line_to(p, 347, 90);
        cairo_close_path(p);
    };
    Shade ds = Sh(pal::Copper, pal::CopperLight, pal::CopperDark, 1.0);
    ds.lightAngle = 150;
    ds.strokeAngle = 90;
    PaintShape(cr, rng, drum, ds, 301, 90, 347, 137);
    for (double y : {98.0, 112.0}) {
        InkLine(
            cr,
            [y](cairo_t* p) {
                cairo_move_to(p, 302, y);
                cairo_curve_to(p, 315, y - 2, 333, y - 2, 346, y);
            },
            0.7, 0.6);
        // Five rivets per seam, 306 to 338; the bound leaves out 346, where the seam ends.
        for (double x = 306; x < 346; x += 8)
            Rivet(cr, x, y + 2.2, 1.0);
    }
    Shade gauge = Sh(Hex(0xf4ead0), Hex(0xffffff), Hex(0xb9a57c), 0.8);
    PaintShape(
        cr, rng, [](cairo_t* p) { cairo_arc(p, 324, 124, 6.5, 0, 2 * M_PI); }, gauge, 317, 117, 331, 131);
    // The needle is about 5.3 long, so it ends inside the dial's radius of 6.5.
    InkSegment(cr, 324, 124, 327.5, 128, 0.8, 0.9);
    // Valve and a steam pipe on the drum's top.
    Shade pipe = BrassShade(0.7);
    // The foot at 128 lies below the drum's curved top, so no gap opens between them.
    PaintRoundRect(cr, rng, pipe, 336, 128, 341, 140, 1.5);
    // The end plate the piston rods come out of.
    Shade fl = IronShade(1.0);
    fl.lightAngle = 170;
    fl.strokeAngle = 90;
    PaintRoundRect(cr, rng, fl, 397, 89, 414, 135, 4);
    // These are the cylinders' axes again; moving a cylinder means moving its gland too.
    for (double y : {120.0, 103.0}) {
        Shade gland = BrassShade(0.7);
        PaintShape(
            cr, rng, [y](cairo_t* p) { cairo_arc(p, 412, y, 4.5, 0, 2 * M_PI); }, gland, 407, y - 4.5, 417,
            y + 4.5);
        cairo_arc(cr, 412.5, y, 2.2, 0, 2 * M_PI);
        SetCol(cr, pal::Ink, 0.8);
        cairo_fill(cr);
    }
    // The middle bolt sits halfway between the two axes: (120 + 103) / 2 = 111.5.
    for (double y : {93.0, 111.5, 131.0})
        Rivet(cr, 401, y, 1.2);
    Grain(c, 21, 0.1);
}

// The number goes only into the file name and the seed, so both pistons share one shape and differ
// at most in brushwork.
void Piston(Album& album, int n) {
    Canvas& c = album.Add("textures/piston" + std::to_string(n) + ".png", 128, 32, 0, 0, 64, 16);
    cairo_t* cr = c.cr;
    Rng rng(650 + n);
    Shade rod = Sh(Hex(0xb8c2c4), Hex(0xf5fbfb), Hex(0x4b5457), 0.6);
    rod.lightAngle = 90;
    rod.strokes = 0.3;
    // The rod begins at the canvas's left edge and runs 2 units under the head, which is painted
    // over its end.
    PaintRoundRect(cr, rng, rod, -32, -2.6, 20, 2.6, 1.3);
    Shade head = BrassShade(0.8);
    head.lightAngle = 100;
    PaintRoundRect(cr, rng, head, 18, -6.8, 29, 6.8, 2.2);
    Rivet(cr, 23.5, 0, 1.6);
    InkSegment(cr, 18.5, 3.5, 28.5, 3.5, 0.4, 0.4);
    Grain(c, 22, 0.08);
}

// ---- The tap -------------------------------------------------------------------------------

void Tap(Album& album) {
    Canvas& c = album.Add("textures/tap.png", 256, 128, 75, 106, 128, 64);
    cairo_t* cr = c.cr;
    Rng rng(661);
    // The pipe comes out of the rock on the right and bends down to the spout at (47, 81).
    auto pipe = [](cairo_t* p) {
        // The outline follows the pipe's lower and inner edge to the spout, then returns along the
        // outer one. Both straight legs are 11 wide (103 to 114, and 41.5 to 52.5), so moving one
        // edge needs the other moved as well.
        cairo_move_to(p, 138, 103);
        cairo_line_to(p, 62, 103);
        cairo_curve_to(p, 56, 103, 52.5, 99, 52.5, 93);
        cairo_line_to(p, 52.5, 84);
        cairo_line_to(p, 41.5, 84);
        cairo_line_to(p, 41.5, 94);
        cairo_curve_to(p, 41.5, 106, 50, 114, 62, 114);
        cairo_line_to(p, 138, 114);
        cairo_close_path(p);
    };
    Shade ps = BrassShade(0.9);
    ps.lightAngle = 100;
    PaintShape(cr, rng, pipe, ps, 41, 84, 138, 114);
    // Spout lip and its dark mouth.
    Shade lip = BrassShade(0.8);
    // Covers the pipe's cut end at y = 84 and overhangs it by 1.5 on each side.
    PaintRoundRect(cr, rng, lip, 40, 81, 54, 86, 1.5);
    Ellipse(cr, 47, 81.6, 4.5, 1.1);
    SetCol(cr, pal::Ink, 0.85);
    cairo_fill(cr);
    // Flange where it leaves the rock, and a bracket.
    Shade fl = BrassShade(0.8);
    PaintRoundRect(cr, rng, fl, 124, 99, 131, 118, 2);
    Rivet(cr, 127.5, 102, 1.0);
    Rivet(cr, 127.5, 115, 1.0);
    Shade br = IronShade(0.8);
    PaintRoundRect(cr, rng, br, 104, 92, 110, 104, 1.5);
    // Valve body, stem and red handwheel.
    Shade vb = Sh(pal::Copper, pal::CopperLight, pal::CopperDark, 0.9);
    // Sits almost on the pipe's axis at 108.5 and bulges past both of its edges; the stem's foot
    // is then painted over its top.
    PaintShape(
        cr, rng, [](cairo_t* p) { Ellipse(p, 80, 109, 10, 8.5); }, vb, 70, 100, 90, 118);
    Shade stem = IronShade(0.7);
    PaintRoundRect(cr, rng, stem, 78, 115, 82, 123, 1);
    Shade wheel = Sh(Hex(0xb23a2a), Hex(0xf07f5c), Hex(0x5a1610), 0.9);
    wheel.lightAngle = 90;
    auto rim = [](cairo_t* p) {
        Ellipse(p, 80, 123.5, 13, 3.6);
        cairo_new_sub_path(p);
        cairo_save(p);
        cairo_translate(p, 80, 123.8);
        cairo_scale(p, 9.5, 2.1);
        // Runs backward, against the outer ellipse, so the middle of the wheel stays open. Its
        // centre is 0.3 higher than the outer one, which leaves the near side of the rim 1.8 thick
        // and the far side 1.2.
        cairo_arc_negative(p, 0, 0, 1, 2 * M_PI, 0);
        // Restoring undoes only the move and scale; the path is not part of cairo's saved state,
        // so the ring's points stay where they were put.
        cairo_restore(p);
    };
    PaintShape(cr, rng, rim, wheel, 67, 119.9, 93, 127.1);
    // A bar across the opening, which spans 70.5 to 89.5.
    InkSegment(cr, 71, 123.5, 89, 123.5, 0.9, 0.7);
    Grain(c, 23, 0.1);
}

void TapWater(Album& album) {
    // Never seen in play (it only lends its hit box to the stream); a splash for completeness.
    Canvas& c = album.Add("textures/tap_water.png", 64, 64, 0, 0, 32, 32);
    PixelPaint(c, [](double u, double v, double* o) {
        const double dx = (u - 0.5) * 2, dy = (v - 0.5) * 2;
        // Falls off much faster sideways than up and down, giving a tall streak: at full distance
        // the factor is about 0.0001 across but 0.3 along.
        const double core = std::exp(-(dx * dx * 9 + dy * dy * 1.2));
        o[0] = 0.8;
        o[1] = 0.92;
        o[2] = 1.0;
        // The colour is constant; only the opacity follows the streak, up to 0.8 at its centre.
        o[3] = 0.8 * core;
    });
}

} // namespace gen::pictures::machine
