#include "platform/Platform.h"

Platform* CurrentPlatform = nullptr;
