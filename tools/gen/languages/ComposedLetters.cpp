#include "tools/gen/languages/ComposedLetters.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace gen {
namespace {

enum class Mark { Acute, Grave, Circumflex, Diaeresis, Tilde, Cedilla, Ligature, Inverted };

struct Composition {
    std::uint32_t Char; // what is drawn
    std::uint32_t Base; // the letter or mark it is built on
    Mark With;
};

// The capitals of the Latin languages' code page and the two inverted Spanish marks. Each lower-
// case letter is composed like its capital (the title pictures letter names in lower case).
constexpr Composition kCompositions[] = {
    {0xC0, 'A', Mark::Grave},     {0xC1, 'A', Mark::Acute},     {0xC2, 'A', Mark::Circumflex},
    {0xC3, 'A', Mark::Tilde},     {0xC4, 'A', Mark::Diaeresis}, {0xC7, 'C', Mark::Cedilla},
    {0xC8, 'E', Mark::Grave},     {0xC9, 'E', Mark::Acute},     {0xCA, 'E', Mark::Circumflex},
    {0xCB, 'E', Mark::Diaeresis}, {0xCC, 'I', Mark::Grave},     {0xCD, 'I', Mark::Acute},
    {0xCE, 'I', Mark::Circumflex}, {0xCF, 'I', Mark::Diaeresis}, {0xD1, 'N', Mark::Tilde},
    {0xD2, 'O', Mark::Grave},     {0xD3, 'O', Mark::Acute},     {0xD4, 'O', Mark::Circumflex},
    {0xD5, 'O', Mark::Tilde},     {0xD6, 'O', Mark::Diaeresis}, {0xD9, 'U', Mark::Grave},
    {0xDA, 'U', Mark::Acute},     {0xDB, 'U', Mark::Circumflex}, {0xDC, 'U', Mark::Diaeresis},
    {0xDD, 'Y', Mark::Acute},     {0x152, 'O', Mark::Ligature}, {0x178, 'Y', Mark::Diaeresis},
    {0xA1, '!', Mark::Inverted},  {0xBF, '?', Mark::Inverted},
};

// The glyph of the face each mark is drawn from; the acute is the grave accent mirrored, the
// diaeresis two full stops, the second letter of the ligature an E.
std::uint32_t MarkGlyph(Mark m) {
    switch (m) {
    case Mark::Acute:
    case Mark::Grave: return '`';
    case Mark::Circumflex: return '^';
    case Mark::Diaeresis: return '.';
    case Mark::Tilde: return '~';
    case Mark::Cedilla: return ',';
    case Mark::Ligature: return 'E';
    case Mark::Inverted: return 0;
    }
    return 0;
}

bool Find(std::uint32_t c, Composition* found) {
    // Latin-1 lower case lies 0x20 above its capital; œ is U+0153 beside Œ.
    const bool lower = (c >= 0xE0 && c <= 0xFD && c != 0xF7) || c == 0x153;
    const std::uint32_t capital = lower ? (c == 0x153 ? 0x152 : c - 0x20) : c;
    for (const Composition& k : kCompositions) {
        if (k.Char != capital) continue;
        *found = k;
        if (lower) found->Base = k.Base + 0x20;
        return true;
    }
    return false;
}

cairo_text_extents_t Extents(cairo_t* cr, std::uint32_t c) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, EncodeUtf8(c).c_str(), &e);
    return e;
}

// Adds a mark scaled by k (mirrored when asked) with the middle of its ink at x and its ink's
// bottom (or, below the letter, its top) at y.
void PlaceMark(cairo_t* cr, std::uint32_t glyph, double k, double x, double y, bool below, bool mirror) {
    const cairo_text_extents_t m = Extents(cr, glyph);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, mirror ? -k : k, k);
    cairo_move_to(cr, -(m.x_bearing + m.width / 2.0), below ? -m.y_bearing : -(m.y_bearing + m.height));
    cairo_text_path(cr, EncodeUtf8(glyph).c_str());
    cairo_restore(cr);
}

} // namespace

CodePoints ComposedParts(std::uint32_t c) {
    Composition k{};
    if (!Find(c, &k)) return {};
    if (k.With == Mark::Inverted) return {k.Base};
    return {k.Base, MarkGlyph(k.With)};
}

cairo_text_extents_t ComposedExtents(cairo_t* cr, std::uint32_t c) {
    cairo_save(cr);
    cairo_new_path(cr);
    ComposedPath(cr, c, 0.0);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    cairo_new_path(cr);
    cairo_restore(cr);
    Composition k{};
    const cairo_text_extents_t base = Find(c, &k) ? Extents(cr, k.Base) : cairo_text_extents_t{};
    cairo_text_extents_t e = base;
    e.x_bearing = x1;
    e.y_bearing = y1;
    e.width = x2 - x1;
    e.height = y2 - y1;
    return e;
}

void ComposedPath(cairo_t* cr, std::uint32_t c, double x) {
    Composition k{};
    if (!Find(c, &k)) return;
    const std::string base = EncodeUtf8(k.Base);
    const cairo_text_extents_t b = Extents(cr, k.Base);
    const double h = b.height; // the base letter's ink height sets the marks' sizes
    const double middle = x + b.x_bearing + b.width / 2.0;
    const double top = b.y_bearing;
    const double gap = 0.06 * h;
    if (k.With == Mark::Inverted) {
        // Turned about the middle of its ink, as "¿" and "¡" are "?" and "!" upside down.
        const double cy = b.y_bearing + b.height / 2.0;
        cairo_save(cr);
        cairo_translate(cr, middle, cy);
        cairo_rotate(cr, M_PI);
        cairo_translate(cr, -middle, -cy);
        cairo_move_to(cr, x, 0.0);
        cairo_text_path(cr, base.c_str());
        cairo_restore(cr);
        return;
    }
    cairo_move_to(cr, x, 0.0);
    cairo_text_path(cr, base.c_str());
    const std::uint32_t glyph = MarkGlyph(k.With);
    const cairo_text_extents_t m = Extents(cr, glyph);
    if (m.width <= 0 || m.height <= 0) return;
    // Each mark fits the band above the letter that a capital leaves in its glyph cell.
    const double accent = 0.22 * h;
    switch (k.With) {
    case Mark::Grave:
    case Mark::Acute:
        PlaceMark(cr, glyph, accent / m.height, middle, top - gap, false, k.With == Mark::Acute);
        break;
    case Mark::Circumflex:
    case Mark::Tilde: {
        // As wide as about two thirds of the letter (half a capital's height over a narrow I),
        // no taller than an accent.
        const double width = std::max(0.65 * b.width, 0.5 * h);
        const double scale = std::min(width / m.width, accent / m.height);
        PlaceMark(cr, glyph, scale, middle, top - gap, false, false);
        break;
    }
    case Mark::Diaeresis: {
        const double scale = 0.16 * h / m.height;
        const double apart = std::max(0.22 * b.width, 0.12 * h);
        PlaceMark(cr, glyph, scale, middle - apart, top - gap, false, false);
        PlaceMark(cr, glyph, scale, middle + apart, top - gap, false, false);
        break;
    }
    case Mark::Cedilla:
        // Hangs from the foot of the letter.
        PlaceMark(cr, glyph, 0.28 * h / m.height, middle, b.y_bearing + b.height - 0.03 * h, true, false);
        break;
    case Mark::Ligature:
        // The E drawn into the O's right side.
        cairo_move_to(cr, x + b.x_bearing + 0.55 * b.width, 0.0);
        cairo_text_path(cr, EncodeUtf8(glyph).c_str());
        break;
    case Mark::Inverted: break;
    }
}

} // namespace gen
