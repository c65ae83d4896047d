// The painter's toolbox shared by every picture of the generator: a seeded random source, value
// noise, canvases addressed in scene units, painted fills with an ink outline, paper grain and the
// straight-alpha PNG writer. Everything here is deterministic: the same seeds give the same bytes.
#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gen::pictures {

// xorshift-style generator; only fixed seeds are ever passed in.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
        for (int i = 0; i < 4; ++i)
            Next();
    }
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double Uni() { return (Next() >> 8) * (1.0 / 16777216.0); }      // [0, 1)
    double Range(double a, double b) { return a + (b - a) * Uni(); } // [a, b)
    double Sym() { return Uni() * 2.0 - 1.0; }                       // [-1, 1)

private:
    uint32_t state_;
};

// Smooth value noise in [0, 1] on a unit lattice, and a few octaves of it.
double Noise(double x, double y, uint32_t seed);
double Fbm(double x, double y, uint32_t seed, int octaves);
// The bell curve exp(-x² / 2σ²): 1 at x = 0.
double Gauss(double x, double sigma);

struct Col {
    double r, g, b;
};
Col Hex(uint32_t rgb);
Col Mix(Col a, Col b, double t);
Col Scale(Col c, double k);

// An image surface with a transform that lets painters work in scene units with y up: the
// rectangle centred on (cx, cy) of size sw x sh fills the whole picture, top row = top edge.
struct Canvas {
    Canvas(int width, int height, double cx, double cy, double sw, double sh);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_surface_t* surface;
    cairo_t* cr;
    int width, height;     // pixels
    double cx, cy, sw, sh; // the scene rectangle it covers
};

using PathFn = std::function<void(cairo_t*)>;

// How a shape is painted: a gradient from light (toward `lightAngle`, degrees, 90 = up) to dark,
// a soft highlight, brush strokes along `strokeAngle`, and an ink outline `ink` units wide.
struct Shade {
    Col base, light, dark;
    double lightAngle = 120.0;
    double strokes = 1.0;     // brush marks per square unit x 0.01
    double strokeLen = 6.0;   // units
    double strokeAngle = 0.0; // degrees; marks wander +-25 around it
    double ink = 1.0;         // outline width, units; 0 for none
    double inkAlpha = 0.75;
    double alpha = 1.0;
};

Shade Sh(Col base, Col light, Col dark, double ink = 0.9);
// An ellipse path (a sub-path, so it can be combined with others).
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry);
// A soft patch of colour c fading out to its rim: cast shadows, hollows, glows.
void SoftPatch(cairo_t* cr, double x, double y, double rx, double ry, Col c, double alpha);
void SetCol(cairo_t* cr, Col c, double a = 1.0);
// Fills the shape built by `path` with the shade inside the box (x0,y0)-(x1,y1), then inks it.
void PaintShape(cairo_t* cr, Rng& rng, const PathFn& path, const Shade& s, double x0, double y0, double x1,
                double y1);
// Ink along an open or closed path already built by `path`.
void InkLine(cairo_t* cr, const PathFn& path, double width, double alpha = 0.8);
// Ink along the straight line from (x0, y0) to (x1, y1).
void InkSegment(cairo_t* cr, double x0, double y0, double x1, double y1, double width, double alpha);
// Brush marks clipped to the current clip: n short strokes of colour c.
void BrushMarks(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, int n, double len,
                double angle, double width, Col c, double alpha);

// Smooth curves through points (Catmull-Rom as Bezier pieces).
struct Pt {
    double x, y;
};
void SmoothClosed(cairo_t* cr, const std::vector<Pt>& p);
void SmoothOpen(cairo_t* cr, const std::vector<Pt>& p);
// A hand-drawn ellipse: n points whose radii wander by `wobble` (share of the radius).
std::vector<Pt> Blob(Rng& rng, double cx, double cy, double rx, double ry, double wobble, int n = 18);
void RoundRect(cairo_t* cr, double x0, double y0, double x1, double y1, double r);
// PaintShape for a rounded rectangle, whose box is the rectangle itself.
void PaintRoundRect(cairo_t* cr, Rng& rng, const Shade& s, double x0, double y0, double x1, double y1,
                    double r);

// A linear gradient from RGBA `a` at (x0, y0) to `b` at (x1, y1): fills the current path, or paints
// the whole clip when `fill` is false.
void LinearWash(cairo_t* cr, double x0, double y0, double x1, double y1, const std::array<double, 4>& a,
                const std::array<double, 4>& b, bool fill);
// Fades what is painted to nothing below yClear, fully kept above ySolid (scene units).
void FadeBelow(cairo_t* cr, double yClear, double ySolid);
// Per-pixel painting in texture space: u, v in [0, 1], v = 0 at the top row. The function returns
// straight RGBA in [0, 1]; the result is composited over what is already there.
void PixelPaint(Canvas& c, const std::function<void(double u, double v, double* rgba)>& fn);
// Paper grain: every painted pixel's colour is nudged by fine noise and soft blotches.
void Grain(Canvas& c, uint32_t seed, double amount);
// A little bleed: mixes each pixel with its 3x3 neighbourhood, which softens every edge.
void Soften(Canvas& c, double amount);

// The surface's pixels as 8-bit straight-alpha RGBA rows, top row first.
std::vector<unsigned char> StraightRgba(cairo_surface_t* surface, int* width, int* height);
// Writes the canvas as 8-bit straight-alpha RGBA (colour type 6). False when it cannot.
bool WritePng(cairo_surface_t* surface, const std::string& path);
// Writes a Windows icon file holding each surface (square, at most 256 pixels) as a 32-bit image.
bool WriteIco(const std::vector<cairo_surface_t*>& sizes, const std::string& path);
bool MakeDirs(const std::string& path);

} // namespace gen::pictures
