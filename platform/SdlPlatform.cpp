#include "platform/SdlPlatform.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/Files.h"
#include "platform/GlAttributes.h"
#include "platform/PngImage.h"

namespace {

SDL_Window* Win(void* w) { return static_cast<SDL_Window*>(w); }

// Win32 virtual-key codes for the keys that have one; every other key gets a code of its own
// above the virtual-key range, so that any key still ends the intro.
uint32_t VirtualKey(const SDL_Keysym& key) {
    const SDL_Keycode k = key.sym;
    if (k == SDLK_ESCAPE) return 27;
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<uint32_t>('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<uint32_t>('0' + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<uint32_t>(0x70 + (k - SDLK_F1));
    switch (k) {
    case SDLK_BACKSPACE: return 0x08;
    case SDLK_TAB: return 0x09;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 0x0D;
    case SDLK_SPACE: return 0x20;
    case SDLK_PAGEUP: return 0x21;
    case SDLK_PAGEDOWN: return 0x22;
    case SDLK_END: return 0x23;
    case SDLK_HOME: return 0x24;
    case SDLK_LEFT: return 0x25;
    case SDLK_UP: return 0x26;
    case SDLK_RIGHT: return 0x27;
    case SDLK_DOWN: return 0x28;
    case SDLK_INSERT: return 0x2D;
    case SDLK_DELETE: return 0x2E;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 0x10;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 0x11;
    case SDLK_LALT:
    case SDLK_RALT: return 0x12;
    default: return 0x100u + static_cast<uint32_t>(key.scancode);
    }
}

#ifndef _WIN32
void SetWindowIcon(SDL_Window* window, const std::string& dir) {
    PngImage image;
    if (!DecodePngFile(dir + "icons/velmo48.png", &image) || image.Rgba.empty()) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.Rgba.data(), image.Width, image.Height,
                                                              32, image.Width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}
#endif

} // namespace

SdlPlatform::~SdlPlatform() {
    DestroyGLContext();
    if (SdlStarted) SDL_Quit();
}

bool SdlPlatform::CreateMainWindow(const char* title) {
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
    // Without a display there is nothing to show: fail before SDL or the window-system libraries
    // get a chance to print anything. (A browser page always has its canvas.)
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
#endif
    // Our own main() starts the program on every platform (no SDL_main wrapper).
    SDL_SetMainReady();

    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    SdlStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) return false;

    RequestGameGlAttributes();
    // The window is made before the screen is set up; ApplyScreen sizes and places it.
    Window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!Window) return false;
#ifndef _WIN32
    SetWindowIcon(Win(Window), ExecutableDir());
#endif
    // On Windows the window class already has the executable's first icon resource, "MAINICON",
    // at each of its sizes (SDL takes it with ExtractIconEx); one picture set here would replace
    // the hand-laid 16-pixel one with the 48-pixel one scaled down.
    return true;
}

bool SdlPlatform::CreateGLContext() {
    if (!Window) return false;
    Context = SDL_GL_CreateContext(Win(Window));
    if (!Context) return false;
    return SDL_GL_MakeCurrent(Win(Window), static_cast<SDL_GLContext>(Context)) == 0;
}

void SdlPlatform::DestroyGLContext() {
    if (Context) {
        SDL_GL_MakeCurrent(Win(Window), nullptr);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(Context));
        Context = nullptr;
    }
    if (Window) {
        SDL_DestroyWindow(Win(Window));
        Window = nullptr;
    }
}

void SdlPlatform::ShowMainWindow() {
    if (!Window) return;
    SDL_ShowWindow(Win(Window));
    SDL_RaiseWindow(Win(Window));
}

void SdlPlatform::HideSystemPointer() { SDL_ShowCursor(SDL_DISABLE); }

void SdlPlatform::SwapWindowBuffers() {
    if (Window) SDL_GL_SwapWindow(Win(Window));
}

void SdlPlatform::GetDesktopSize(int* width, int* height) {
    SDL_DisplayMode mode;
    const int display = Window ? SDL_GetWindowDisplayIndex(Win(Window)) : 0;
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) == 0) {
        *width = mode.w;
        *height = mode.h;
    } else {
        *width = 1024;
        *height = 768;
    }
}

void SdlPlatform::GetFrameInsets(int* left, int* top, int* right, int* bottom) {
    *left = *top = *right = *bottom = 0;
    if (Window) SDL_GetWindowBordersSize(Win(Window), top, left, bottom, right);
}

void SdlPlatform::SetFixedWindowStyle() {
    if (!Window) return;
    SDL_SetWindowBordered(Win(Window), SDL_TRUE);
    SDL_SetWindowResizable(Win(Window), SDL_FALSE);
}

void SdlPlatform::SetWindowPlacement(int x, int y, int w, int h) {
    if (!Window) return;
    int left, top, right, bottom;
    GetFrameInsets(&left, &top, &right, &bottom);
    // SDL places and sizes the client area; the outer frame goes around it.
    SDL_SetWindowSize(Win(Window), w - left - right, h - top - bottom);
    SDL_SetWindowPosition(Win(Window), x + left, y + top);
}

bool SdlPlatform::GetSwapInterval(int* interval) {
    *interval = SDL_GL_GetSwapInterval();
    return true;
}

bool SdlPlatform::SetSwapInterval(int interval) { return SDL_GL_SetSwapInterval(interval) == 0; }

void SdlPlatform::BeginPass() { PassStart = SDL_GetPerformanceCounter(); }

void SdlPlatform::EndPass() {
    // The buffer swap does not always block here (hidden windows, no vsync, software GL): wait
    // out the rest of one display frame so the game does not spin a core for frames nobody sees.
    int refresh = 60;
    SDL_DisplayMode mode;
    if (Window && SDL_GetWindowDisplayMode(Win(Window), &mode) == 0 && mode.refresh_rate > 0)
        refresh = mode.refresh_rate;
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t frame = freq / static_cast<uint64_t>(refresh);
    const uint64_t spent = SDL_GetPerformanceCounter() - PassStart;
    if (spent < frame) {
        const uint32_t ms = static_cast<uint32_t>((frame - spent) * 1000 / freq);
        if (ms > 0) SDL_Delay(ms);
    }
}

bool SdlPlatform::PollEvent(PlatformEvent* out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        PlatformEvent ev;
        switch (e.type) {
        case SDL_QUIT: ev.Kind = EventKind::Quit; break;
        case SDL_APP_TERMINATING: ev.Kind = EventKind::Close; break;
        case SDL_WINDOWEVENT:
            if (e.window.event != SDL_WINDOWEVENT_CLOSE) continue;
            ev.Kind = EventKind::Close;
            break;
        // While a button is held the window system goes on reporting the pointer outside the
        // window, and the release there too. The game only knows the pointer inside its client
        // area (a drag out past the left or top edge would wrap the 16-bit position, and one to
        // the right or below would still click what reaches past the view), so such moves and
        // releases are not delivered: the button stays held for the game until it is released
        // inside.
        case SDL_MOUSEMOTION:
            if (!InClientArea(e.motion.x, e.motion.y)) continue;
            ev.Kind = EventKind::PointerMoved;
            ev.X = e.motion.x;
            ev.Y = e.motion.y;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.type == SDL_MOUSEBUTTONUP && !InClientArea(e.button.x, e.button.y)) continue;
            if (e.button.button == SDL_BUTTON_LEFT)
                ev.Button = PointerButton::Left;
            else if (e.button.button == SDL_BUTTON_RIGHT)
                ev.Button = PointerButton::Right;
            else
                continue;
            ev.Kind = e.type == SDL_MOUSEBUTTONDOWN ? EventKind::ButtonDown : EventKind::ButtonUp;
            ev.X = e.button.x;
            ev.Y = e.button.y;
            break;
        case SDL_KEYDOWN:
            ev.Kind = EventKind::KeyDown;
            ev.Key = VirtualKey(e.key.keysym);
            break;
        default: continue;
        }
        *out = ev;
        return true;
    }
    return false;
}

bool SdlPlatform::InClientArea(int x, int y) const {
    int w = 0, h = 0;
    if (Window) SDL_GetWindowSize(Win(Window), &w, &h);
    return x >= 0 && y >= 0 && x < w && y < h;
}

uint64_t SdlPlatform::PerformanceFrequency() { return SDL_GetPerformanceFrequency(); }
uint64_t SdlPlatform::PerformanceCounter() { return SDL_GetPerformanceCounter(); }
uint32_t SdlPlatform::TickCount() { return SDL_GetTicks(); }

uint32_t SdlPlatform::RandomSeed() {
    const uint64_t c = SDL_GetPerformanceCounter();
    return static_cast<uint32_t>(c ^ (c >> 32));
}

std::string SdlPlatform::ExecutableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return "./";
    std::string dir = base;
    SDL_free(base);
    if (dir.empty() || (dir.back() != '/' && dir.back() != '\\')) dir += '/';
    return dir;
}

std::string SdlPlatform::UserConfigDir() {
#ifdef _WIN32
    return {}; // the Windows game keeps to options.ini beside velmo.exe
#else
    return XdgConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), "velmo");
#endif
}
