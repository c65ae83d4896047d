// The landscape around the machine: the meadow with its flower bed, the hill, the tree (bare: its
// crown is made of leaf particles) and the two houses; with the sky and clouds (Sky.cpp) and the
// three lanterns (Lanterns.cpp).
#include "tools/gen/pictures/LandscapeParts.h"

#include <algorithm>
#include <cmath>

namespace gen::pictures {

namespace {

// Grass blades: n short curved strokes about h high, rising from random points of the box
// (x0, y0)-(x1, y1), each in a shade between a and b.
void Blades(cairo_t* cr, Rng& rng, double x0, double x1, double y0, double y1, int n, double h, Col a, Col b,
            double alpha) {
    // The save and restore keep each blade's width and colour from leaking into the caller's later
    // strokes. A clip set by the caller stays in force, which Ground and Hill rely on.
    cairo_save(cr);
    for (int i = 0; i < n; ++i) {
        // The length varies around h: for h = 3.2 a blade is 1.6 to 3.84 long.
        const double x = rng.Range(x0, x1), y = rng.Range(y0, y1), l = h * rng.Range(0.5, 1.2);
        const double lean = rng.Sym() * l * 0.5;
        cairo_move_to(cr, x, y);
        // The first control point sits straight above the root, so a blade leaves the ground
        // upright and bends over only toward its tip.
        cairo_curve_to(cr, x, y + l * 0.4, x + lean * 0.5, y + l * 0.8, x + lean, y + l);
        cairo_set_line_width(cr, rng.Range(0.4, 0.9));
        SetCol(cr, Mix(a, b, rng.Uni()), alpha);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// ---- Meadow --------------------------------------------------------------------------------

const std::vector<Pt> kMeadow = {{30, 176},  {36, 200},  {70, 222},  {140, 230}, {220, 233}, {300, 231},
                                 {380, 229}, {425, 220}, {440, 196}, {438, 166}, {420, 153}, {330, 149},
                                 {250, 151}, {160, 149}, {70, 152},  {40, 160}};

// Paints back to front: the earthen lip, the meadow over it, then the details clipped to the
// meadow, and last the fringe, which has to cross the meadow's edge.
void Ground(Album& album) {
    // 1024 x 256 pixels over 512 x 128 units gives two pixels per unit both ways. The canvas spans
    // x -6 to 506 and y 116 to 244, so the meadow's outline fits with room for the lip below it.
    Canvas& c = album.Add("textures/ground.png", 1024, 256, 250, 180, 512, 128);
    cairo_t* cr = c.cr;
    // The seed is fixed and all drawing here shares this one sequence, so adding or removing a
    // draw changes everything random that is painted after it.
    Rng rng(701);
    auto meadow = [](cairo_t* p) { SmoothClosed(p, kMeadow); };
    // The earthen lip under the front edge, seen where the meadow overhangs the rock.
    auto lip = [](cairo_t* p) {
        SmoothOpen(
            p, {{34, 168}, {40, 156}, {70, 148}, {160, 145}, {250, 147}, {330, 145}, {420, 149}, {439, 162}});
        // The lower edge starts where the upper one ends, at (439, 162), and runs back to (34,
        // 168), so the two curves bound one thin crescent.
        SmoothOpen(
            p, {{439, 162}, {420, 143}, {330, 139}, {250, 141}, {160, 139}, {70, 142}, {44, 150}, {34, 168}});
        cairo_close_path(p);
    };
    Shade ls = Sh(pal::Earth, pal::EarthLight, pal::EarthDark, 0.8);
    ls.lightAngle = 90;
    ls.strokeAngle = 90;
    ls.strokeLen = 4;
    PaintShape(cr, rng, lip, ls, 30, 138, 442, 170);
    Shade s = Sh(pal::Grass, pal::GrassLight, pal::GrassDark, 1.1);
    s.lightAngle = 95;
    s.strokes = 2.0;
    s.strokeLen = 5;
    s.strokeAngle = 80;
    PaintShape(cr, rng, meadow, s, 28, 148, 442, 234);
    cairo_save(cr);
    // The outline is laid down again because cairo_clip uses up the current path. Until the
    // matching restore, patches, buds and blades may be scattered over simple boxes, and whatever
    // falls outside the meadow is cut off.
    meadow(cr);
    cairo_clip(cr);
    // Far meadow paler and warmer, with soft patches of light and shade.
    LinearWash(cr, 0, 234, 0, 195, {0.93, 0.9, 0.6, 0.45}, {0.93, 0.9, 0.6, 0}, false);
    for (int i = 0; i < 26; ++i) {
        const double x = rng.Range(40, 430), y = rng.Range(152, 228);
        auto pts = Blob(rng, x, y, rng.Range(12, 30), rng.Range(4, 8), 0.3, 10);
        SmoothClosed(cr, pts);
        SetCol(cr, rng.Uni() < 0.5 ? pal::GrassDark : pal::GrassLight, 0.16);
        cairo_fill(cr);
    }
    // The flower bed: a ring of richer, darker green, dotted with small buds.
    for (int k = 0; k < 3; ++k) {
        // The ellipses are nested, at 160 by 37, 130 by 29 and 100 by 21, and their tints add up:
        // 0.12 under one layer, about 0.23 under two and 0.32 under all three.
        Ellipse(cr, 250, 183, 160 - k * 30, 37 - k * 8);
        SetCol(cr, Hex(0x4f7a2a), 0.12);
        cairo_fill(cr);
    }
    const Col buds[] = {Hex(0xf4e9d0), Hex(0xe8b04a), Hex(0xd86a6a), Hex(0xb58ad6)};
    for (int i = 0; i < 140; ++i) {
        // The radius starts at 0.45, which keeps the middle of the bed free of buds. The outermost
        // ones reach x = 55 and y = 139, beyond the meadow, where the clip removes them.
        const double a = rng.Uni() * 2 * M_PI, r = rng.Range(0.45, 1.0);
        const double x = 250 + 195 * std::cos(a) * r, y = 183 + 44 * std::sin(a) * r;
        cairo_arc(cr, x, y, rng.Range(0.6, 1.3), 0, 2 * M_PI);
        // Cycling through the four colours gives 35 buds of each.
        SetCol(cr, buds[i % 4], 0.75);
        cairo_fill(cr);
    }
    // A trodden path from the pit across toward the houses.
    cairo_new_path(cr);
    SmoothOpen(cr, {{108, 196}, {160, 206}, {230, 212}, {280, 212}});
    cairo_set_line_width(cr, 4);
    SetCol(cr, pal::EarthLight, 0.28);
    cairo_stroke(cr);
    // Drawn last inside the clip, so that grass grows over the path and between the buds.
    Blades(cr, rng, 30, 440, 150, 232, 900, 3.2, pal::GrassDark, pal::GrassLight, 0.55);
    cairo_restore(cr);
    // Grass fringe hanging over the front edge.
    cairo_save(cr);
    for (int i = 0; i < 260; ++i) {
        const double x = rng.Range(40, 434);
        // The roots follow a shallow wave between 148 and 152. Each blade starts 2 above it, on
        // the meadow, and ends 3 to 8 below it, which hides the seam with the lip.
        const double y = 150 + 2 * std::sin(x * 0.05);
        const double l = rng.Range(3, 8);
        cairo_move_to(cr, x, y + 2);
        cairo_curve_to(cr, x + 1, y, x + rng.Sym() * 2, y - l * 0.6, x + rng.Sym() * 3, y - l);
        cairo_set_line_width(cr, rng.Range(0.5, 1.0));
        SetCol(cr, Mix(pal::GrassDark, pal::Grass, rng.Uni()), 0.85);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    Grain(c, 51, 0.12);
}

// Paints the body, then grass and bushes clipped to it, then the crest line, and fades the foot
// last.
void Hill(Album& album) {
    Canvas& c = album.Add("textures/hill.png", 256, 128, 177, 198, 128, 64);
    cairo_t* cr = c.cr;
    Rng rng(711);
    auto hill = [](cairo_t* p) {
        cairo_move_to(p, 122, 188);
        // Both curves have control points at y = 214, level with the summit at (182, 214), so they
        // meet there without a kink.
        cairo_curve_to(p, 140, 205, 160, 214, 182, 214);
        cairo_curve_to(p, 205, 214, 222, 200, 236, 188);
        cairo_curve_to(p, 215, 183, 145, 183, 122, 188);
        cairo_close_path(p);
    };
    Shade s = Sh(Hex(0x8fb14c), Hex(0xd8e07c), Hex(0x4a7331), 0);
    s.lightAngle = 110;
    s.strokeAngle = 70;
    s.strokeLen = 5;
    s.strokes = 2;
    PaintShape(cr, rng, hill, s, 122, 183, 236, 214);
    cairo_save(cr);
    hill(cr);
    cairo_clip(cr);
    Blades(cr, rng, 124, 234, 184, 212, 260, 2.8, pal::GrassDark, pal::GrassLight, 0.6);
    // Two bushes on the crest.
    for (const Pt& b : std::vector<Pt>{{160, 206}, {207, 203}}) {
        // The outline is drawn from rng once, outside the lambda, so the path is the same however
        // often it is replayed.
        auto pts = Blob(rng, b.x, b.y, 7, 4.5, 0.2, 10);
        Shade bs = Sh(Hex(0x5b8a3a), Hex(0xa8c766), Hex(0x2d4d22), 0.8);
        PaintShape(
            cr, rng, [&](cairo_t* p) { SmoothClosed(p, pts); }, bs, b.x - 7, b.y - 5, b.x + 7, b.y + 5);
    }
    cairo_restore(cr);
    // Only the crest is inked; the hill's foot melts into the meadow.
    InkLine(
        cr,
        [](cairo_t* p) {
            // The line starts and ends slightly inside the outline, at 189.5 instead of 188, but
            // keeps the outline's control points so that it follows the crest.
            cairo_move_to(p, 124, 189.5);
            cairo_curve_to(p, 140, 205, 160, 214, 182, 214);
            cairo_curve_to(p, 205, 214, 222, 200, 234, 189.5);
        },
        0.9, 0.7);
    // This must come after the ink: the line's ends at 189.5 lie inside the band from 183 to 192
    // and fade with the foot.
    FadeBelow(cr, 183, 192);
    Grain(c, 52, 0.1);
}

// ---- Tree ----------------------------------------------------------------------------------

void Branch(cairo_t* cr, Rng& rng, double x, double y, double angle, double len, double width, int depth) {
    // Paints one tapering limb and then calls itself from the limb's tip. The angle is in degrees
    // from the x axis, with 90 pointing straight up.
    const double a = angle * M_PI / 180.0;
    const double bend = rng.Sym() * 0.3;
    const double x1 = x + std::cos(a) * len, y1 = y + std::sin(a) * len;
    // Only the middle of the limb is pushed aside by the bend. The tip stays on the straight line,
    // where the twigs are attached.
    const double mx = x + std::cos(a + bend) * len * 0.5, my = y + std::sin(a + bend) * len * 0.5;
    const double nx = -std::sin(a), ny = std::cos(a);
    // Half widths at base and tip. The tip has 0.62 of the base width, the same factor the twigs
    // are given, so a twig starts as wide as its parent ends: 7, then 4.34, then 2.69.
    const double w0 = width / 2, w1 = width * 0.62 / 2;
    auto path = [=](cairo_t* p) {
        cairo_move_to(p, x + nx * w0, y + ny * w0);
        cairo_curve_to(p, mx + nx * w0, my + ny * w0, x1 + nx * w1, y1 + ny * w1, x1 + nx * w1, y1 + ny * w1);
        cairo_line_to(p, x1 - nx * w1, y1 - ny * w1);
        cairo_curve_to(p, x1 - nx * w1, y1 - ny * w1, mx - nx * w0, my - ny * w0, x - nx * w0, y - ny * w0);
        cairo_close_path(p);
    };
    // The last argument stays at 0.9 from width 2.4 up; a twig of 6 * 0.62 * 0.62 = 2.31 gets
    // 0.88.
    Shade s = Sh(pal::Wood, pal::WoodLight, pal::WoodDark, std::min(0.9, width * 0.25 + 0.3));
    s.lightAngle = 160;
    s.strokeAngle = angle;
    s.strokeLen = std::max(2.0, len * 0.3);
    s.strokes = 3;
    // A limb may run left, so the box is sorted with min and max and then widened by the limb's
    // width.
    PaintShape(cr, rng, path, s, std::min(x, x1) - width, std::min(y, y1) - width, std::max(x, x1) + width,
               std::max(y, y1) + width);
    // Either limit ends the recursion. For the limbs Tree asks for it is the depth, since their
    // thinnest twigs are still 2.31 wide.
    if (depth == 0 || width < 1.0) return;
    const int kids = depth > 2 ? 2 : rng.Uni() < 0.6 ? 2 : 3;
    for (int k = 0; k < kids; ++k) {
        // Fans the twigs evenly about the parent's direction: two go 14 to 21 degrees to either
        // side, three go 28 to 42 degrees out with one in the middle. Dividing by 2.0 matters,
        // because integer division would turn the 0.5 for two twigs into 0.
        const double spread = (k - (kids - 1) / 2.0) * rng.Range(28, 42);
        Branch(cr, rng, x1, y1, angle + spread + rng.Sym() * 8, len * rng.Range(0.62, 0.78), width * 0.62,
               depth - 1);
    }
}

// The crown is left bare, but the canvas, x 302 to 430 and y 164 to 420, leaves the limbs ample
// room above the trunk's top at 296.
void Tree(Album& album) {
    Canvas& c = album.Add("textures/tree.png", 256, 512, 366, 292, 128, 256);
    cairo_t* cr = c.cr;
    Rng rng(721);
    // Shadow on the meadow.
    SoftPatch(cr, 368, 208, 30, 5, Hex(0x26330d), 0.45);
    // Trunk with root flares, up to where it forks under the crown.
    auto trunk = [](cairo_t* p) {
        cairo_move_to(p, 346, 205);
        cairo_curve_to(p, 354, 210, 357, 222, 357, 240);
        cairo_curve_to(p, 357, 262, 356, 280, 359, 296);
        cairo_line_to(p, 373, 296);
        cairo_curve_to(p, 375, 280, 374, 262, 374, 240);
        cairo_curve_to(p, 374, 222, 378, 210, 388, 205);
        cairo_curve_to(p, 376, 203, 370, 206, 366, 204);
        cairo_curve_to(p, 360, 206, 354, 203, 346, 205);
        cairo_close_path(p);
    };
    Shade ts = Sh(pal::Wood, pal::WoodLight, pal::WoodDark, 1.1);
    ts.lightAngle = 170;
    ts.strokeAngle = 90;
    ts.strokeLen = 9;
    ts.strokes = 3;
    PaintShape(cr, rng, trunk, ts, 346, 203, 388, 296);
    // Bark furrows.
    cairo_save(cr);
    // Furrows wander sideways as they climb, so they are clipped to the trunk.
    trunk(cr);
    cairo_clip(cr);
    for (int i = 0; i < 9; ++i) {
        const double x = rng.Range(358, 373);
        cairo_move_to(cr, x, 212);
        cairo_curve_to(cr, x + rng.Sym() * 2, 240, x + rng.Sym() * 2, 265, x + rng.Sym() * 2, 296);
        cairo_set_line_width(cr, 0.6);
        SetCol(cr, pal::WoodDark, 0.6);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Limbs into the crown around (366, 302), and their twigs.
    Branch(cr, rng, 364, 292, 125, 22, 7, 2);
    // The three upper limbs start at 292 to 294, below the trunk's flat top at 296, and being
    // painted later they cover that edge. The two side limbs below are thinner and fork only once.
    Branch(cr, rng, 369, 292, 55, 22, 7, 2);
    Branch(cr, rng, 366, 294, 92, 27, 6, 2);
    Branch(cr, rng, 362, 272, 155, 14, 4, 1);
    Branch(cr, rng, 371, 276, 25, 14, 4, 1);
    // A knot hole.
    Ellipse(cr, 364, 250, 2.2, 3.4);
    SetCol(cr, pal::Ink, 0.8);
    cairo_fill(cr);
    // Painted after the trunk so that the blades cover its foot and the tree stands in the grass.
    Blades(cr, rng, 344, 390, 202, 207, 40, 4, pal::GrassDark, pal::Grass, 0.85);
    Grain(c, 53, 0.1);
}

// ---- Houses --------------------------------------------------------------------------------

struct HouseLook {
    // Wall sides, ground line, eave and ridge heights, then the chimney's centre and top. House
    // expects x0 < x1 and y0 < eave < peak.
    double x0, x1, y0, eave, peak, chimX, chimTop; // scene units
    Col wall;
    // Seeds the random strokes and is also passed to Grain.
    uint32_t seed;
};

// Paints from back to front, so each part hides the raw edges of the one before. The canvas is 64
// units square around (cx, cy) and has to hold the whole house, including the roof's overhang of 3
// on each side.
void House(Album& album, const std::string& name, double cx, double cy, const HouseLook& h) {
    Canvas& c = album.Add("textures/" + name + ".png", 128, 128, cx, cy, 64, 64);
    cairo_t* cr = c.cr;
    Rng rng(h.seed);
    const double mid = (h.x0 + h.x1) / 2;
    // Chimney behind the roof.
    Shade ch = Sh(Hex(0xa0523a), Hex(0xdb8a62), Hex(0x4f2016), 0.8);
    ch.strokes = 0.5;
    // The chimney starts at the eave and the roof, painted later, covers its lower part. For
    // house1 it emerges at about y = 235 and ends at 244.
    PaintShape(
        cr, rng, [&](cairo_t* p) { RoundRect(p, h.chimX - 2.6, h.eave, h.chimX + 2.6, h.chimTop - 1, 0.5); },
        ch, h.chimX - 2.6, h.eave, h.chimX + 2.6, h.chimTop);
    Shade cap = Sh(pal::Iron, pal::IronLight, pal::IronDark, 0.6);
    // The cap reaches 1 unit down over the stack, which leaves no gap between them.
    PaintRoundRect(cr, rng, cap, h.chimX - 3.4, h.chimTop - 2, h.chimX + 3.4, h.chimTop, 0.5);
    // Walls.
    Shade w = Sh(h.wall, pal::PlasterLight, pal::PlasterDark, 0.9);
    w.lightAngle = 150;
    w.strokeAngle = 90;
    w.strokeLen = 3;
    // The walls go 1 above the eave because the roof's lower edge arches slightly; its middle lies
    // about 0.1 above the eave, so the wall still reaches behind it.
    PaintRoundRect(cr, rng, w, h.x0, h.y0, h.x1, h.eave + 1, 0.8);
    // Timber frame.
    cairo_save(cr);
    cairo_set_line_width(cr, 0.9);
    SetCol(cr, pal::WoodDark, 0.7);
    cairo_move_to(cr, h.x0 + 1, h.y0 + (h.eave - h.y0) * 0.5);
    cairo_line_to(cr, h.x1 - 1, h.y0 + (h.eave - h.y0) * 0.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Door and windows, warm panes.
    const double wy = h.y0 + (h.eave - h.y0) * 0.72;
    Shade pane = Sh(Hex(0xe7b35a), Hex(0xffe6a3), Hex(0x7a4a1e), 0.7);
    pane.strokes = 0;
    // Each window's centre is 4.5 in from its wall: 288.5 and 307.5 for house1.
    for (double wx : {h.x0 + 4.5, h.x1 - 4.5}) {
        PaintRoundRect(cr, rng, pane, wx - 2.4, wy - 2.4, wx + 2.4, wy + 2.4, 0.4);
        InkLine(
            cr,
            [&](cairo_t* p) {
                cairo_move_to(p, wx, wy - 2.4);
                cairo_line_to(p, wx, wy + 2.4);
                cairo_move_to(p, wx - 2.4, wy);
                cairo_line_to(p, wx + 2.4, wy);
            },
            0.4, 0.6);
    }
    Shade door = Sh(pal::Wood, pal::WoodLight, pal::WoodDark, 0.7);
    door.strokeAngle = 90;
    // In the narrow house2 the door (x 319.4 to 324.6) and the left pane (up to 319.9) share a
    // strip of x. They stay apart because the pane begins higher, at y = 219.84, so check both
    // when changing a house's size.
    PaintShape(
        cr, rng,
        [&](cairo_t* p) {
            cairo_move_to(p, mid - 2.6, h.y0);
            cairo_line_to(p, mid - 2.6, h.y0 + 6.5);
            cairo_arc(p, mid, h.y0 + 6.5, 2.6, M_PI, 0);
            cairo_line_to(p, mid + 2.6, h.y0);
            cairo_close_path(p);
        },
        door, mid - 2.6, h.y0, mid + 2.6, h.y0 + 9.1);
    // Roof with tile rows.
    auto roof = [&](cairo_t* p) {
        cairo_move_to(p, h.x0 - 3, h.eave - 1);
        cairo_line_to(p, mid, h.peak);
        cairo_line_to(p, h.x1 + 3, h.eave - 1);
        cairo_curve_to(p, h.x1, h.eave + 0.5, h.x0, h.eave + 0.5, h.x0 - 3, h.eave - 1);
        cairo_close_path(p);
    };
    Shade r = Sh(pal::Roof, pal::RoofLight, pal::RoofDark, 1.0);
    r.lightAngle = 120;
    r.strokeAngle = 0;
    r.strokeLen = 3;
    r.strokes = 3;
    PaintShape(cr, rng, roof, r, h.x0 - 3, h.eave - 1, h.x1 + 3, h.peak);
    cairo_save(cr);
    roof(cr);
    cairo_clip(cr);
    // Rows are drawn at full width and the clip trims them to the gable. House1 gets five, from
    // 233.5 to 243.9, and house2 four.
    for (double y = h.eave + 1.5; y < h.peak; y += 2.6)
        InkSegment(cr, h.x0 - 4, y, h.x1 + 4, y, 0.35, 0.45);
    cairo_restore(cr);
    // Hides the straight foot of the walls and the door, so it has to follow both.
    Blades(cr, rng, h.x0 - 2, h.x1 + 2, h.y0 - 1, h.y0 + 0.5, 30, 2.6, pal::GrassDark, pal::Grass, 0.9);
    Grain(c, h.seed, 0.1);
}

} // namespace

// Each call adds its own pictures to the album, and the call order becomes the album's order.
// Ground, Hill, Tree, House and Lantern each seed their own random sequence, so changing one
// leaves the others' strokes alone.
void PaintLandscape(Album& album) {
    using namespace landscape;
    Sky(album);
    CloudBand(album, "textures/cloud3.png", 741);
    CloudBand(album, "textures/clouds.png", 742);
    Ground(album);
    Hill(album);
    Tree(album);
    // The braces fill HouseLook by position, so the order of its fields must not change without
    // changing both calls.
    House(album, "house1", 300, 231, {284, 312, 209, 232, 245, 286, 244, Hex(0xead7ad), 751});
    House(album, "house2", 320, 227, {313, 331, 210, 227, 238, 329, 237, Hex(0xe2cfa9), 752});
    // The number selects the file name, the seed and the glass colour.
    for (int n = 1; n <= 3; ++n)
        Lantern(album, n);
}

} // namespace gen::pictures
