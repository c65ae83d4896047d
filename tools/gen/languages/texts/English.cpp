// The English texts. The rules they keep (lengths, characters, counts) are listed at the top of
// ../LanguageTexts.cpp.
#include "tools/gen/languages/LanguageTexts.h"

namespace gen {

// Builds the English record afresh on each call and returns it by value: language code, menu name,
// faces, glyph order and printed texts. Nothing is drawn or checked here, so a new wording must
// keep to characters the glyph order holds; any other has no cell on the sheet. Fields left unset,
// such as CapHeight and Page, keep what LanguageTexts gives them.
LanguageTexts English() {
    LanguageTexts t;
    t.Code = "en";
    t.MenuName = "English";
    t.Letters = kHumorSans;
    t.Marks = kHumorSans;
    // The full default order of the font, with "@" after it.
    t.GlyphOrder = LatinOrder("", ".,:+-=()[]{}|\"!?#/\\%^*`");
    t.Title = "VELMO";
    // The adjacent literals join into one string with nothing added between them, so the ^B
    // closing each line but the last is all that separates them.
    t.Intro = "A SMALL VALLEY, AN OLD MACHINE, A SKY THAT WAITS.^B"
              "EVERYTHING HERE ANSWERS A CLICK.^B"
              "SOME THINGS HELP, SOME THINGS HARM.^B"
              "LOOK, LISTEN AND CHOOSE WELL.";
    // Five good outcomes come first, then four bad ones. The translations follow the same order,
    // so a line moved here no longer matches theirs.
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
    // Keys stay untranslated. The texts of one key follow the thing's change: the tap is shut
    // first, then running.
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

} // namespace gen
