/*
 * Derives the window size from Screen.Scale, places the window, and brackets each 2-D frame with a
 * clear and a buffer swap. Scale has to be set before ApplyScreen, and ApplyScreen has to run
 * before SetOrtho or BeginFrame2D: until then Aspect is 0 and SetOrtho would divide by it.
 */
#include "shell/Screen.h"

#include "base/Utils.h"
#include "platform/Platform.h"
#include "render/Frame.h"

TScreen Screen;
const TView View;

void ApplyScreen(TScreen& screen) {
    Platform& p = *CurrentPlatform;
    // A square client area: a scale of 1.5 gives 750 by 750 pixels and an Aspect of 1.
    screen.Width = screen.Height = RoundInt(500.0 * screen.Scale);
    screen.Aspect = static_cast<float>(screen.Width) / static_cast<float>(screen.Height);
    int desktopW, desktopH;
    p.GetDesktopSize(&desktopW, &desktopH);
    p.SetFixedWindowStyle();
    int left, top, right, bottom;
    // Asked for after the style is set, so the insets belong to the frame the window keeps.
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
    const double left = View.Left;
    const double bottom = View.Bottom / Screen.Aspect;
    const double top = (View.Size + View.Bottom) / Screen.Aspect;
    SetProjection(left, left + View.Size, bottom, top);
}

void BeginFrame2D(float grey) {
    ClearFrame(Screen.Width, Screen.Height, grey);
    SetOrtho();
    SetDrawingState();
}

void FrameEnd() {
    ResetModelview();
    CurrentPlatform->SwapWindowBuffers();
}
