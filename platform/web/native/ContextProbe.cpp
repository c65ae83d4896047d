// velmo-gles2-probe: exits 0 when SDL's offscreen driver gives an OpenGL ES 2.0 context here, 1
// otherwise, so the frame check can tell a machine without ES 2.0 from a fault of the layer.
#include <SDL.h>

#include "platform/GlAttributes.h"

int main(int, char**) {
    SDL_SetMainReady();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
    RequestGameGlAttributes();
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    const bool ok = context != nullptr;
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok ? 0 : 1;
}
