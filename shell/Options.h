// options.ini beside the executable, read once at start-up into the settings of base/Settings.h.
#pragma once

#include <string>

#include "base/Settings.h"
#include "platform/Platform.h" // ExecutableFolder

void LoadOptions();
