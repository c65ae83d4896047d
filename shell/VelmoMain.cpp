// velmo: the game on the desktop platform. It reads no command line and always exits with 0.
#include "platform/SdlPlatform.h"
#include "shell/Main.h"

int main() {
    SdlPlatform platform;
    CurrentPlatform = &platform;
    RunProgram();
    CurrentPlatform = nullptr;
    return 0;
}
