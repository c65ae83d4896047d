// The Russian texts. The rules they keep (lengths, characters, counts) are listed at the top of
// ../LanguageTexts.cpp.
#include "tools/gen/languages/LanguageTexts.h"

namespace gen {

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
    t.Page = CodePage::Windows1251;
    // Only what the Russian texts and the overlay's labels use, so that it fits the sheet: the
    // digits, the capitals of the texts (Ъ and Э are not among them), the overlay's lower-case
    // letters, the texts' punctuation and "@". The generator fails when a text needs more.
    t.GlyphOrder = " 0123456789"
                   "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЫЬЮЯ"
                   "авеипрстфцч"
                   ".,-!?@";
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

} // namespace gen
