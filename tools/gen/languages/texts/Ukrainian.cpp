// The Ukrainian texts. The rules they keep (lengths, characters, counts) are listed at the top
// of ../LanguageTexts.cpp. The apostrophe is the plain one, which code page 1251 holds.
#include "tools/gen/languages/LanguageTexts.h"

namespace gen {

LanguageTexts Ukrainian() {
    LanguageTexts t;
    t.Code = "uk";
    t.MenuName = "Українська";
    // Lettered as the Russian sheet is, for the same reasons (texts/Russian.cpp).
    t.Letters = kSetoFont;
    t.Marks = kHumorSans;
    t.CapHeight = 40.0;
    t.Page = CodePage::Windows1251;
    // The whole Ukrainian alphabet in capitals, the overlay's lower-case letters, the digits and
    // the texts' punctuation: 62 characters.
    t.GlyphOrder = " 0123456789"
                   "АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ"
                   "авеипрстфцч"
                   ".,-!?'@";
    // The overlay's words (game/GameDraw.cpp), which only a Cyrillic sheet can hold.
    t.OverlayLabels = "фпс частиц ветер";
    t.Title = "ВЕЛЬМО";
    t.Intro = "МАЛЕНЬКА ДОЛИНА, СТАРА МАШИНА, НЕБО, ЩО ЧЕКАЄ.^B"
              "ТУТ УСЕ ВІДГУКУЄТЬСЯ НА КЛАЦ.^B"
              "ОДНЕ ДОПОМАГАЄ, ІНШЕ ШКОДИТЬ.^B"
              "ДИВИСЬ, СЛУХАЙ І ОБИРАЙ З РОЗУМОМ.";
    t.Endings = Endings({
        "БУРЯ МИНУЛА.",
        "КВІТИ РОЗКВІТЛИ.",
        "ЛІХТАРІ ГОРЯТЬ УСЮ НІЧ.",
        "З ДИМАРІВ В'ЄТЬСЯ ДИМ.",
        "У ДОЛИНІ ПАНУЄ СПОКІЙ.",
        "БУРЯ ТАК І НЕ ВЩУХЛА.",
        "МАШИНА РОЗВАЛИЛАСЯ.",
        "ВОГНІ ГАСЛИ ОДИН ЗА ОДНИМ.",
        "ДОЛИНУ ВТРАЧЕНО.",
    });
    t.GameHints = {
        {"sky", {"НЕБО ЧИСТЕ. ЗАНАДТО ЧИСТЕ?", "ЗДІЙМАЄТЬСЯ ВІТЕР. ЗБИРАЮТЬСЯ ХМАРИ."}},
        {"clouds", {"ПОВНІ ДОЩУ?"}},
        {"bottom", {"ТРИМАЄТЬСЯ. ПОКИ ЩО."}},
        {"bottom_back1", {"ТРИМАЄТЬСЯ. ПОКИ ЩО."}},
        {"bottom_back2", {"ТРИМАЄТЬСЯ. ПОКИ ЩО."}},
        {"piston_base", {"МОТОР СПИТЬ.", "УСЕ ТРЯСЕТЬСЯ!"}},
        {"lantern1", {"ЗЛОВИ МЕНЕ!", "ГОРИТЬ ЯСКРАВО."}},
        {"lantern2", {"БУ!", "ТЕПЛО"}},
        {"lantern3", {"А ОСЬ І Я!", "МАЛЕНЬКИЙ ВОГНИК."}},
        {"ground", {"СПРАГЛА ЗЕМЛЯ ЧЕКАЄ ДОЩУ."}},
        {"hill", {"НЕВЕЛИКИЙ ПАГОРБ. ГАРНИЙ ВИД."}},
        {"tap", {"КРАН ЗАКРУЧЕНО МІЦНО.", "ВОДА ТЕЧЕ ПІД МАШИНУ."}},
        {"tap_water", {"ВОДА ВБИРАЄТЬСЯ В ОСНОВУ."}},
        {"tree", {"СТАРЕ ДЕРЕВО.", "ГОЛЕ ГІЛЛЯ."}},
        {"house1", {"ХОЛОДНЕ ВОГНИЩЕ.", "ДИМ І ЗОРІ."}},
        {"house2", {"ТИХА ХАТИНКА.", "ХТОСЬ УДОМА."}},
        {"pit", {"ЛЮК. ЩО ТАМ, УНИЗУ?", "З ГЛИБИНИ ЩОСЬ ПІДНЯЛОСЯ."}},
        {"lever", {"ВАЖІЛЬ. НАВІЩО ВІН?", "КЛАЦ! ЩОСЬ УВІМКНУЛОСЯ."}},
        {"gearwheel", {"ЗАЙВА ШЕСТЕРНЯ.", "КРУТИТЬСЯ Й КРУТИТЬСЯ...", "НАРЕШТІ ВІДПОЧИВАЄ."}},
        {"state", {"НАСТРІЙ СВІТУ."}},
    };
    return t;
}

} // namespace gen
