#include "platform/Platform.h"

std::string ExecutableFolder() { return CurrentPlatform->ExecutableDir(); }

Platform* CurrentPlatform = nullptr;
