// The game's platform in a browser page: the desktop SDL2 platform on SDL's Emscripten drivers
// (the page's canvas is the window, sized to the client area; the browser's events are the
// messages), with the page's query string laid over options.ini, GL through our GL 1.1 layer
// over WebGL, and the loop passes run from the browser's frame callback, which paces them.
#pragma once

#include "platform/SdlPlatform.h"

class WebPlatform : public SdlPlatform {
public:
    WebPlatform();

    bool CreateGLContext() override;
    void SwapWindowBuffers() override;
    void EndPass() override {} // the browser calls the next pass at its next display frame
    // A page keeps no settings folder of its player's; its query string plays that part.
    std::string UserConfigDir() override { return {}; }
    void RunPasses(bool (*pass)()) override;
    // The page's clock, which stands still while the page is away (hidden, or its GL context
    // lost): the game goes on from where it was when the player comes back.
    uint64_t PerformanceCounter() override;
    uint32_t TickCount() override;
};
