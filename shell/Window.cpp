/*
 * Passes window and GL context calls on to CurrentPlatform, which must be set beforehand, and
 * draws the pointer with a picture chosen by MouseDown.
 */
#include "shell/Window.h"

#include "platform/Platform.h"
#include "render/Color.h"
#include "render/Models.h"
#include "render/Textures.h"

bool CreateMainWindow() { return CurrentPlatform->CreateMainWindow(ProgramName); }

bool CreateGLContext() { return CurrentPlatform->CreateGLContext(); }

void DestroyGLContext() { CurrentPlatform->DestroyGLContext(); }

void DrawMenuCursor() {
    SetColor(1, 1, 1, 1);
    DrawSprite(MouseDown ? TextureTable.cursor2 : TextureTable.cursor1, MousePos.x, MousePos.y, 16, 16);
}
