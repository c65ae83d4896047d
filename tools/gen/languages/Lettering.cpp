#include "tools/gen/languages/Lettering.h"

#include <algorithm>
#include <cairo-ft.h>
#include <cairo.h>
#include <cctype>
#include <cstdio>
#include <fontconfig/fontconfig.h>

#include "tools/gen/languages/ComposedLetters.h"
#include "tools/gen/pictures/Paint.h"

namespace gen {
namespace {

constexpr int kSheetSize = 512;           // px, the whole glyph sheet
constexpr int kCell = kSheetSize / 8;     // px, one glyph cell: two pen advances square
constexpr double kMaxInkWidth = 24.0;     // px: wide letters are narrowed to about one advance
constexpr double kMaxInkHeight = 50.0;    // px: tall marks are shrunk to keep clear of the rows
constexpr double kCellMargin = 5.0;       // px of cell border no ink may reach (mipmaps blur)
constexpr double kSmallMarkGrowth = 1.35; // , . : " lettered larger to read at tooltip size
constexpr int kTitleWidth = 512;          // px, title picture; its menu quad is 128 x 16 units
constexpr int kTitleHeight = 64;
// px: the lettering's top and height in the title picture. The menu lights a title while the
// pointer is within 8 units of its centre, and the pointer reads the client a pixel at a time
// (2 units at the smallest Screen) over 500 units where the picture is drawn over 499: ink kept
// 13 px (3.25 units) inside the top edge is lit wherever the pointer touches it.
constexpr double kTitleInkTop = 13.0;
constexpr double kTitleInkHeight = 36.0;

bool SameFamily(FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        const std::string got = reinterpret_cast<const char*>(name);
        if (got.size() == family.size() &&
            std::equal(got.begin(), got.end(), family.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return true;
    }
    return false;
}

// The face of the family, installed and holding every wanted character or the parts to compose it
// from (those composed go to composed); null otherwise, with the reason on standard error, since
// lettering with whatever fontconfig offers instead would make the copyright file untrue.
cairo_font_face_t* OpenFace(const FontFace& want, const CodePoints& wanted, const std::string& picture,
                            CodePoints* composed) {
    FcInit();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(want.Family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!font || !SameFamily(font, want.Family)) {
        std::fprintf(
            stderr,
            "velmo-gen: %s is lettered with the font \"%s\", which is not installed (Debian package %s)\n",
            picture.c_str(), want.Family, want.Package);
        if (font) FcPatternDestroy(font);
        return nullptr;
    }
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) chars = nullptr;
    const auto has = [chars](std::uint32_t c) { return chars && FcCharSetHasChar(chars, c); };
    for (std::uint32_t c : wanted) {
        if (c == ' ' || has(c)) continue;
        const CodePoints parts = ComposedParts(c);
        if (!parts.empty() && std::all_of(parts.begin(), parts.end(), has)) {
            composed->push_back(c);
            continue;
        }
        std::fprintf(stderr, "velmo-gen: %s needs \"%s\" (U+%04X), which the font \"%s\" does not have\n",
                     picture.c_str(), EncodeUtf8(c).c_str(), unsigned(c), want.Family);
        FcPatternDestroy(font);
        return nullptr;
    }
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(font);
    FcPatternDestroy(font);
    return face;
}

void SetFace(cairo_t* cr, cairo_font_face_t* face) {
    cairo_set_font_face(cr, face);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Height of a capital at font size 1, from the reference letter of the script.
double CapHeightPerSize(cairo_t* cr, std::uint32_t reference) {
    cairo_set_font_size(cr, 100.0);
    cairo_text_extents_t e;
    cairo_text_extents(cr, EncodeUtf8(reference).c_str(), &e);
    return e.height > 0 ? e.height / 100.0 : 0.7;
}

// Latin letters with their accented forms (not the signs × and ÷ among them), and Cyrillic.
bool IsLetter(std::uint32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x17F && c != 0xD7 && c != 0xF7) ||
           c == 0x178 || (c >= 0x400 && c < 0x500);
}

bool IsSmallMark(std::uint32_t c) { return c == '.' || c == ',' || c == ':' || c == '"'; }

struct Face {
    cairo_font_face_t* Handle; // null when the face failed
    std::uint32_t Reference;   // capital whose height sets the size
    double Size;               // font size giving that capital the sheet's cap height
    CodePoints Composed;       // characters the face lacks, built from its glyphs
};

bool Contains(const CodePoints& list, std::uint32_t c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// Ink extents of one character with the current font, composed ones included.
cairo_text_extents_t InkOf(cairo_t* cr, std::uint32_t c, const CodePoints& composed) {
    if (Contains(composed, c)) return ComposedExtents(cr, c);
    cairo_text_extents_t e;
    cairo_text_extents(cr, EncodeUtf8(c).c_str(), &e);
    return e;
}

// Adds one character's outline with its pen at (x, 0).
void AddGlyph(cairo_t* cr, std::uint32_t c, const CodePoints& composed, double x) {
    if (Contains(composed, c)) {
        ComposedPath(cr, c, x);
        return;
    }
    cairo_move_to(cr, x, 0.0);
    cairo_text_path(cr, EncodeUtf8(c).c_str());
}

} // namespace

std::string EncodeUtf8(std::uint32_t c) {
    std::string s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

CodePoints DecodeUtf8(const std::string& utf8) {
    CodePoints out;
    const std::size_t n = utf8.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        if (i + extra >= n) extra = 0;
        std::uint32_t c = extra ? b & (0x3Fu >> extra) : b;
        for (int k = 1; k <= extra; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        out.push_back(c);
        i += 1 + extra;
    }
    return out;
}

bool WriteFontSheet(const std::string& path, const CodePoints& glyphs, const FontFace& letterFont,
                    const FontFace& markFont, double capHeight) {
    const std::size_t cells = std::min<std::size_t>(glyphs.size(), 64);
    CodePoints letters, marks;
    for (std::size_t k = 0; k < cells; ++k)
        (IsLetter(glyphs[k]) ? letters : marks).push_back(glyphs[k]);
    const bool cyrillic =
        std::any_of(letters.begin(), letters.end(), [](std::uint32_t c) { return c >= 0x400 && c < 0x500; });
    Face letterFace{nullptr, cyrillic ? 0x41Du : 'H', 0.0, {}};
    letterFace.Handle = OpenFace(letterFont, letters, path, &letterFace.Composed);
    // One face for both says why it failed once.
    const bool sameFace = std::string(letterFont.Family) == markFont.Family;
    Face markFace{nullptr, 'H', 0.0, {}};
    if (letterFace.Handle || !sameFace) markFace.Handle = OpenFace(markFont, marks, path, &markFace.Composed);
    if (!letterFace.Handle || !markFace.Handle) {
        for (Face* face : {&letterFace, &markFace})
            if (face->Handle) cairo_font_face_destroy(face->Handle);
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetSize, kSheetSize);
    cairo_t* cr = cairo_create(surface);
    for (Face* face : {&letterFace, &markFace}) {
        SetFace(cr, face->Handle);
        face->Size = capHeight / CapHeightPerSize(cr, face->Reference);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (std::size_t k = 0; k < cells; ++k) {
        const Face& face = IsLetter(glyphs[k]) ? letterFace : markFace;
        if (glyphs[k] == ' ') continue;
        SetFace(cr, face.Handle);
        cairo_set_font_size(cr, face.Size);
        const cairo_text_extents_t e = InkOf(cr, glyphs[k], face.Composed);
        if (e.width <= 0 || e.height <= 0) continue;
        const double cellX = double(k % 8) * kCell;
        const double cellY = double(k / 8) * kCell;
        // Small marks are lettered larger so that a comma still reads as one at tooltip size.
        const double grow = IsSmallMark(glyphs[k]) ? kSmallMarkGrowth : 1.0;
        const double sy = (e.height * grow > kMaxInkHeight ? kMaxInkHeight / e.height : grow);
        const double sx = std::min(sy, e.width * sy > kMaxInkWidth ? kMaxInkWidth / e.width : sy);
        // Capitals stand centred in the cell; marks keep their height over the baseline,
        // nudged back inside when a tall one would touch the border.
        double baseline = cellY + kCell / 2.0 + capHeight / 2.0;
        const double top = baseline + e.y_bearing * sy;
        const double bottom = top + e.height * sy;
        if (top < cellY + kCellMargin)
            baseline += cellY + kCellMargin - top;
        else if (bottom > cellY + kCell - kCellMargin)
            baseline -= bottom - (cellY + kCell - kCellMargin);
        cairo_save(cr);
        cairo_translate(cr, cellX + kCell / 2.0, baseline);
        cairo_scale(cr, sx, sy);
        AddGlyph(cr, glyphs[k], face.Composed, -(e.x_bearing + e.width / 2.0));
        cairo_restore(cr);
        // A soft dark rim in two passes, then the white letter, stroked to carry at the small
        // sizes the game prints at.
        cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 0.30);
        cairo_set_line_width(cr, 6.5);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 0.55);
        cairo_set_line_width(cr, 3.8);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 1.0);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    for (Face* face : {&letterFace, &markFace})
        cairo_font_face_destroy(face->Handle);
    cairo_destroy(cr);
    const bool ok = gen::pictures::WritePng(surface, path);
    cairo_surface_destroy(surface);
    return ok;
}

bool WriteTitlePicture(const std::string& path, const std::string& utf8Name, const FontFace& font) {
    const CodePoints name = DecodeUtf8(utf8Name);
    CodePoints composed;
    cairo_font_face_t* face = OpenFace(font, name, path, &composed);
    if (!face) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kTitleWidth, kTitleHeight);
    cairo_t* cr = cairo_create(surface);
    {
        SetFace(cr, face);
        constexpr double kSize = 40.0;
        cairo_set_font_size(cr, kSize);
        // Letters are set by their ink with an even gap: some faces space widely enough for
        // ideographs, which pulls a short word apart.
        std::vector<cairo_text_extents_t> ink(name.size());
        double width = 0.0, top = 0.0, bottom = 0.0;
        for (std::size_t i = 0; i < name.size(); ++i) {
            ink[i] = InkOf(cr, name[i], composed);
            width += (ink[i].width > 0 ? ink[i].width : kSize * 0.3) + (i ? kSize * 0.1 : 0.0);
            top = std::min(top, ink[i].y_bearing);
            bottom = std::max(bottom, ink[i].y_bearing + ink[i].height);
        }
        if (width > 0 && bottom > top) {
            const double scale = std::min(380.0 / width, kTitleInkHeight / (bottom - top));
            const double inkW = width * scale;
            const double left = (kTitleWidth - inkW) / 2.0;
            const double baseline = kTitleInkTop - top * scale;
            double pen = left;
            for (std::size_t i = 0; i < name.size(); ++i) {
                if (ink[i].width > 0) {
                    cairo_save(cr);
                    cairo_translate(cr, pen - ink[i].x_bearing * scale, baseline);
                    cairo_scale(cr, scale, scale);
                    AddGlyph(cr, name[i], composed, 0.0);
                    cairo_restore(cr);
                }
                pen += ((ink[i].width > 0 ? ink[i].width : kSize * 0.3) + kSize * 0.1) * scale;
            }
            cairo_set_source_rgba(cr, 0.16, 0.13, 0.12, 1.0);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
            // A quick, slightly wavy pen stroke under the word.
            const double y = baseline + bottom * scale + 5.0;
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_move_to(cr, left + 4.0, y + 1.5);
            cairo_curve_to(cr, left + inkW * 0.35, y - 2.5, left + inkW * 0.65, y + 2.5, left + inkW - 2.0,
                           y - 1.0);
            cairo_set_line_width(cr, 2.2);
            cairo_set_source_rgba(cr, 0.16, 0.13, 0.12, 0.85);
            cairo_stroke(cr);
        }
        cairo_font_face_destroy(face);
    }
    cairo_destroy(cr);
    const bool ok = gen::pictures::WritePng(surface, path);
    cairo_surface_destroy(surface);
    return ok;
}

} // namespace gen
