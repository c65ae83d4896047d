// The Spanish texts. The rules they keep (lengths, characters, counts) are listed at the top of
// ../LanguageTexts.cpp. Questions and exclamations open with "¿" and "¡".
#include "tools/gen/languages/LanguageTexts.h"

namespace gen {

// Creates the Spanish record and returns it by value, with both letters and marks taken from one
// face. Given such a pair, WriteFontSheet reports a face that cannot be opened once instead of
// twice. The texts keep the order of the other languages, and their accents and opening marks must
// be covered by the glyph order.
LanguageTexts Spanish() {
    LanguageTexts t;
    t.Code = "es";
    t.MenuName = "Español";
    t.Letters = kHumorSans;
    t.Marks = kHumorSans;
    // Ú and Ü are spare; the texts use the other five letters. "¿" arrives as C2 BF and decodes to
    // (2 << 6) | 0x3F = 0xBF, just below the 0xC0 where IsLetter's accented range begins, so it
    // comes from the marks face, as does "¡" (0xA1).
    t.GlyphOrder = LatinOrder("ÁÉÍÑÓÚÜ", ".,:;-!?¡¿'\"");
    t.Title = "VELMO";
    t.Intro = "UN VALLE PEQUEÑO, UNA VIEJA MÁQUINA, UN CIELO QUE ESPERA.^B"
              "AQUÍ TODO RESPONDE A UN CLIC.^B"
              "ALGUNAS COSAS AYUDAN, OTRAS HACEN DAÑO.^B"
              "MIRA, ESCUCHA Y ELIGE BIEN.";
    t.Endings = Endings({
        "LA TORMENTA HA PASADO.",
        "LAS FLORES SE HAN ABIERTO.",
        "LOS FAROLES ARDEN TODA LA NOCHE.",
        "SALE HUMO DE LAS CHIMENEAS.",
        "EL VALLE ESTÁ EN PAZ.",
        "LA TORMENTA NUNCA TERMINÓ.",
        "LA MÁQUINA SE HIZO PEDAZOS.",
        "LAS LUCES SE APAGARON UNA A UNA.",
        "EL VALLE SE HA PERDIDO.",
    });
    // The opening mark stands where the question starts, not at the head of the string, as
    // "¿DEMASIADO?" shows after a plain statement.
    t.GameHints = {
        {"sky", {"EL CIELO ESTÁ DESPEJADO. ¿DEMASIADO?", "SE LEVANTA EL VIENTO. SE JUNTAN NUBES."}},
        {"clouds", {"¿CARGADAS DE LLUVIA?"}},
        {"bottom", {"AGUANTA. DE MOMENTO."}},
        {"bottom_back1", {"AGUANTA. DE MOMENTO."}},
        {"bottom_back2", {"AGUANTA. DE MOMENTO."}},
        {"piston_base", {"EL MOTOR DUERME.", "¡TODO TIEMBLA!"}},
        {"lantern1", {"¡ATRÁPAME!", "ARDE CON FUERZA."}},
        {"lantern2", {"¡BU!", "TIBIO"}},
        {"lantern3", {"¡AQUÍ ESTOY!", "UNA LLAMITA."}},
        {"ground", {"LA TIERRA SEDIENTA ESPERA LLUVIA."}},
        {"hill", {"UNA COLINITA. BUENAS VISTAS."}},
        {"tap", {"EL GRIFO ESTÁ BIEN CERRADO.", "EL AGUA CORRE BAJO LA MÁQUINA."}},
        {"tap_water", {"SE FILTRA HACIA EL FONDO."}},
        {"tree", {"ÁRBOL VIEJO.", "YA SIN HOJAS."}},
        {"house1", {"UN HOGAR VACÍO.", "HUMO Y ESTRELLAS."}},
        {"house2", {"UNA CASA TRANQUILA.", "HAY ALGUIEN EN CASA."}},
        {"pit", {"UNA ESCOTILLA. ¿QUÉ HABRÁ ABAJO?", "ALGO SUBIÓ DE LAS PROFUNDIDADES."}},
        {"lever", {"UNA PALANCA. ¿PARA QUÉ SERÁ?", "CLIC. ALGO SE HA ENCENDIDO."}},
        {"gearwheel", {"UN ENGRANAJE DE SOBRA.", "GIRA Y GIRA Y GIRA...", "POR FIN DESCANSA."}},
        {"state", {"EL ÁNIMO DEL MUNDO."}},
    };
    return t;
}

} // namespace gen
