#include "tests/TestSupport.h"

#include <GL/gl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/ScriptedPlatform.h"
#include "shell/Screen.h"

ScriptedPlatform& TestPlatform() {
    static ScriptedPlatform* platform = [] {
        ScriptedOptions options;
        options.Dir = VELMO_RUNTIME_DIR;
        auto* p = new ScriptedPlatform(options, nullptr);
        CurrentPlatform = p;
        if (!p->CreateMainWindow("Velmo tests") || !p->CreateGLContext()) std::abort();
        Screen.Scale = 1.0f;
        ApplyScreen(Screen);
        return p;
    }();
    CurrentPlatform = platform;
    return *platform;
}

void BeginTestFrame(float grey) {
    TestPlatform();
    BeginFrame2D(grey);
}

std::vector<uint8_t> ReadPixels(int x, int y, int w, int h) {
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
}

std::string MakeTempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/velmo-test-XXXXXX";
    if (!mkdtemp(&pattern[0])) std::abort();
    return pattern;
}
