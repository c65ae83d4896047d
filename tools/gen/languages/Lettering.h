// Lettered pictures of a language: the 8 x 8 glyph sheet of the bitmap font and the title picture
// of the language menu, drawn with Cairo from an installed hand-drawn face.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gen {

// Unicode code points of the characters of a glyph order, in cell order.
using CodePoints = std::vector<std::uint32_t>;

// Code points of a UTF-8 string; a malformed byte stands for itself.
CodePoints DecodeUtf8(const std::string& utf8);

// The glyph sheet: cell k (row k / 8 from the top, column k % 8) shows character k, white with a
// soft dark edge so that the game's tint colours it. Letters come from the first of
// letterFamilies that is installed and has them all, digits and punctuation likewise from
// markFamilies (the letter families when empty). False when the PNG cannot be written.
bool WriteFontSheet(const std::string& path, const CodePoints& glyphs,
                    const std::vector<std::string>& letterFamilies,
                    const std::vector<std::string>& markFamilies);

// The language's own name in dark ink on transparent, 512 x 64 (8 : 1 like its menu quad).
bool WriteTitlePicture(const std::string& path, const std::string& utf8Name,
                       const std::vector<std::string>& families);

} // namespace gen
