// The rock slab the machine is built into: its bottom, the window onto the gearwheel and the
// loose piece in its lower right edge, each cut from one painting of the whole slab.
#include "tools/gen/pictures/MachineParts.h"

#include <cmath>

namespace gen::pictures::machine {

namespace {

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

} // namespace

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

} // namespace gen::pictures::machine
