// The native ES 2.0 build of the game runs the desktop platform code unchanged; the two calls the
// web platform makes around the web GL are hooked onto SDL's context creation and buffer swap at
// link time (-Wl,--wrap), so that build checks the same GL layer the browser uses.
#include <SDL.h>

#include "platform/web/gl/WebGl.h"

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
    __real_SDL_GL_SwapWindow(window);
}

} // extern "C"
