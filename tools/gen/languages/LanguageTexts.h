// Everything a language folder holds, written as UTF-8 in one source file per language (texts/)
// and turned into the language's single-byte code page when the files are written.
#pragma once

#include <string>
#include <vector>

#include "tools/gen/languages/CodePages.h"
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
    std::string Code;                            // folder name under local/
    std::string MenuName;                        // lettered on title.png for the language menu
    FontFace Letters;                            // letters of the sheet and title.png
    FontFace Marks;                              // digits and punctuation of the sheet
    double CapHeight = 34.0;                     // px: a capital's height in its 64-px glyph cell
    CodePage Page = CodePage::Windows1252;       // the encoding of the language's files
    std::string GlyphOrder;                      // font.txt: the characters of the sheet in cell order
    std::string OverlayLabels;                   // words of the developer overlay this sheet must also hold
    std::string Title;                           // main.ini [main] title
    std::string Intro;                           // main.ini [main] intro
    std::vector<EndingText> Endings;             // end1_1 .. end1_5, end2_1 .. end2_4
    std::vector<HintSection> GameHints;          // game.ini
};

// The faces the sheets are lettered from.
constexpr FontFace kHumorSans = {"Humor Sans", "fonts-humor-sans"};
constexpr FontFace kSetoFont = {"SetoFont", "fonts-seto"};

// The glyph order of a Latin sheet: the space, the digits, A to Z, then the language's own
// capitals and punctuation, then "@", which stands in for any missing character.
std::string LatinOrder(const std::string& capitals, const std::string& punctuation);
// The closing texts, end1_1 .. end1_5 then end2_1 .. end2_4, at the closing screen's places,
// which are the same in every language.
std::vector<EndingText> Endings(const std::vector<std::string>& texts);

// One function a language, each in its own file under texts/.
LanguageTexts English();
LanguageTexts Russian();
LanguageTexts German();
LanguageTexts French();
LanguageTexts Spanish();
LanguageTexts Italian();
LanguageTexts Portuguese();
LanguageTexts Ukrainian();

// The languages in the order of the language menu.
const std::vector<LanguageTexts>& AllLanguages();

} // namespace gen
