// The rules every language's texts (texts/*.cpp) keep, checked by the generator (characters) and
// by the tests (fit and counts):
// - Texts use only the characters of their sheet's glyph order, in capitals: the font has no
//   lower case. A sheet draws at most 63 characters, the developer overlay's among them.
// - "^B" breaks a line; only the intro uses it, since a tooltip's box is one line high. Tooltips
//   and closing texts carry no colour codes: a colour code sets full opacity and the text would
//   show before its box fades in.
// - A tooltip's box grows by 10 units a character from its object's anchor and must end inside
//   the 500-unit view, so each hint has a longest length: sky, state, tap 47; pit 46; lantern1
//   45; tap_water 42; gearwheel 40; hill, lantern3 39; ground 37; lever 31; bottom 29; house1,
//   house2 24; piston_base, clouds 22; tree 13; lantern2 (at the right edge) 5. Closing texts may
//   have 45, 43, 41, 39, 37 characters (end1_1 .. end1_5) and 45, 43, 41, 39 (end2_1 .. end2_4).
// - The title stands at x 282 in letters 10 units apart: at most 21 characters. The intro is typed
//   from x 30 at 8 units a character: at most 58 a line, at most 6 lines.
// - Every object has as many hints as in English, so the game behaves the same in every language.
#include "tools/gen/languages/LanguageTexts.h"

#include <iterator>

namespace gen {
namespace {

// Where each closing text starts, in the order end1_1 .. end1_5, end2_1 .. end2_4.
struct Place {
    int X, Y; // world units
};
constexpr Place kEndingPlaces[] = {{40, 440}, {60, 400}, {80, 360}, {100, 320}, {120, 280},
                                   {40, 440}, {60, 400}, {80, 360}, {100, 320}};

} // namespace

std::string LatinOrder(const std::string& capitals, const std::string& punctuation) {
    return " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ" + capitals + punctuation + "@";
}

std::vector<EndingText> Endings(const std::vector<std::string>& texts) {
    std::vector<EndingText> out;
    for (std::size_t k = 0; k < texts.size() && k < std::size(kEndingPlaces); ++k)
        out.push_back({texts[k], kEndingPlaces[k].X, kEndingPlaces[k].Y});
    return out;
}

const std::vector<LanguageTexts>& AllLanguages() {
    static const std::vector<LanguageTexts> languages = {English(), Russian(), German(),  French(),
                                                         Spanish(), Italian(), Portuguese(), Ukrainian()};
    return languages;
}

} // namespace gen
