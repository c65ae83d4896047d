#include "platform/web/WebScriptedPlatform.h"

#include <SDL.h>
#include <emscripten.h>

#include "gl11/WebGl.h"
#include "platform/web/BrowserPage.h"

WebScriptedPlatform::WebScriptedPlatform(const ScriptedOptions& options, std::istream* script)
    : ScriptedPlatform(options, script) {
    ApplyPageQuery(ExecutableDir() + "options.ini");
}

namespace {

bool (*GamePass)() = nullptr;
const WebScriptedPlatform* Page = nullptr;

// The page's program ends with the run's exit code (a malformed line, a lost shot), not the 0
// a finished loop gives.
bool ReplayPass() {
    if (GamePass()) return true;
    emscripten_cancel_main_loop();
    emscripten_force_exit(Page->ExitCode());
    return false;
}

} // namespace

bool WebScriptedPlatform::CreateMainWindow(const char* title) {
    // The scripted platform asks for SDL's offscreen driver; in a page the canvas is the only
    // surface there is, and a hint of this priority is not replaced.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "emscripten", SDL_HINT_OVERRIDE);
    return ScriptedPlatform::CreateMainWindow(title);
}

bool WebScriptedPlatform::CreateGLContext() { return ScriptedPlatform::CreateGLContext() && WebGlInit(); }

void WebScriptedPlatform::SetWindowPlacement(int x, int y, int w, int h) {
    ScriptedPlatform::SetWindowPlacement(x, y, w, h);
    // The canvas is exactly the client area, so the page shows the frame and nothing else.
    if (SDL_Window* window = SDL_GL_GetCurrentWindow(); window && ClientWidth() > 0 && ClientHeight() > 0)
        SDL_SetWindowSize(window, ClientWidth(), ClientHeight());
}

void WebScriptedPlatform::SwapWindowBuffers() {
    WebGlEndFrame();
    ScriptedPlatform::SwapWindowBuffers(); // shots go to the page's file system
}

void WebScriptedPlatform::RunPasses(bool (*pass)()) {
    GamePass = pass;
    Page = this;
    RunBrowserPasses(ReplayPass, true);
}
