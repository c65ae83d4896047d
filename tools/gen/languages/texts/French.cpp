// The French texts. The rules they keep (lengths, characters, counts) are listed at the top of
// ../LanguageTexts.cpp. Capitals keep their accents, and "?" and "!" stand after a space, as
// French sets them.
#include "tools/gen/languages/LanguageTexts.h"

namespace gen {

// Fills in and returns the French texts, with the same nine endings and twenty hint keys as the
// English ones, so entries can be compared by their place. Accented letters take two bytes in
// UTF-8, so size() overstates a text: ÉTOILES is 7 characters in 8 bytes. No state is kept between
// calls.
LanguageTexts French() {
    LanguageTexts t;
    t.Code = "fr";
    // WriteTitlePicture letters a name straight from a face, so the lower-case ç needs no place in
    // the glyph order.
    t.MenuName = "Français";
    t.Letters = kHumorSans;
    t.Marks = kHumorSans;
    // The texts use À, Â, Ç, È, É and Û; the other nine letters are spare. DecodeUtf8 reads Œ (C5
    // 92) as (5 << 6) | 0x12 = 0x152, which IsLetter accepts, so it is drawn from the letters
    // face.
    t.GlyphOrder = LatinOrder("ÀÂÇÈÉÊËÎÏÔÙÛÜŒŸ", ".,:;-!?'\"");
    t.Title = "VELMO";
    t.Intro = "UN PETIT VALLON, UNE VIEILLE MACHINE, UN CIEL QUI ATTEND.^B"
              "ICI, TOUT RÉPOND À UN CLIC.^B"
              "CERTAINES CHOSES AIDENT, D'AUTRES NUISENT.^B"
              "REGARDE, ÉCOUTE ET CHOISIS BIEN.";
    t.Endings = Endings({
        "L'ORAGE EST PASSÉ.",
        "LES FLEURS SONT ÉCLOSES.",
        "LES LANTERNES BRÛLENT TOUTE LA NUIT.",
        "LA FUMÉE MONTE DES CHEMINÉES.",
        "LA VALLÉE EST EN PAIX.",
        "L'ORAGE NE S'EST JAMAIS CALMÉ.",
        "LA MACHINE S'EST DISLOQUÉE.",
        "LES LUMIÈRES SE SONT ÉTEINTES UNE À UNE.",
        "LA VALLÉE EST PERDUE.",
    });
    // The space before "?" and "!" counts towards the length: "CHARGÉS DE PLUIE ?" is 18
    // characters.
    t.GameHints = {
        {"sky", {"LE CIEL EST CLAIR. TROP CLAIR ?", "LE VENT SE LÈVE. LES NUAGES S'AMASSENT."}},
        {"clouds", {"CHARGÉS DE PLUIE ?"}},
        {"bottom", {"ÇA TIENT. POUR L'INSTANT."}},
        {"bottom_back1", {"ÇA TIENT. POUR L'INSTANT."}},
        {"bottom_back2", {"ÇA TIENT. POUR L'INSTANT."}},
        {"piston_base", {"LE MOTEUR DORT.", "TOUT TREMBLE !"}},
        {"lantern1", {"ATTRAPE-MOI !", "ELLE BRILLE DE MILLE FEUX."}},
        {"lantern2", {"BOU !", "CHAUD"}},
        {"lantern3", {"ME VOILÀ !", "UNE PETITE FLAMME."}},
        {"ground", {"LA TERRE ASSOIFFÉE ATTEND LA PLUIE."}},
        {"hill", {"UNE PETITE COLLINE. JOLIE VUE."}},
        {"tap", {"LE ROBINET EST BIEN FERMÉ.", "L'EAU COULE SOUS LA MACHINE."}},
        {"tap_water", {"ELLE S'INFILTRE DANS LE SOCLE."}},
        {"tree", {"VIEIL ARBRE.", "DÉSORMAIS NU."}},
        {"house1", {"UN ÂTRE VIDE.", "FUMÉE ET ÉTOILES."}},
        {"house2", {"UNE MAISON TRANQUILLE.", "IL Y A QUELQU'UN."}},
        {"pit", {"UNE TRAPPE. QU'Y A-T-IL DESSOUS ?", "QUELQUE CHOSE EST MONTÉ DES PROFONDEURS."}},
        {"lever", {"UN LEVIER. À QUOI SERT-IL ?", "CLIC. QUELQUE CHOSE S'ALLUME."}},
        {"gearwheel", {"UN ENGRENAGE DE RECHANGE.", "ÇA TOURNE, ÇA TOURNE...", "ENFIN AU REPOS."}},
        {"state", {"L'HUMEUR DU MONDE."}},
    };
    return t;
}

} // namespace gen
