#include "platform/web/WebPlatform.h"

#include <SDL.h>

#include "gl11/WebGl.h"
#include "platform/web/BrowserPage.h"

namespace {

// SDL calls this as each event comes in, between passes; touch goes to the platform's own queue
// and is not kept in SDL's.
int TouchFilter(void* platform, SDL_Event* e) {
    if (e->type != SDL_FINGERDOWN && e->type != SDL_FINGERUP && e->type != SDL_FINGERMOTION) return 1;
    static_cast<WebPlatform*>(platform)->TakeTouch(e->type, e->tfinger.fingerId, e->tfinger.x, e->tfinger.y,
                                                   SDL_GetTicks());
    return 0;
}

} // namespace

WebPlatform::WebPlatform() {
    ApplyPageQuery(ExecutableDir() + "options.ini");
    // SDL's own mouse from touch clicks at the press, before the game has seen the pointer there;
    // touch is handled here instead.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

WebPlatform::~WebPlatform() { SDL_SetEventFilter(nullptr, nullptr); }

bool WebPlatform::CreateMainWindow(const char* title) {
    if (!SdlPlatform::CreateMainWindow(title)) return false;
    SDL_SetEventFilter(TouchFilter, this);
    return true;
}

bool WebPlatform::CreateGLContext() { return SdlPlatform::CreateGLContext() && WebGlInit(); }

void WebPlatform::SwapWindowBuffers() {
    WebGlEndFrame();
    SdlPlatform::SwapWindowBuffers();
}

void WebPlatform::RunPasses(bool (*pass)()) {
    PauseWhileAway(WebGlRestore);
    RunBrowserPasses(pass, false);
}

uint64_t WebPlatform::PerformanceCounter() { return PageCounter(); }

uint32_t WebPlatform::TickCount() { return PageTicks(); }

void WebPlatform::Push(const PlatformEvent& e, uint32_t due) {
    if (QueueSize == kPendingMax) return; // a flood of touches between two passes: the rest waits for none
    Queue[(QueueHead + QueueSize) % kPendingMax] = {e, due};
    ++QueueSize;
}

void WebPlatform::TakeTouch(uint32_t type, int64_t finger, float x, float y, uint32_t now) {
    if (type == SDL_FINGERDOWN && Touching) return;
    if (type != SDL_FINGERDOWN && (!Touching || finger != Finger)) return;
    int w = 0, h = 0;
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_GetWindowSize(window, &w, &h);
    // SDL gives the place as a fraction of the canvas as laid out; the game wants its pixels.
    const int px = static_cast<int>(x * static_cast<float>(w)), py = static_cast<int>(y * static_cast<float>(h));
    const bool inside = px >= 0 && py >= 0 && px < w && py < h;
    PlatformEvent e;
    e.X = px;
    e.Y = py;
    if (type == SDL_FINGERDOWN) {
        Touching = true;
        Finger = finger;
        TouchStart = now;
    }
    if (inside && (type != SDL_FINGERUP || px != TouchX || py != TouchY)) {
        e.Kind = EventKind::PointerMoved;
        Push(e, now);
        TouchX = px;
        TouchY = py;
        LastMove = now;
    }
    if (type != SDL_FINGERUP) return;
    Touching = false;
    if (now - TouchStart >= kHoldMs) return; // a hint was read: no click
    const uint32_t due = now - LastMove >= kTapLeadMs ? now : LastMove + kTapLeadMs;
    // The key comes first: one that ends the intro must not come after a click that chose a
    // language, or that intro would be skipped too. A click right after the intro's end goes to
    // the sky, as nothing was hovered yet, which does nothing in the first stage.
    e.Kind = EventKind::KeyDown;
    e.Key = kTapKey;
    Push(e, due);
    e.X = TouchX;
    e.Y = TouchY;
    e.Kind = EventKind::PointerMoved; // again, for a game whose intro the key just ended
    Push(e, due);
    e.Kind = EventKind::ButtonDown;
    Push(e, due);
    e.Kind = EventKind::ButtonUp;
    Push(e, due);
}

bool WebPlatform::PollEvent(PlatformEvent* out) {
    if (QueueSize > 0 && static_cast<int32_t>(SDL_GetTicks() - Queue[QueueHead].Due) >= 0) {
        *out = Queue[QueueHead].Event;
        QueueHead = (QueueHead + 1) % kPendingMax;
        --QueueSize;
        return true;
    }
    return SdlPlatform::PollEvent(out);
}
