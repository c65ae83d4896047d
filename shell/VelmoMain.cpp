// velmo: the game on the desktop platform, or in a browser page on the web platform. It reads
// no command line and always exits with 0.
#ifdef __EMSCRIPTEN__
#include "platform/web/WebPlatform.h"
using GamePlatform = WebPlatform;
#else
#include "platform/SdlPlatform.h"
using GamePlatform = SdlPlatform;
#endif
#include "shell/Main.h"

int main() {
    // Static: in a browser page RunProgram hands the loop to the browser and leaves main behind,
    // while the passes go on from the browser's frame callback.
    static GamePlatform platform;
    CurrentPlatform = &platform;
    RunProgram();
    CurrentPlatform = nullptr;
    return 0;
}
