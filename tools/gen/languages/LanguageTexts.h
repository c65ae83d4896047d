// Everything a language folder holds, written as UTF-8 here and turned into the language's
// single-byte encoding when the files are written.
#pragma once

#include <string>
#include <vector>

#include "tools/gen/languages/Lettering.h"

namespace gen {

struct EndingText {
    std::string Text; // closing text, drawn as a tooltip
    int X = 0;        // world units: where its first character is centred
    int Y = 0;
};

struct HintSection {
    std::string Object;             // object name, the section of game.ini
    std::vector<std::string> Hints; // hint for state 1, 2, ... in order
};

struct LanguageTexts {
    std::string Code;                   // folder name under local/
    std::string MenuName;               // lettered on title.png for the language menu
    FontFace Letters;                   // letters of the sheet and title.png
    FontFace Marks;                     // digits and punctuation of the sheet
    double CapHeight = 34.0;            // px: a capital's height in its 64-px glyph cell
    bool Cyrillic = false;              // files in code page 1251 instead of ASCII
    std::string GlyphOrder;             // font.txt: the characters of the sheet in cell order
    std::string OverlayLabels;          // words of the developer overlay this sheet must also hold
    std::string Title;                  // main.ini [main] title
    std::string Intro;                  // main.ini [main] intro
    std::vector<EndingText> Endings;    // end1_1 .. end1_5, end2_1 .. end2_4
    std::vector<HintSection> GameHints; // game.ini
};

// The languages in the order of the language menu.
const std::vector<LanguageTexts>& AllLanguages();

} // namespace gen
