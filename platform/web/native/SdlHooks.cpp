// The native ES 2.0 build of the game runs the desktop platform code unchanged; the two calls the
// web platform makes around the web GL are hooked onto SDL's context creation and buffer swap at
// link time (-Wl,--wrap), so that build checks the same GL layer the browser uses.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "gl11/WebGl.h"

namespace {

// VELMO_WEBGL_STATS=1: the busiest frame's figures go to standard error at exit.
struct FrameStats {
    int Frames = 0;
    int MostDrawCalls = 0, PrimitivesThen = 0; // the frame with the most draw calls
    long DrawCalls = 0, Primitives = 0;        // summed over all frames
    ~FrameStats() {
        if (!std::getenv("VELMO_WEBGL_STATS") || Frames == 0) return;
        std::fprintf(
            stderr,
            "web GL: %d frames, %.1f draw calls per frame for %.1f primitives; busiest frame %d draw "
            "calls for %d primitives\n",
            Frames, double(DrawCalls) / Frames, double(Primitives) / Frames, MostDrawCalls, PrimitivesThen);
    }
} Stats;

} // namespace

extern "C" {

SDL_GLContext __real_SDL_GL_CreateContext(SDL_Window* window);
void __real_SDL_GL_SwapWindow(SDL_Window* window);

// SDL makes the new context current; the web GL starts on it or the context is refused.
SDL_GLContext __wrap_SDL_GL_CreateContext(SDL_Window* window) {
    SDL_GLContext context = __real_SDL_GL_CreateContext(window);
    if (context && !WebGlInit()) {
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    return context;
}

void __wrap_SDL_GL_SwapWindow(SDL_Window* window) {
    WebGlEndFrame();
    ++Stats.Frames;
    Stats.DrawCalls += WebGlFrameDrawCalls();
    Stats.Primitives += WebGlFramePrimitives();
    if (WebGlFrameDrawCalls() > Stats.MostDrawCalls) {
        Stats.MostDrawCalls = WebGlFrameDrawCalls();
        Stats.PrimitivesThen = WebGlFramePrimitives();
    }
    __real_SDL_GL_SwapWindow(window);
}

} // extern "C"
