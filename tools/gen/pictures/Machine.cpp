// The machine in the lower left: the rock slab it is built into (with the window onto the gearwheel
// and the loose piece in its lower right edge), the engine with its pistons, the tap, the pit with
// its gate, strut and searchlight, the lever, the gearwheel and the score marker.
#include "tools/gen/pictures/Album.h"

#include <cmath>

namespace gen::pictures {

namespace {

Shade BrassShade(double ink = 0.8) { return Sh(pal::Brass, pal::BrassLight, pal::BrassDark, ink); }
Shade IronShade(double ink = 0.8) { return Sh(pal::Iron, pal::IronLight, pal::IronDark, ink); }

// A rivet: a small dark dot with a light glint.
void Rivet(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SetCol(cr, pal::Ink, 0.75);
    cairo_fill(cr);
    cairo_arc(cr, x - r * 0.3, y + r * 0.3, r * 0.45, 0, 2 * M_PI);
    SetCol(cr, pal::BrassLight, 0.8);
    cairo_fill(cr);
}

// ---- The rock slab -------------------------------------------------------------------------

// Outline of the slab in scene units; its lower part runs out of the view.
const std::vector<Pt> kSlab = {{44, 161},  {120, 163}, {200, 160}, {280, 163}, {360, 160},
                               {436, 159}, {441, 141}, {431, 113}, {416, 92},  {406, 70},
                               {402, 40},  {398, 0},   {394, -74}, {230, -76}, {66, -74},
                               {64, 0},    {66, 50},   {64, 90},   {58, 112},  {48, 136}};

// The window through which the gearwheel is seen in the machine (kept inside bottom_back1).
const std::vector<Pt> kWindow = {{101, -60}, {98, 8},   {103, 44}, {120, 66}, {152, 78},
                                 {186, 76},  {205, 62}, {212, 36}, {212, -60}};

// The crack that frees the loose piece, from the slab's foot up and across to its right edge.
const std::vector<Pt> kCrack = {{290, -74}, {288, 0},  {292, 28}, {306, 46}, {326, 54},
                                {342, 58},  {362, 55}, {382, 62}, {405, 67}};

void SlabPath(cairo_t* cr) { SmoothClosed(cr, kSlab); }
void CrackPath(cairo_t* cr) { SmoothOpen(cr, kCrack); }
void WindowPath(cairo_t* cr) {
    cairo_move_to(cr, kWindow[0].x, kWindow[0].y);
    for (size_t i = 1; i < kWindow.size(); ++i)
        cairo_line_to(cr, kWindow[i].x, kWindow[i].y);
    cairo_close_path(cr);
}
void PiecePath(cairo_t* cr) {
    CrackPath(cr);
    cairo_line_to(cr, 403, 40);
    cairo_line_to(cr, 399, 0);
    cairo_line_to(cr, 395, -74);
    cairo_close_path(cr);
}

// Paints the whole slab in scene units; the bottom and both frames of its piece are cut from it.
void PaintSlab(cairo_t* cr) {
    Rng rng(601);
    Shade s = Sh(pal::Earth, pal::EarthLight, pal::EarthDark, 0);
    s.lightAngle = 100;
    s.strokes = 1.4;
    s.strokeLen = 9;
    PaintShape(cr, rng, SlabPath, s, 40, -76, 442, 164);
    cairo_save(cr);
    SlabPath(cr);
    cairo_clip(cr);
    // Strata: wavy bands of other earths and stone.
    const Col bands[] = {Hex(0xb07a48), Hex(0x7c5233), Hex(0xa58a6a),
                         Hex(0x6a4a34), Hex(0x8f7a66), Hex(0x5a3d2a)};
    double y = 150;
    for (int i = 0; y > -80; ++i) {
        const double h = rng.Range(10, 24);
        std::vector<Pt> top, bottom;
        for (double x = 30; x <= 460; x += 20) {
            top.push_back({x, y + 4 * std::sin(x * 0.021 + i) + rng.Sym() * 1.5});
            bottom.push_back({x, y - h + 4 * std::sin(x * 0.019 + i * 1.7) + rng.Sym() * 1.5});
        }
        cairo_new_path(cr);
        SmoothOpen(cr, top);
        for (auto it = bottom.rbegin(); it != bottom.rend(); ++it)
            cairo_line_to(cr, it->x, it->y);
        cairo_close_path(cr);
        SetCol(cr, bands[i % 6], 0.35);
        cairo_fill(cr);
        // A fine dark seam along the band's top.
        cairo_new_path(cr);
        SmoothOpen(cr, top);
        cairo_set_line_width(cr, 0.7);
        SetCol(cr, pal::EarthDark, 0.45);
        cairo_stroke(cr);
        y -= h + rng.Range(2, 8);
    }
    // Embedded stones.
    for (int i = 0; i < 60; ++i) {
        const double x = rng.Range(60, 430), sy = rng.Range(-40, 150), r = rng.Range(2.5, 7.5);
        auto pts = Blob(rng, x, sy, r, r * rng.Range(0.6, 0.9), 0.2, 8);
        Shade st = Sh(pal::Rock, pal::RockLight, pal::RockDark, 0.6);
        st.strokes = 0;
        PaintShape(
            cr, rng, [&](cairo_t* c) { SmoothClosed(c, pts); }, st, x - r, sy - r, x + r, sy + r);
    }
    // Roots hanging from the meadow above.
    for (int i = 0; i < 16; ++i) {
        double x = rng.Range(60, 420), ry = 160;
        std::vector<Pt> root;
        for (int k = 0; k < 6; ++k) {
            root.push_back({x, ry});
            x += rng.Sym() * 6;
            ry -= rng.Range(4, 10);
        }
        cairo_new_path(cr);
        SmoothOpen(cr, root);
        cairo_set_line_width(cr, rng.Range(0.6, 1.6));
        SetCol(cr, pal::WoodDark, 0.55);
        cairo_stroke(cr);
    }
    // Shade under the meadow's lip, and the shadows the engine and the tap cast on the rock.
    LinearWash(cr, 0, 162, 0, 130, {0.18, 0.1, 0.05, 0.55}, {0.18, 0.1, 0.05, 0}, false);
    LinearWash(cr, 0, -20, 0, 40, {0.12, 0.07, 0.04, 0.5}, {0.12, 0.07, 0.04, 0}, false);
    SoftPatch(cr, 362, 98, 62, 16, Hex(0x29170d), 0.45);
    SoftPatch(cr, 100, 100, 45, 10, Hex(0x29170d), 0.35);
    cairo_restore(cr);
    InkLine(cr, SlabPath, 1.1, 0.8);
}

// A dark lip painted around a hole before it is cut, so the hole reads as depth, not as a stencil.
void HoleLip(cairo_t* cr, const PathFn& hole) {
    cairo_save(cr);
    SlabPath(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    hole(cr);
    cairo_set_line_width(cr, 9);
    SetCol(cr, pal::EarthDark, 0.35);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 4);
    SetCol(cr, pal::EarthDark, 0.45);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void CutHole(cairo_t* cr, const PathFn& hole) {
    cairo_save(cr);
    cairo_new_path(cr);
    hole(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Bottom(Album& album) {
    Canvas& c = album.Add("textures/bottom.png", 1024, 512, 250, 52, 512, 256);
    PaintSlab(c.cr);
    HoleLip(c.cr, WindowPath);
    CutHole(c.cr, WindowPath);
    CutHole(c.cr, PiecePath);
    InkLine(c.cr, WindowPath, 1.1, 0.85);
    // The hairline of the crack is all that shows of the loose piece from the slab's side.
    InkLine(c.cr, CrackPath, 0.6, 0.5);
    Grain(c, 11, 0.12);
}

void BottomPiece(Album& album, int frame) {
    Canvas& c =
        album.Add("textures/bottom_piece" + std::to_string(frame) + ".png", 256, 512, 345, -5, 128, 256);
    cairo_t* cr = c.cr;
    cairo_save(cr);
    PiecePath(cr);
    cairo_clip(cr);
    PaintSlab(cr);
    cairo_restore(cr);
    if (frame == 1) {
        InkLine(cr, CrackPath, 0.6, 0.5);
    } else {
        // Cracked loose: a dark rim all round, fissures running in from the crack, lighter broken edges.
        cairo_save(cr);
        PiecePath(cr);
        cairo_clip(cr);
        Rng rng(611);
        for (int i = 0; i < 9; ++i) {
            const Pt& a = kCrack[1 + i % (kCrack.size() - 1)];
            std::vector<Pt> f = {{a.x, a.y}};
            double x = a.x, y = a.y;
            for (int k = 0; k < 4; ++k) {
                x += rng.Sym() * 7;
                y -= rng.Range(4, 11);
                f.push_back({x, y});
            }
            cairo_new_path(cr);
            SmoothOpen(cr, f);
            cairo_set_line_width(cr, rng.Range(0.6, 1.3));
            SetCol(cr, pal::Ink, 0.8);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        CrackPath(cr);
        cairo_set_line_width(cr, 7);
        SetCol(cr, pal::EarthLight, 0.35);
        cairo_stroke(cr);
        cairo_restore(cr);
        InkLine(cr, PiecePath, 1.6, 0.95);
    }
    Grain(c, 11, 0.12);
}

void BottomBack1(Album& album) {
    Canvas& c = album.Add("textures/bottom_back1.png", 256, 256, 150, 15, 128, 128);
    cairo_t* cr = c.cr;
    Rng rng(621);
    auto cave = [](cairo_t* p) {
        SmoothClosed(p,
                     {{90, -49}, {88, 20}, {96, 58}, {130, 77}, {175, 79}, {212, 72}, {214, 20}, {214, -49}});
    };
    Shade s = Sh(Hex(0x4a3426), Hex(0x6d5037), Hex(0x1f140e), 0);
    s.lightAngle = 200;
    s.strokeLen = 7;
    PaintShape(cr, rng, cave, s, 86, -49, 214, 79);
    cairo_save(cr);
    cave(cr);
    cairo_clip(cr);
    // Two pipes run through the hollow and a bracket carries the wheel's axle.
    for (int k = 0; k < 2; ++k) {
        const double py = k == 0 ? 18 : -8;
        Shade p = IronShade(0.7);
        p.lightAngle = 90;
        PaintRoundRect(cr, rng, p, 80, py - 3.5, 220, py + 3.5, 3);
        for (double x = 110; x < 215; x += 34)
            Rivet(cr, x, py, 1.2);
    }
    Shade b = Sh(pal::Wood, pal::WoodLight, pal::WoodDark, 0.8);
    b.strokeAngle = 90;
    PaintRoundRect(cr, rng, b, 186, -49, 196, 47, 2);
    cairo_arc(cr, 191, 47, 6, 0, 2 * M_PI);
    SetCol(cr, pal::IronDark, 0.9);
    cairo_fill(cr);
    cairo_arc(cr, 191, 47, 2.5, 0, 2 * M_PI);
    SetCol(cr, pal::IronLight, 0.9);
    cairo_fill(cr);
    SoftPatch(cr, 150, 75, 70, 18, Hex(0x29170d), 0.7);
    cairo_restore(cr);
    Grain(c, 12, 0.1);
}

void BottomBack2(Album& album) {
    Canvas& c = album.Add("textures/bottom_back2.png", 256, 512, 348, 31, 128, 256);
    cairo_t* cr = c.cr;
    Rng rng(631);
    auto hollow = [](cairo_t* p) {
        SmoothOpen(p, {{286, -90},
                       {284, 0},
                       {288, 30},
                       {304, 50},
                       {326, 59},
                       {342, 63},
                       {362, 60},
                       {382, 67},
                       {406, 72}});
        cairo_line_to(p, 408, 40);
        cairo_line_to(p, 404, 0);
        cairo_line_to(p, 400, -90);
        cairo_close_path(p);
    };
    Shade s = Sh(Hex(0x3f2b1f), Hex(0x5e4330), Hex(0x1a110b), 0);
    s.lightAngle = 60;
    s.strokeLen = 8;
    PaintShape(cr, rng, hollow, s, 284, -97, 410, 75);
    cairo_save(cr);
    hollow(cr);
    cairo_clip(cr);
    for (int i = 0; i < 14; ++i) {
        const double x = rng.Range(290, 400), y = rng.Range(-20, 55), r = rng.Range(2, 5);
        auto pts = Blob(rng, x, y, r, r * 0.7, 0.25, 7);
        SmoothClosed(cr, pts);
        SetCol(cr, Hex(0x6a5444), 0.6);
        cairo_fill(cr);
    }
    SoftPatch(cr, 345, 60, 70, 22, Hex(0x29170d), 0.8);
    cairo_restore(cr);
    Grain(c, 13, 0.1);
}

// ---- The engine ------------------------------------------------------------------------------

void PistonBase(Album& album) {
    Canvas& c = album.Add("textures/piston_base.png", 256, 128, 360, 110, 128, 64);
    cairo_t* cr = c.cr;
    Rng rng(641);
    // Bed plate.
    Shade bed = IronShade();
    bed.lightAngle = 90;
    PaintRoundRect(cr, rng, bed, 302, 81, 418, 92, 3);
    for (double x = 310; x < 415; x += 18)
        Rivet(cr, x, 86.5, 1.3);
    // Two cylinders.
    for (double cy : {120.0, 103.0}) {
        Shade cyl = Sh(Hex(0x4f6b5e), Hex(0x9fbcae), Hex(0x21302a), 0.8);
        cyl.lightAngle = 90;
        cyl.strokeAngle = 0;
        PaintRoundRect(cr, rng, cyl, 338, cy - 7.5, 400, cy + 7.5, 3);
        for (double x : {352.0, 372.0, 390.0}) {
            Shade band = BrassShade(0.6);
            band.lightAngle = 90;
            PaintRoundRect(cr, rng, band, x - 2, cy - 8.5, x + 2, cy + 8.5, 1);
        }
    }
    // Drum of the engine with a gauge.
    auto drum = [](cairo_t* p) {
        cairo_move_to(p, 301, 90);
        cairo_line_to(p, 301, 124);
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
        for (double x = 306; x < 346; x += 8)
            Rivet(cr, x, y + 2.2, 1.0);
    }
    Shade gauge = Sh(Hex(0xf4ead0), Hex(0xffffff), Hex(0xb9a57c), 0.8);
    PaintShape(
        cr, rng, [](cairo_t* p) { cairo_arc(p, 324, 124, 6.5, 0, 2 * M_PI); }, gauge, 317, 117, 331, 131);
    InkSegment(cr, 324, 124, 327.5, 128, 0.8, 0.9);
    // Valve and a steam pipe on the drum's top.
    Shade pipe = BrassShade(0.7);
    PaintRoundRect(cr, rng, pipe, 336, 128, 341, 140, 1.5);
    // The end plate the piston rods come out of.
    Shade fl = IronShade(1.0);
    fl.lightAngle = 170;
    fl.strokeAngle = 90;
    PaintRoundRect(cr, rng, fl, 397, 89, 414, 135, 4);
    for (double y : {120.0, 103.0}) {
        Shade gland = BrassShade(0.7);
        PaintShape(
            cr, rng, [y](cairo_t* p) { cairo_arc(p, 412, y, 4.5, 0, 2 * M_PI); }, gland, 407, y - 4.5, 417,
            y + 4.5);
        cairo_arc(cr, 412.5, y, 2.2, 0, 2 * M_PI);
        SetCol(cr, pal::Ink, 0.8);
        cairo_fill(cr);
    }
    for (double y : {93.0, 111.5, 131.0})
        Rivet(cr, 401, y, 1.2);
    Grain(c, 21, 0.1);
}

void Piston(Album& album, int n) {
    Canvas& c = album.Add("textures/piston" + std::to_string(n) + ".png", 128, 32, 0, 0, 64, 16);
    cairo_t* cr = c.cr;
    Rng rng(650 + n);
    Shade rod = Sh(Hex(0xb8c2c4), Hex(0xf5fbfb), Hex(0x4b5457), 0.6);
    rod.lightAngle = 90;
    rod.strokes = 0.3;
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
        cairo_arc_negative(p, 0, 0, 1, 2 * M_PI, 0);
        cairo_restore(p);
    };
    PaintShape(cr, rng, rim, wheel, 67, 119.9, 93, 127.1);
    InkSegment(cr, 71, 123.5, 89, 123.5, 0.9, 0.7);
    Grain(c, 23, 0.1);
}

void TapWater(Album& album) {
    // Never seen in play (it only lends its hit box to the stream); a splash for completeness.
    Canvas& c = album.Add("textures/tap_water.png", 64, 64, 0, 0, 32, 32);
    PixelPaint(c, [](double u, double v, double* o) {
        const double dx = (u - 0.5) * 2, dy = (v - 0.5) * 2;
        const double core = std::exp(-(dx * dx * 9 + dy * dy * 1.2));
        o[0] = 0.8;
        o[1] = 0.92;
        o[2] = 1.0;
        o[3] = 0.8 * core;
    });
}

// ---- The pit -------------------------------------------------------------------------------
// All five pieces are painted around the pit's centre (101, 195); the mouth of the shaft is the
// ellipse centred 15 units above it.
constexpr double kMouthY = 15, kMouthRx = 15, kMouthRy = 7;

void Mouth(cairo_t* cr, double grow) { Ellipse(cr, 0, kMouthY, kMouthRx + grow, kMouthRy + grow * 0.5); }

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

// ---- Lever, gearwheel, score marker ------------------------------------------------------------

void Lever(Album& album) {
    // Painted upright around its pivot (the sprite's centre); the game tilts it by +-30 degrees.
    Canvas& c = album.Add("textures/lever.png", 64, 256, 0, 0, 32, 128);
    cairo_t* cr = c.cr;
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
    PaintShape(cr, rng, arm, a, -2.4, -6, 2.4, 36);
    Shade ferrule = BrassShade(0.6);
    PaintRoundRect(cr, rng, ferrule, -2.6, 30, 2.6, 33, 0.6);
    Shade knob = Sh(Hex(0xc0392b), Hex(0xff9a7a), Hex(0x5c130d), 0.9);
    knob.lightAngle = 130;
    knob.strokes = 0;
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

void PaintGear(cairo_t* cr, Rng& rng, double teethR, double rootR, int teeth) {
    auto gear = [=](cairo_t* p) {
        const int n = teeth * 4;
        for (int i = 0; i <= n; ++i) {
            const double a = 2 * M_PI * i / n;
            const int k = i % 4;
            const double r = (k == 1 || k == 2) ? teethR : rootR;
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
            const double a0 = 2 * M_PI * s / 5 + 0.2, a1 = 2 * M_PI * (s + 1) / 5 - 0.2;
            cairo_new_sub_path(p);
            cairo_arc_negative(p, 0, 0, inner, a1, a0);
            cairo_arc(p, 0, 0, hub, a0 + 0.35, a1 - 0.35);
            cairo_close_path(p);
        }
    };
    Shade s = BrassShade(1.0);
    s.lightAngle = 130;
    s.strokeAngle = 45;
    PaintShape(cr, rng, gear, s, -teethR, -teethR, teethR, teethR);
    InkLine(
        cr, [=](cairo_t* p) { cairo_arc(p, 0, 0, rootR * 0.86, 0, 2 * M_PI); }, 0.6, 0.5);
    Shade hubShade = Sh(pal::Copper, pal::CopperLight, pal::CopperDark, 0.9);
    PaintShape(
        cr, rng, [=](cairo_t* p) { cairo_arc(p, 0, 0, rootR * 0.24, 0, 2 * M_PI); }, hubShade, -rootR * 0.24,
        -rootR * 0.24, rootR * 0.24, rootR * 0.24);
    cairo_arc(cr, 0, 0, rootR * 0.08, 0, 2 * M_PI);
    SetCol(cr, pal::Ink, 0.9);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * M_PI * (i + 0.5) / 5;
        Rivet(cr, std::cos(a) * rootR * 0.8, std::sin(a) * rootR * 0.8, rootR * 0.035 + 0.3);
    }
}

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
    PaintRoundRect(cr, rng, pin, -8, -1.5, 2, 1.5, 0.8);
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

void PaintMachine(Album& album) {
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
