#include "tests/TestSupport.h"

#include <GL/gl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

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

namespace {

// The folders made so far, removed with all they hold when the test program ends. Each test runs
// in a process of its own and many copy the runtime folder, so left behind they filled the disk:
// every run of the suite left 80 of them, about 700 MB. A program that aborts keeps them, to be looked at.
struct MadeFolders {
    std::vector<std::string> Paths;
    ~MadeFolders() {
        std::error_code ec;
        for (const std::string& path : Paths) std::filesystem::remove_all(path, ec);
    }
};

MadeFolders& Made() {
    static MadeFolders made;
    return made;
}

} // namespace

std::string MakeTempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/velmo-test-XXXXXX";
    if (!mkdtemp(&pattern[0])) std::abort();
    Made().Paths.push_back(pattern);
    return pattern;
}
