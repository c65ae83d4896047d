#include "shell/Main.h"

#include "platform/Platform.h"
#include "shell/Loading.h"
#include "shell/Loop.h"
#include "shell/LoopParts.h"

namespace {

enum class ProgramPhase { LanguageMenu, Game, Stopped };
ProgramPhase Phase = ProgramPhase::Stopped;

} // namespace

int RunProgram() {
    if (StartProgram()) CurrentPlatform->RunPasses(ProgramPass);
    return 0;
}

bool StartProgram() {
    // The pictures and sounds are decoded on other threads while SDL starts, the window opens
    // and the GL driver loads; the loaders upload and hand them over here in their own order.
    StartDecodingAhead();
    if (!Startup()) {
        StopDecodingAhead();
        return false;
    }
    DecodeFontAhead();
    StepMark = ClockMs() - kStepMsInt;
    LoadResources();
    Phase = ProgramPhase::LanguageMenu;
    return true;
}

bool ProgramPass() {
    if (Phase == ProgramPhase::LanguageMenu) {
        if (LanguageMenuActive) {
            LoopPass(true);
            return true;
        }
        GameStart();
        StopDecodingAhead(); // everything start-up loads is loaded now
        Phase = ProgramPhase::Game;
    }
    if (Phase == ProgramPhase::Game) {
        if (!QuitRequested) {
            LoopPass(false);
            return true;
        }
        GameStop();
        Shutdown();
        Phase = ProgramPhase::Stopped;
    }
    return false;
}
