// The bitmap font: an 8 × 8 sheet of glyph cells per language and a one-line glyph order file.
// Text is single bytes; "^" followed by a digit picks a colour, "^B" breaks the line.
#pragma once

#include <cstdint>
#include <string>

class TFont {
public:
    uint32_t ListBase = 0; // first of 64 display lists, one per glyph cell position
    uint32_t Texture = 0;  // the font picture; 0 when missing
    float Advance = 1.0f;  // pen advance per character, glyph units

    TFont(); // Create: reads the current Language's font picture and order file
    virtual ~TFont() = default;
    void Print(const std::string& text, float size, float x, float y);
};

// The order before any font file is read: space, digits, capitals and 23 signs; lower case is not
// in it.
constexpr const char* kDefaultGlyphOrder = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.,:+-=()[]{}|\"!?#/\\%^*`";
constexpr size_t kMaxGlyphOrder = 64; // characters of font.txt's first line that count
// The first line of an order file, cut to kMaxGlyphOrder characters, into order; false, and order
// untouched, when there is no such file. Needs no GL.
bool ReadGlyphOrder(const std::string& path, std::string* order);
// Characters of the font in cell order; replaced by the first line of font.txt in TFont().
extern std::string GlyphOrder;
// The current Language's font picture, as TFont() loads it.
std::string FontPicture();
// The one font; created by GameStart once the language is chosen, kept until exit.
extern TFont* Font;
