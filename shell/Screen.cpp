#include "shell/Screen.h"

#include <GL/gl.h>

#include "base/Utils.h"
#include "platform/Platform.h"

TScreen Screen;
const TView View;

void ApplyScreen(TScreen& screen) {
    Platform& p = *CurrentPlatform;
    screen.Width = screen.Height = RoundInt(500.0 * screen.Scale);
    screen.Aspect = static_cast<float>(screen.Width) / static_cast<float>(screen.Height);
    int desktopW, desktopH;
    p.GetDesktopSize(&desktopW, &desktopH);
    p.SetFixedWindowStyle();
    int left, top, right, bottom;
    p.GetFrameInsets(&left, &top, &right, &bottom);
    const int outerW = screen.Width + left + right;
    const int outerH = screen.Height + top + bottom;
    // The outer corner goes where the client area would be centred, so the client area sits a
    // frame's thickness lower and further right; nothing keeps it on the desktop.
    const int x = RoundInt((desktopW - screen.Width) / 2.0);
    const int y = RoundInt((desktopH - screen.Height) / 2.0);
    p.SetWindowPlacement(x, y, outerW, outerH);
    p.ShowMainWindow();
    SetSwapInterval();
}

void SetSwapInterval() {
    int current;
    if (!CurrentPlatform->GetSwapInterval(&current)) return;
    if (current != 1) CurrentPlatform->SetSwapInterval(1);
}

void SetOrtho() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double left = View.Left;
    const double bottom = View.Bottom / Screen.Aspect;
    const double top = (View.Size + View.Bottom) / Screen.Aspect;
    glOrtho(left, left + View.Size, bottom, top, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void BeginFrame2D(float grey) {
    glViewport(0, 0, Screen.Width, Screen.Height);
    glClearColor(grey, grey, grey, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetOrtho();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void FrameEnd() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    CurrentPlatform->SwapWindowBuffers();
}
