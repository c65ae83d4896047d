// The words of the game. Texts use only the characters of their font's glyph order; "^B" breaks
// a line (only the intro uses it: a tooltip's box is one line high). Tooltips and closing texts
// carry no colour codes, because a colour code sets full opacity and the text would then show
// before its box fades in. A box grows by 10 units for every character of the text, so each hint
// is kept short enough for its box to end inside the view (the tree's anchor at x 362 allows 13
// characters, the right lantern's at x 435 only 5).
#include "tools/gen/languages/LanguageTexts.h"

#include <iterator>

namespace gen {
namespace {

// The default order of the bitmap font plus "@", which stands in for any missing character.
const char* const kLatinOrder = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.,:+-=()[]{}|\"!?#/\\%^*`@";

// Only what the Russian texts and the overlay's labels use, so that it fits the sheet: the
// digits, the capitals of the texts (Ъ and Э are not among them), the overlay's lower-case
// letters, the texts' punctuation and "@". The generator fails when a text needs more.
const char* const kCyrillicOrder = " 0123456789"
                                   "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЫЬЮЯ"
                                   "авеипрстфцч"
                                   ".,-!?@";

constexpr FontFace kHumorSans = {"Humor Sans", "fonts-humor-sans"};
constexpr FontFace kSetoFont = {"SetoFont", "fonts-seto"};

// Where each closing text starts, in the order end1_1 .. end1_5, end2_1 .. end2_4: the places
// are the closing screen's, the same in every language.
struct Place {
    int X, Y; // world units
};
constexpr Place kEndingPlaces[] = {{40, 440}, {60, 400}, {80, 360}, {100, 320}, {120, 280},
                                   {40, 440}, {60, 400}, {80, 360}, {100, 320}};

std::vector<EndingText> Endings(const std::vector<std::string>& texts) {
    std::vector<EndingText> out;
    for (std::size_t k = 0; k < texts.size() && k < std::size(kEndingPlaces); ++k)
        out.push_back({texts[k], kEndingPlaces[k].X, kEndingPlaces[k].Y});
    return out;
}

LanguageTexts English() {
    LanguageTexts t;
    t.Code = "en";
    t.MenuName = "English";
    t.Letters = kHumorSans;
    t.Marks = kHumorSans;
    t.GlyphOrder = kLatinOrder;
    t.Title = "VELMO";
    t.Intro = "A SMALL VALLEY, AN OLD MACHINE, A SKY THAT WAITS.^B"
              "EVERYTHING HERE ANSWERS A CLICK.^B"
              "SOME THINGS HELP, SOME THINGS HARM.^B"
              "LOOK, LISTEN AND CHOOSE WELL.";
    t.Endings = Endings({
        "THE STORM HAS PASSED.",
        "THE FLOWERS ARE IN BLOOM.",
        "THE LANTERNS BURN ALL NIGHT.",
        "SMOKE RISES FROM THE CHIMNEYS.",
        "THE VALLEY IS AT PEACE.",
        "THE STORM NEVER ENDED.",
        "THE MACHINE FELL APART.",
        "THE LIGHTS WENT OUT ONE BY ONE.",
        "THE VALLEY IS LOST.",
    });
    t.GameHints = {
        {"sky", {"THE SKY IS CLEAR. TOO CLEAR?", "THE WIND IS UP. CLOUDS GATHER."}},
        {"clouds", {"HEAVY WITH RAIN?"}},
        {"bottom", {"IT HOLDS. FOR NOW."}},
        {"bottom_back1", {"IT HOLDS. FOR NOW."}},
        {"bottom_back2", {"IT HOLDS. FOR NOW."}},
        {"piston_base", {"THE ENGINE SLEEPS.", "IT SHAKES IT ALL!"}},
        {"lantern1", {"CATCH ME!", "BURNING BRIGHT."}},
        {"lantern2", {"BOO!", "WARM"}},
        {"lantern3", {"HERE I AM!", "A SMALL FLAME."}},
        {"ground", {"THIRSTY EARTH WAITS FOR RAIN."}},
        {"hill", {"A LITTLE HILL. NICE VIEW."}},
        {"tap", {"THE TAP IS SHUT TIGHT.", "WATER RUNS UNDER THE MACHINE."}},
        {"tap_water", {"IT SOAKS INTO THE BOTTOM."}},
        {"tree", {"AN OLD TREE.", "ALL BARE NOW."}},
        {"house1", {"AN EMPTY HEARTH.", "SMOKE AND STARS."}},
        {"house2", {"A QUIET HOUSE.", "SOMEONE IS HOME."}},
        {"pit", {"A HATCH. WHAT IS BELOW?", "SOMETHING ROSE FROM BELOW."}},
        {"lever", {"A LEVER. WHAT DOES IT DO?", "CLICK. SOMETHING IS ON."}},
        {"gearwheel", {"A SPARE GEAR.", "IT TURNS AND TURNS...", "RESTING AT LAST."}},
        {"state", {"THE MOOD OF THE WORLD."}},
    };
    return t;
}

LanguageTexts Russian() {
    LanguageTexts t;
    t.Code = "ru";
    t.MenuName = "Русский";
    // Seto's Cyrillic capitals read well and look penned; its digits and marks are narrow
    // Japanese half-width forms, so those come from the English face.
    t.Letters = kSetoFont;
    t.Marks = kHumorSans;
    // Printed text wobbles each letter up or down by a tenth of an advance. Seto's capitals are
    // round and their lower-case forms nearly as tall, so at the English height a lowered В
    // already reads as "в"; lettered taller, a word like the title keeps reading as capitals.
    t.CapHeight = 40.0;
    t.Cyrillic = true;
    t.GlyphOrder = kCyrillicOrder;
    // The developer overlay labels its figures with these words in every language
    // (game/GameDraw.cpp); only a Cyrillic sheet can hold them.
    t.OverlayLabels = "фпс частиц ветер";
    t.Title = "ВЕЛЬМО";
    t.Intro = "МАЛЕНЬКАЯ ДОЛИНА, СТАРАЯ МАШИНА, НЕБО, КОТОРОЕ ЖДЁТ.^B"
              "ЗДЕСЬ ВСЁ ОТВЕЧАЕТ НА ЩЕЛЧОК.^B"
              "ОДНО ПОМОГАЕТ, ДРУГОЕ ВРЕДИТ.^B"
              "СМОТРИ, СЛУШАЙ И ВЫБИРАЙ С УМОМ.";
    t.Endings = Endings({
        "БУРЯ ПРОШЛА.",
        "ЦВЕТЫ РАСПУСТИЛИСЬ.",
        "ФОНАРИ ГОРЯТ ВСЮ НОЧЬ.",
        "ИЗ ТРУБ ИДЁТ ДЫМ.",
        "В ДОЛИНЕ ЦАРИТ ПОКОЙ.",
        "БУРЯ ТАК И НЕ УТИХЛА.",
        "МАШИНА РАЗВАЛИЛАСЬ.",
        "ОГНИ ГАСЛИ ОДИН ЗА ДРУГИМ.",
        "ДОЛИНА ПОТЕРЯНА.",
    });
    t.GameHints = {
        {"sky", {"НЕБО ЧИСТОЕ. СЛИШКОМ ЧИСТОЕ?", "ПОДНЯЛСЯ ВЕТЕР. СОБИРАЮТСЯ ТУЧИ."}},
        {"clouds", {"ПОЛНЫ ДОЖДЯ?"}},
        {"bottom", {"ДЕРЖИТСЯ. ПОКА."}},
        {"bottom_back1", {"ДЕРЖИТСЯ. ПОКА."}},
        {"bottom_back2", {"ДЕРЖИТСЯ. ПОКА."}},
        {"piston_base", {"МОТОР СПИТ.", "ТУК-ТУК-ТУК!"}},
        {"lantern1", {"ПОЙМАЙ МЕНЯ!", "ГОРИТ ЯРКО."}},
        {"lantern2", {"БУ!", "ТЕПЛО"}},
        {"lantern3", {"А ВОТ И Я!", "МАЛЕНЬКИЙ ОГОНЁК."}},
        {"ground", {"СУХАЯ ЗЕМЛЯ ЖДЁТ ДОЖДЯ."}},
        {"hill", {"МАЛЕНЬКИЙ ХОЛМ. КРАСИВЫЙ ВИД."}},
        {"tap", {"КРАН ЗАКРЫТ НАКРЕПКО.", "ВОДА ТЕЧЁТ ПОД МАШИНУ."}},
        {"tap_water", {"ВОДА УХОДИТ В ОСНОВАНИЕ."}},
        {"tree", {"СТАРОЕ ДЕРЕВО", "ГОЛЫЕ ВЕТКИ."}},
        {"house1", {"ХОЛОДНЫЙ ОЧАГ.", "ДЫМ И ЗВЁЗДЫ."}},
        {"house2", {"ТИХИЙ ДОМИК.", "КТО-ТО ДОМА."}},
        {"pit", {"ЛЮК. ЧТО ТАМ ВНИЗУ?", "ИЗ ГЛУБИНЫ ЧТО-ТО ПОДНЯЛОСЬ."}},
        {"lever", {"РЫЧАГ. ЧТО ОН ДЕЛАЕТ?", "ЩЁЛК! ЧТО-ТО ВКЛЮЧИЛОСЬ."}},
        {"gearwheel", {"ЛИШНЯЯ ШЕСТЕРЁНКА.", "КРУТИТСЯ И КРУТИТСЯ...", "НАКОНЕЦ-ТО ОТДЫХАЕТ."}},
        {"state", {"НАСТРОЕНИЕ МИРА."}},
    };
    return t;
}

} // namespace

const std::vector<LanguageTexts>& AllLanguages() {
    static const std::vector<LanguageTexts> languages = {English(), Russian()};
    return languages;
}

} // namespace gen
