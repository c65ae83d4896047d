// Paints every picture the game loads, writes them below the runtime folder, and composes a
// preview of the playing field from them (beside the runtime folder, not part of the game).
#include "tools/gen/Gen.h"
#include "tools/gen/pictures/Album.h"

#include <algorithm>
#include <cmath>

namespace gen::pictures {

namespace {

// Smallest power of two that is at least v: 100 gives 128, 128 stays, and anything up to 1 gives
// 1. v must not exceed 2^30, or p would overflow.
int PowerOfTwo(int v) {
    int p = 1;
    while (p < v)
        p *= 2;
    return p;
}

// One object of the playing field as the preview places it.
struct Placed {
    // Must match the name given to Album::Add exactly; Preview skips an entry whose picture is not
    // found.
    const char* file;
    double x, y, w, h, angle; // centre, size (scene units), degrees counter-clockwise
};

// Slot order, resting positions, as the field looks when the game starts.
const Placed kField[] = {
    {"textures/bottom_back1.png", 150, 15, 128, 128, 0},
    {"textures/bottom_back2.png", 348, 31, 128, 256, 0},
    {"textures/bottom.png", 250, 52, 512, 256, 0},
    {"textures/tap.png", 75, 106, 128, 64, 0},
    {"textures/ground.png", 250, 180, 512, 128, 0},
    {"textures/pit_back.png", 101, 195, 64, 64, 0},
    {"textures/pit_strut.png", 101, 200, 16, 32, 0},
    {"textures/lamp.png", 101, 190, 32, 32, 0},
    {"textures/pit_gate.png", 101, 195, 64, 64, 0},
    {"textures/pit.png", 101, 195, 64, 64, 0},
    {"textures/hill.png", 177, 198, 128, 64, 0},
    {"textures/piston1.png", 385, 120, 64, 16, 0},
    {"textures/piston2.png", 385, 103, 64, 16, 0},
    {"textures/piston_base.png", 360, 110, 128, 64, 0},
    {"textures/bottom_piece1.png", 345, -5, 128, 256, 0},
    {"textures/tree.png", 366, 292, 128, 256, 0},
    {"textures/house2.png", 320, 227, 64, 64, 0},
    {"textures/house1.png", 300, 231, 64, 64, 0},
    {"textures/lever.png", 201, 190, 32, 128, 30},
    {"textures/lever_base.png", 201, 192, 32, 32, 0},
    {"textures/state.png", 3, 250, 16, 32, 0},
};

// The same field later in the story: machine running, pit open, lanterns in, gearwheel in place.
const Placed kPlay[] = {
    {"textures/bottom_back1.png", 150, 15, 128, 128, 0},
    {"textures/bottom_back2.png", 348, 31, 128, 256, 0},
    {"textures/gearwheel.png", 191, 47, 128, 128, 17},
    {"textures/bottom.png", 250, 52, 512, 256, 0},
    {"textures/tap.png", 75, 106, 128, 64, 0},
    {"textures/lantern1.png", 67, 247, 64, 64, 0},
    {"textures/ground.png", 250, 180, 512, 128, 0},
    {"textures/pit_back.png", 101, 195, 64, 64, 0},
    {"textures/pit_strut.png", 101, 212, 16, 32, 0},
    {"textures/lamp.png", 101, 223, 32, 32, -25},
    {"textures/pit_gate.png", 119, 195, 64, 64, 0},
    {"textures/pit.png", 101, 195, 64, 64, 0},
    {"textures/hill.png", 177, 198, 128, 64, 0},
    {"textures/piston1.png", 428, 120, 64, 16, 0},
    {"textures/piston2.png", 402, 103, 64, 16, 0},
    {"textures/piston_base.png", 360, 110, 128, 64, 0},
    {"textures/bottom_piece2.png", 345, -5, 128, 256, 0},
    {"textures/tree.png", 366, 292, 128, 256, 0},
    {"textures/house2.png", 320, 227, 64, 64, 0},
    {"textures/house1.png", 300, 231, 64, 64, 0},
    {"textures/lever.png", 201, 190, 32, 128, -30},
    {"textures/lever_base.png", 201, 192, 32, 32, 0},
    {"textures/lantern2.png", 429, 174, 64, 64, 0},
    {"textures/lantern3.png", 128, 124, 64, 64, 0},
    {"textures/state.png", 3, 300, 16, 32, 0},
};

// The view is 500 units square, so the previews come out at 1000 x 1000 pixels.
constexpr double kPx = 2.0; // preview pixels per scene unit

// Transforms apply to the image in reverse order of the calls: its centre goes to the origin, it
// is scaled to w x h scene units, turned, and then placed. The context has no scene matrix here,
// so y is flipped by hand: the ground at (250, 180) is centred on pixel (500, 640).
void Quad(cairo_t* cr, const Canvas& tex, double x, double y, double w, double h, double angle,
          double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x * kPx, (500 - y) * kPx);
    // Cairo's positive angles turn clockwise on a y-down surface, hence the minus sign for
    // counter-clockwise degrees.
    cairo_rotate(cr, -angle * M_PI / 180.0);
    cairo_scale(cr, w * kPx / tex.width, h * kPx / tex.height);
    cairo_translate(cr, -tex.width / 2.0, -tex.height / 2.0);
    cairo_set_source_surface(cr, tex.surface, 0, 0);
    // The filter belongs to the source pattern, so it can only be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// A few particles from each emitter's spawn rule, so the crown, the meadow and the chimneys can be
// judged together with the sprites.
void Particles(cairo_t* cr, const Album& album) {
    // A generator of its own with a fixed seed keeps the preview repeatable. A missing picture
    // also skips its draws, which moves the particles of the groups after it. The positions below
    // are literals tied to kPlay: moving the tree, the houses, the tap or a lantern there means
    // moving its particles here.
    Rng rng(4242);
    if (const Canvas* leaf = album.Find("textures/leaf1.png")) {
        for (int i = 0; i < 37; ++i) {
            const double s = rng.Sym(), s2 = rng.Sym(), s3 = rng.Sym();
            double dy = 40 * s, dx = 10 * s2;
            // Farther from the middle height the leaves draw in: the base offset is 20 at |dy| =
            // 15 and about 12 at 40. The threshold of 10 also keeps the division away from zero.
            if (std::fabs(dy) > 10) dx = 20 / std::sqrt(std::fabs(dy / 15)) + 10 * s2;
            if (rng.Uni() < 0.5) dx = -dx;
            const double sc = 24 * rng.Uni() + 16;
            const bool mirror = rng.Uni() < 0.5;
            cairo_save(cr);
            cairo_translate(cr, (366 + dx) * kPx, (500 - (302 + dy + 10 * s3)) * kPx);
            cairo_scale(cr, mirror ? -1 : 1, 1);
            // x = 0 and y = 500 make Quad's own translation zero, so the leaf is placed by the
            // outer translate alone and the mirroring turns it about its own centre.
            Quad(cr, *leaf, 0, 500, sc, sc, -120 + 10 * std::sin(i * 20.0), 1);
            cairo_restore(cr);
        }
    }
    if (const Canvas* flower = album.Find("textures/flower1.png")) {
        for (int i = 0; i < 30; ++i) {
            // The angles are evenly spaced, 12 degrees apart, while r keeps each flower in the
            // outer half of the ellipse. With r = 0 the first one sits at 250 + 102.5 before the
            // jitter.
            const double a = 2 * M_PI * i / 30, r = rng.Uni();
            const double x = 250 + 205 * std::cos(a) * (0.5 * r + 0.5) + 5 * rng.Sym();
            const double y = 183 + 50 * std::sin(a) * (0.5 * r + 0.5) + 5 * rng.Sym();
            const double sc = 8 * rng.Uni() + 30;
            Quad(cr, *flower, x, y, sc, sc, rng.Uni() < 0.5 ? 10 : -10, 1);
        }
    }
    if (const Canvas* smoke = album.Find("textures/rain2.png")) {
        for (int i = 0; i < 10; ++i) {
            // t stands for the age of a puff: at 0.5 it has risen 20 units, is 40 tall and has
            // half its starting opacity.
            const double t = i / 10.0;
            Quad(cr, *smoke, 286 + 3 * rng.Sym(), 244 + 8 + t * 40, 8, 10 + t * 60, 0, 0.81 * (1 - t));
            Quad(cr, *smoke, 329 + 3 * rng.Sym(), 237 + 8 + t * 40, 8, 10 + t * 60, 0, 0.81 * (1 - t));
        }
    }
    if (const Canvas* water = album.Find("textures/water1.png")) {
        // Streaks 34 tall step down by a third of their height, so away from the ends about three
        // overlap and the faint 0.25 builds up to a steady stream.
        for (int i = 0; i < 24; ++i)
            Quad(cr, *water, 47 + 8 * rng.Sym(), 81 - 34 * i / 3.0 - 16, 8, 34, 0, 0.25);
    }
    if (const Canvas* fire = album.Find("textures/star.png")) {
        const Canvas* halo = album.Find("textures/star_light.png");
        // Each point lies 2 to the right of and 20 above the centre of one lantern in kPlay.
        for (const Pt& p : std::vector<Pt>{{69, 267}, {431, 194}, {130, 144}}) {
            cairo_save(cr);
            // Additive blending makes overlapping flames brighten instead of covering each other.
            // Quad inherits the operator, and the restore below keeps it from reaching later
            // objects.
            cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
            if (halo) Quad(cr, *halo, p.x, p.y, 128, 128, 0, 0.3);
            for (int i = 0; i < 8; ++i)
                Quad(cr, *fire, p.x + 3 * rng.Sym(), p.y + 3 * rng.Sym(), 20, 20, 0, 0.3);
            cairo_restore(cr);
        }
    }
}

// Multiplies every colour by k over a background grey: the night look (Light 0.3).
void Tint(cairo_surface_t* scene, cairo_surface_t* out, double k, double background) {
    // Pending drawing must reach the pixels before they are read directly, and the mark_dirty at
    // the end tells cairo that they changed. `out` has to be at least as large as `scene`, whose
    // size drives both loops.
    cairo_surface_flush(scene);
    cairo_surface_flush(out);
    const int w = cairo_image_surface_get_width(scene), h = cairo_image_surface_get_height(scene);
    const int ss = cairo_image_surface_get_stride(scene), os = cairo_image_surface_get_stride(out);
    unsigned char* s = cairo_image_surface_get_data(scene);
    unsigned char* o = cairo_image_surface_get_data(out);
    for (int y = 0; y < h; ++y) {
        const uint32_t* sr = reinterpret_cast<const uint32_t*>(s + y * ss);
        uint32_t* orow = reinterpret_cast<uint32_t*>(o + y * os);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = sr[x];
            const double a = (p >> 24) / 255.0;
            uint32_t q = 0xff000000u;
            for (int c = 0; c < 3; ++c) {
                // The stored colour is already multiplied by alpha, so only the background needs
                // the (1 - a) weight, and k does not dim it. By day (k = 1, background 0.88) an
                // empty pixel becomes 224 in each channel and an opaque one keeps its colour.
                const double v = ((p >> (8 * c)) & 255) / 255.0 * k + background * (1 - a);
                q |= static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5) << (8 * c);
            }
            orow[x] = q;
        }
    }
    cairo_surface_mark_dirty(out);
}

// Objects are painted in array order, so later entries cover earlier ones. The result reports only
// whether the file was written; a missing picture does not make it false.
bool Preview(const Album& album, const Placed* objects, size_t count, bool particles, double night,
             const std::string& path) {
    const int size = static_cast<int>(500 * kPx);
    cairo_surface_t* scene = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(scene);
    for (size_t i = 0; i < count; ++i) {
        const Placed& p = objects[i];
        if (const Canvas* tex = album.Find(p.file)) Quad(cr, *tex, p.x, p.y, p.w, p.h, p.angle, 1);
        // The flower bed stands between the tree and the houses.
        if (particles && std::string(p.file) == "textures/tree.png") Particles(cr, album);
    }
    cairo_destroy(cr);
    // `night` is both switch and strength: 0 means full daylight, while a positive value is used
    // directly as the light factor.
    const double light = night > 0 ? night : 1.0;
    const double background = night > 0 ? 0.1 : 0.88;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    Tint(scene, out, light, background);
    // The overlay lies over everything, never dimmed.
    cr = cairo_create(out);
    // At 512 units around the centre the overlay runs 6 units past the view on each side.
    if (const Canvas* post = album.Find("textures/post.png")) Quad(cr, *post, 250, 250, 512, 512, 0, 0.5);
    cairo_destroy(cr);
    const bool ok = WritePng(out, path);
    cairo_surface_destroy(out);
    cairo_surface_destroy(scene);
    return ok;
}

// Every picture on one sheet, each scaled into a cell over a two-tone grey, to judge them at a glance.
bool Sheet(const Album& album, const std::string& path) {
    constexpr int cell = 128, cols = 10;
    const int count = static_cast<int>(album.All().size());
    // Rounds up, so 23 pictures take 3 rows.
    const int rows = (count + cols - 1) / cols;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * cell, rows * cell);
    cairo_t* cr = cairo_create(out);
    for (int i = 0; i < count; ++i) {
        const Canvas& c = *album.All()[i].canvas;
        const int x = (i % cols) * cell, y = (i / cols) * cell;
        // Adding the row number shifts the pattern by one cell per row. With an even number of
        // columns, i alone would give vertical stripes instead of a chequerboard.
        const double grey = ((i + i / cols) % 2) ? 0.45 : 0.7;
        cairo_set_source_rgb(cr, grey, grey, grey);
        cairo_rectangle(cr, x, y, cell, cell);
        cairo_fill(cr);
        // The smaller ratio keeps the proportions and leaves at least 4 pixels of margin: 256 x
        // 128 is drawn at 120 x 60. Small pictures are enlarged, a 16 x 16 one to 120 x 120.
        const double k =
            std::min(static_cast<double>(cell - 8) / c.width, static_cast<double>(cell - 8) / c.height);
        cairo_save(cr);
        cairo_translate(cr, x + (cell - c.width * k) / 2, y + (cell - c.height * k) / 2);
        cairo_scale(cr, k, k);
        cairo_set_source_surface(cr, c.surface, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    const bool ok = WritePng(out, path);
    cairo_surface_destroy(out);
    return ok;
}

} // namespace

Canvas& Album::Add(const std::string& file, int width, int height, double cx, double cy, double sw,
                   double sh) {
    // Textures get power-of-two sides (GL would rescale them otherwise); icons keep their size.
    const bool texture = file.rfind("textures/", 0) == 0;
    if (texture) {
        // Only the pixel size grows; the scene rectangle stays as asked, so the painter's
        // coordinates still hold. A side of 100 pixels for 50 units becomes 128 pixels for the
        // same 50.
        width = PowerOfTwo(width);
        height = PowerOfTwo(height);
    }
    // The canvas lives on the heap, so the returned reference stays valid when later additions
    // move the list's entries.
    pictures_.push_back({file, std::make_unique<Canvas>(width, height, cx, cy, sw, sh)});
    return *pictures_.back().canvas;
}

// Searches in order of addition, so the first of two equal names wins. Callers must check for
// null.
const Canvas* Album::Find(const std::string& file) const {
    for (const Picture& p : pictures_)
        if (p.file == file) return p.canvas.get();
    return nullptr;
}

} // namespace gen::pictures

// All painting comes first, since the files, the icon and the previews are all made from the
// canvases in memory; nothing is read back from disk.
bool gen::GeneratePictures(const std::string& root) {
    using namespace gen::pictures;
    Album album;
    PaintMachine(album);
    PaintLandscape(album);
    PaintSprites(album);
    bool ok = MakeDirs(root + "/textures") && MakeDirs(root + "/icons");
    // The write stands before `&& ok` so that it runs even after a failure: one bad file does not
    // stop the others, yet the final result is still false. The steps below follow the same
    // pattern.
    for (const Picture& p : album.All())
        ok = WritePng(p.canvas->surface, root + "/" + p.file) && ok;
    std::vector<cairo_surface_t*> icons;
    for (const char* file : {"icons/velmo48.png", "icons/velmo32.png", "icons/velmo16.png"}) {
        const Canvas* c = album.Find(file);
        // A picture that is not found still takes its slot, as a null pointer.
        icons.push_back(c ? c->surface : nullptr);
    }
    ok = WriteIco(icons, root + "/icons/velmo.ico") && ok;
    const std::string build = root + "/..";
    // The counts are taken here, where the arrays are still arrays; inside Preview they are plain
    // pointers and sizeof would not give their length.
    const size_t n = sizeof(kField) / sizeof(kField[0]), m = sizeof(kPlay) / sizeof(kPlay[0]);
    ok = Preview(album, kField, n, false, 0, build + "/content-preview.png") && ok;
    ok = Preview(album, kField, n, false, 0.3, build + "/content-preview-night.png") && ok;
    ok = Preview(album, kPlay, m, true, 0, build + "/content-preview-play.png") && ok;
    ok = Preview(album, kPlay, m, true, 0.3, build + "/content-preview-play-night.png") && ok;
    ok = Sheet(album, build + "/content-sheet.png") && ok;
    return ok;
}
