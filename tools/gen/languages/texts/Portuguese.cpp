// The Portuguese (Brazilian) texts. The rules they keep (lengths, characters, counts) are listed
// at the top of ../LanguageTexts.cpp.
#include "tools/gen/languages/LanguageTexts.h"

namespace gen {

// Assembles the Brazilian Portuguese texts and hands them back by value, with no state shared
// between calls. The strings are UTF-8 and the glyph order must cover their capitals and marks,
// while the mixed-case menu name is not bound by it. Hint keys are the same untranslated names as
// in the other languages.
LanguageTexts Portuguese() {
    LanguageTexts t;
    t.Code = "pt";
    t.MenuName = "Português";
    t.Letters = kHumorSans;
    t.Marks = kHumorSans;
    // Á, Ã, Ç and É are the accented letters the texts use. WriteFontSheet draws at most 64
    // characters, so in a longer order those from index 64 on are dropped without a message. The
    // comma, full stop, colon and double quote are drawn 1.35 times larger than the other marks.
    t.GlyphOrder = LatinOrder("ÀÁÂÃÇÉÊÍÓÔÕÚ", ".,:;-!?'\"");
    t.Title = "VELMO";
    t.Intro = "UM VALE PEQUENO, UMA MÁQUINA VELHA, UM CÉU QUE ESPERA.^B"
              "AQUI, TUDO RESPONDE A UM CLIQUE.^B"
              "ALGUMAS COISAS AJUDAM, OUTRAS FAZEM MAL.^B"
              "OLHE, ESCUTE E ESCOLHA BEM.";
    // The fifth line, the valley at peace, is the last good outcome; the sixth starts the bad
    // ones.
    t.Endings = Endings({
        "A TEMPESTADE PASSOU.",
        "AS FLORES DESABROCHARAM.",
        "AS LANTERNAS ARDEM A NOITE INTEIRA.",
        "SOBE FUMAÇA DAS CHAMINÉS.",
        "O VALE ESTÁ EM PAZ.",
        "A TEMPESTADE NUNCA ACABOU.",
        "A MÁQUINA SE DESMANCHOU.",
        "AS LUZES SE APAGARAM UMA A UMA.",
        "O VALE ESTÁ PERDIDO.",
    });
    t.GameHints = {
        {"sky", {"O CÉU ESTÁ LIMPO. LIMPO DEMAIS?", "O VENTO AUMENTOU. AS NUVENS SE JUNTAM."}},
        {"clouds", {"CHEIAS DE CHUVA?"}},
        {"bottom", {"AGUENTA. POR ENQUANTO."}},
        {"bottom_back1", {"AGUENTA. POR ENQUANTO."}},
        {"bottom_back2", {"AGUENTA. POR ENQUANTO."}},
        {"piston_base", {"O MOTOR DORME.", "TREME TUDO!"}},
        {"lantern1", {"ME PEGA!", "BRILHA FORTE."}},
        {"lantern2", {"BU!", "MORNO"}},
        {"lantern3", {"AQUI ESTOU!", "UMA CHAMINHA."}},
        {"ground", {"A TERRA SEDENTA ESPERA A CHUVA."}},
        {"hill", {"UM MORRINHO. BELA VISTA."}},
        {"tap", {"A TORNEIRA ESTÁ BEM FECHADA.", "A ÁGUA CORRE POR BAIXO DA MÁQUINA."}},
        {"tap_water", {"ELA SE INFILTRA NO FUNDO."}},
        {"tree", {"ÁRVORE VELHA.", "TODA PELADA."}},
        {"house1", {"UMA LAREIRA VAZIA.", "FUMAÇA E ESTRELAS."}},
        {"house2", {"UMA CASA SOSSEGADA.", "TEM ALGUÉM EM CASA."}},
        {"pit", {"UM ALÇAPÃO. O QUE TEM EMBAIXO?", "ALGO SUBIU LÁ DO FUNDO."}},
        {"lever", {"UMA ALAVANCA. PARA QUE SERVE?", "CLIQUE. ALGO SE ACENDEU."}},
        {"gearwheel", {"UMA ENGRENAGEM SOBRANDO.", "GIRA, GIRA, GIRA...", "ENFIM, DESCANSA."}},
        {"state", {"O HUMOR DO MUNDO."}},
    };
    return t;
}

} // namespace gen
