// Lettered pictures of a language: the 8 x 8 glyph sheet of the bitmap font and the title picture
// of the language menu, drawn with Cairo from an installed hand-drawn face.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gen {

// Unicode code points of the characters of a glyph order, in cell order.
using CodePoints = std::vector<std::uint32_t>;

// An installed face that lettering is drawn from. There is no stand-in: the package's copyright
// file names the face each picture comes from, so a face that is missing or lacks a character
// fails the picture, with the reason on standard error.
struct FontFace {
    const char* Family;  // fontconfig family name
    const char* Package; // the Debian package that installs it
};

// Code points of a UTF-8 string; a malformed byte stands for itself.
CodePoints DecodeUtf8(const std::string& utf8);
// The UTF-8 form of one code point.
std::string EncodeUtf8(std::uint32_t c);

// The glyph sheet: cell k (row k / 8 from the top, column k % 8) shows character k, white with a
// soft dark edge so that the game's tint colours it. Letters come from the letters face, digits
// and punctuation from the marks face, both sized so that a capital stands capHeight pixels tall
// in its 64-pixel cell. False when a face fails or the PNG cannot be written.
bool WriteFontSheet(const std::string& path, const CodePoints& glyphs, const FontFace& letters,
                    const FontFace& marks, double capHeight);

// The language's own name in dark ink on transparent, 512 x 64 (8 : 1 like its menu quad).
bool WriteTitlePicture(const std::string& path, const std::string& utf8Name, const FontFace& face);

} // namespace gen
