#include "shell/Window.h"

#include "platform/Platform.h"

bool CreateMainWindow() { return CurrentPlatform->CreateMainWindow(ProgramName); }

bool CreateGLContext() { return CurrentPlatform->CreateGLContext(); }

void DestroyGLContext() { CurrentPlatform->DestroyGLContext(); }
