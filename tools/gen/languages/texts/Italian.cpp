// The Italian texts. The rules they keep (lengths, characters, counts) are listed at the top of
// ../LanguageTexts.cpp.
#include "tools/gen/languages/LanguageTexts.h"

namespace gen {

// Returns the Italian texts as a fresh record, from the code and faces to the intro, endings and
// hints. The accented capitals in the strings and those handed to LatinOrder have to agree, as
// nothing in this function compares them. Keys and the order of the entries are shared with the
// other languages; only the wording differs.
LanguageTexts Italian() {
    LanguageTexts t;
    t.Code = "it";
    t.MenuName = "Italiano";
    t.Letters = kHumorSans;
    t.Marks = kHumorSans;
    // The texts need just À and È of these six. A letter the face lacks is composed from its parts
    // if the face has them all; otherwise OpenFace returns null and the sheet is not written.
    t.GlyphOrder = LatinOrder("ÀÈÉÌÒÙ", ".,:;-!?'\"");
    t.Title = "VELMO";
    // In one piece the first sentence would run to 62 characters, so it is split after MACCHINA
    // into 40 and 21.
    t.Intro = "UNA PICCOLA VALLE, UNA VECCHIA MACCHINA,^B"
              "UN CIELO CHE ASPETTA.^B"
              "QUI TUTTO RISPONDE A UN CLIC.^B"
              "ALCUNE COSE AIUTANO, ALTRE FANNO MALE.^B"
              "GUARDA, ASCOLTA E SCEGLI BENE.";
    t.Endings = Endings({
        "LA TEMPESTA È PASSATA.",
        "I FIORI SONO SBOCCIATI.",
        "LE LANTERNE ARDONO TUTTA LA NOTTE.",
        "DAI CAMINI SALE IL FUMO.",
        "LA VALLE È IN PACE.",
        "LA TEMPESTA NON È MAI FINITA.",
        "LA MACCHINA È ANDATA IN PEZZI.",
        "LE LUCI SI SONO SPENTE A UNA A UNA.",
        "LA VALLE È PERDUTA.",
    });
    // The gearwheel has three texts, for a spare gear, a turning one and one at rest; no other key
    // has more than two.
    t.GameHints = {
        {"sky", {"IL CIELO È SERENO. TROPPO?", "SI ALZA IL VENTO. LE NUVOLE SI RADUNANO."}},
        {"clouds", {"CARICHE DI PIOGGIA?"}},
        {"bottom", {"REGGE. PER ORA."}},
        {"bottom_back1", {"REGGE. PER ORA."}},
        {"bottom_back2", {"REGGE. PER ORA."}},
        {"piston_base", {"IL MOTORE DORME.", "TREMA TUTTO!"}},
        {"lantern1", {"PRENDIMI!", "ARDE VIVACE."}},
        {"lantern2", {"BU!", "CALDO"}},
        {"lantern3", {"ECCOMI!", "UNA FIAMMELLA."}},
        {"ground", {"LA TERRA HA SETE DI PIOGGIA."}},
        {"hill", {"UNA COLLINETTA. BELLA VISTA."}},
        {"tap", {"IL RUBINETTO È BEN CHIUSO.", "L'ACQUA SCORRE SOTTO LA MACCHINA."}},
        {"tap_water", {"SI INFILTRA NEL FONDO."}},
        {"tree", {"ALBERO ANTICO", "ORMAI SPOGLIO"}},
        {"house1", {"UN FOCOLARE SPENTO.", "FUMO E STELLE."}},
        {"house2", {"UNA CASA SILENZIOSA.", "C'È QUALCUNO IN CASA."}},
        {"pit", {"UNA BOTOLA. COSA C'È SOTTO?", "QUALCOSA È SALITO DAL PROFONDO."}},
        {"lever", {"UNA LEVA. A CHE SERVIRÀ?", "CLIC. QUALCOSA SI È ACCESO."}},
        {"gearwheel", {"UN INGRANAGGIO DI SCORTA.", "GIRA E GIRA E GIRA...", "FINALMENTE A RIPOSO."}},
        {"state", {"L'UMORE DEL MONDO."}},
    };
    return t;
}

} // namespace gen
