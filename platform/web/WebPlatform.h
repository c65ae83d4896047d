// The game's platform in a browser page: the desktop SDL2 platform on SDL's Emscripten drivers
// (the page's canvas is the window; its drawing buffer has the client area's size, and the page
// lays it out as large as the browser window holds; the browser's events are the messages), with
// the page's query string laid over options.ini, GL through our GL 1.1 layer over WebGL, touch
// made into the game's pointer, and the loop passes run from the browser's frame callback, which
// paces them.
#pragma once

#include <cstdint>

#include "platform/SdlPlatform.h"

class WebPlatform : public SdlPlatform {
public:
    WebPlatform();
    ~WebPlatform() override;

    bool CreateMainWindow(const char* title) override;
    bool CreateGLContext() override;
    void SwapWindowBuffers() override;
    void EndPass() override {} // the browser calls the next pass at its next display frame
    bool PollEvent(PlatformEvent* out) override;
    // A page keeps no settings folder of its player's; its query string plays that part.
    std::string UserConfigDir() override { return {}; }
    void RunPasses(bool (*pass)()) override;
    // The page's clock, which stands still while the page is away (hidden, or its GL context
    // lost): the game goes on from where it was when the player comes back.
    uint64_t PerformanceCounter() override;
    uint32_t TickCount() override;

    // Touch as the game's pointer. A touch moves the pointer at once; a short one (a tap) is a
    // key, which ends the intro as any key does (and is ignored everywhere else), and a click
    // where it touched, both delivered a few steps after the pointer arrived so that the game has
    // picked the object under it. A touch held longer shows the object's hint, and its release
    // does not click. Other fingers are ignored while one is down. (Called from SDL's event filter.)
    void TakeTouch(uint32_t type, int64_t finger, float x, float y, uint32_t now);

    static constexpr uint32_t kHoldMs = 500;    // a touch this long reads a hint instead of clicking
    static constexpr uint32_t kTapLeadMs = 75;  // the pointer rests this long before a tap's click
    static constexpr uint32_t kTapKey = 0x20;   // the key a tap sends before its click (space)

private:
    struct Pending {
        PlatformEvent Event;
        uint32_t Due = 0; // SDL ticks, ms
    };
    static constexpr int kPendingMax = 32;
    void Push(const PlatformEvent& e, uint32_t due);

    Pending Queue[kPendingMax]; // a ring, so that no touch allocates
    int QueueHead = 0;
    int QueueSize = 0;
    bool Touching = false;
    int64_t Finger = 0;
    uint32_t TouchStart = 0; // ms
    uint32_t LastMove = 0;   // ms, when the pointer last moved with the touch
    int TouchX = 0, TouchY = 0; // client pixels
};
