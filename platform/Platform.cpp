/*
 * Holds the platform pointer, null at first, and default loop.
 */
#include "platform/Platform.h"

std::string ExecutableFolder() { return CurrentPlatform->ExecutableDir(); }

Platform* CurrentPlatform = nullptr;

void Platform::RunPasses(bool (*pass)()) {
    while (pass()) {
    }
}
