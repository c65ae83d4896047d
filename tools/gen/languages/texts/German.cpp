// The German texts. The rules they keep (lengths, characters, counts) are listed at the top of
// ../LanguageTexts.cpp. Capitals write ß as SS, as German does in capitals.
#include "tools/gen/languages/LanguageTexts.h"

namespace gen {

// Puts together the German texts and returns them by value, leaving all drawing to the lettering
// code. Wording and glyph order depend on each other: an accented letter added to a text must also
// be in the list given to LatinOrder. Endings and hints stand in the same order as in the other
// languages.
LanguageTexts German() {
    LanguageTexts t;
    t.Code = "de";
    t.MenuName = "Deutsch";
    t.Letters = kHumorSans;
    t.Marks = kHumorSans;
    // ß is not in this list, which is why the texts must write SS. Umlauts rise above the cap
    // height: WriteFontSheet lowers a letter whose ink starts less than 5 px inside its cell, so
    // one starting at 3 px moves down by 2.
    t.GlyphOrder = LatinOrder("ÄÖÜ", ".,:;-!?'\"");
    t.Title = "VELMO";
    // The opening sentence is broken after MASCHINE, because German needs 60 characters for it
    // where English needs 49. That makes five parts instead of four.
    t.Intro = "EIN KLEINES TAL, EINE ALTE MASCHINE,^B"
              "EIN HIMMEL, DER WARTET.^B"
              "HIER ANTWORTET ALLES AUF EINEN KLICK.^B"
              "MANCHES HILFT, MANCHES SCHADET.^B"
              "SCHAU HIN, HÖR ZU, WÄHLE KLUG.";
    t.Endings = Endings({
        "DER STURM IST VORÜBER.",
        "DIE BLUMEN BLÜHEN.",
        "DIE LATERNEN BRENNEN DIE GANZE NACHT.",
        "AUS DEN SCHORNSTEINEN STEIGT RAUCH.",
        "IM TAL HERRSCHT FRIEDEN.",
        "DER STURM HÖRTE NIE AUF.",
        "DIE MASCHINE FIEL AUSEINANDER.",
        "EIN LICHT NACH DEM ANDEREN ERLOSCH.",
        "DAS TAL IST VERLOREN.",
    });
    // The three bottom keys carry one wording, so a change to it has to be made three times.
    t.GameHints = {
        {"sky", {"DER HIMMEL IST KLAR. ZU KLAR?", "DER WIND FRISCHT AUF. WOLKEN BALLEN SICH."}},
        {"clouds", {"VOLLER REGEN?"}},
        {"bottom", {"ES HÄLT. NOCH."}},
        {"bottom_back1", {"ES HÄLT. NOCH."}},
        {"bottom_back2", {"ES HÄLT. NOCH."}},
        {"piston_base", {"DER MOTOR SCHLÄFT.", "ALLES WACKELT!"}},
        {"lantern1", {"FANG MICH!", "LODERT HELL."}},
        {"lantern2", {"BUH!", "WARM"}},
        {"lantern3", {"HIER BIN ICH!", "EIN FLÄMMCHEN."}},
        {"ground", {"DIE ERDE DÜRSTET NACH REGEN."}},
        {"hill", {"EIN KLEINER HÜGEL. SCHÖNE AUSSICHT."}},
        {"tap", {"DER HAHN IST FEST ZU.", "WASSER LÄUFT UNTER DIE MASCHINE."}},
        {"tap_water", {"ES VERSICKERT IM BODEN."}},
        {"tree", {"ALTER BAUM.", "GANZ KAHL."}},
        {"house1", {"EIN KALTER HERD.", "RAUCH UND STERNE."}},
        {"house2", {"EIN STILLES HAUS.", "JEMAND IST DAHEIM."}},
        {"pit", {"EINE LUKE. WAS IST DARUNTER?", "ETWAS STIEG AUS DER TIEFE."}},
        {"lever", {"EIN HEBEL. WOZU WOHL?", "KLICK. ETWAS IST AN."}},
        {"gearwheel", {"EIN ÜBRIGES ZAHNRAD.", "ES DREHT UND DREHT SICH...", "ENDLICH RUHE."}},
        {"state", {"DIE STIMMUNG DER WELT."}},
    };
    return t;
}

} // namespace gen
