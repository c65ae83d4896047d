// The scripted platform in a browser page, for the replay page: the same simulated clock,
// script and state lines (the page shows standard output in its console), with the page's
// canvas as the drawing surface, sized to the client area, instead of SDL's offscreen driver,
// and passes run as fast as the browser lets a page run. Shots are written into the page's own
// file system, where the page picks them up (replay.html writes them to the console).
#pragma once

#include "platform/ScriptedPlatform.h"

class WebScriptedPlatform : public ScriptedPlatform {
public:
    WebScriptedPlatform(const ScriptedOptions& options, std::istream* script);

    bool CreateMainWindow(const char* title) override;
    bool CreateGLContext() override;
    void SetWindowPlacement(int x, int y, int w, int h) override;
    void SwapWindowBuffers() override;
    void RunPasses(bool (*pass)()) override;
};
