#include "platform/web/WebPlatform.h"

#include "platform/web/BrowserPage.h"
#include "platform/web/gl/WebGl.h"

WebPlatform::WebPlatform() { ApplyPageQuery(ExecutableDir() + "options.ini"); }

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
