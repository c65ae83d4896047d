// The one interface between the game and the machine it runs on: window, GL context, input
// events, clocks and the executable's folder. Two implementations stand behind it: the SDL2
// desktop one (the game) and a scripted one (simulated clock, input from a script, GL through
// SDL's offscreen driver) for tests and the replay driver, each with a flavour for browser pages
// (platform/web/). The shell never knows which it has.
#pragma once

#include <cstdint>
#include <string>

// Keys are Windows virtual-key codes on every platform (the replay scripts name them so too);
// this is the one the game tells apart.
constexpr uint32_t kVkEscape = 27;

// What the window system tells the game. Positions are client-area pixels from the top left, as
// the window system reports them (a captured pointer may lie outside the client area).
enum class EventKind : uint8_t {
    PointerMoved,
    ButtonDown, // left or right button pressed
    ButtonUp,   // left or right button released: a click
    KeyDown,    // also every auto-repeat
    Close,      // the window is asked to close (its close button, the session ending)
    Quit,       // the application is asked to quit
};
enum class PointerButton : uint8_t { Left, Right };

struct PlatformEvent {
    EventKind Kind = EventKind::PointerMoved;
    PointerButton Button = PointerButton::Left; // ButtonDown, ButtonUp
    int X = 0;                                  // pointer, client pixels from the left edge
    int Y = 0;                                  // pointer, client pixels from the top edge
    uint32_t Key = 0;                           // KeyDown: virtual-key code
};

class Platform {
public:
    virtual ~Platform() = default;

    // Window and GL context. Each reports failure instead of aborting.
    virtual bool CreateMainWindow(const char* title) = 0; // small, hidden, not yet placed
    virtual bool CreateGLContext() = 0;  // compatibility profile, double-buffered, RGBA8, depth
    virtual void DestroyGLContext() = 0; // context, then window; safe to call twice
    virtual void ShowMainWindow() = 0;   // bring to the front and show
    virtual void HideSystemPointer() = 0;
    virtual void SwapWindowBuffers() = 0;

    // Placement. The frame insets are what the window decoration adds around the client area
    // (left, top, right, bottom, in pixels); 0 when not known yet.
    virtual void GetDesktopSize(int* width, int* height) = 0;
    virtual void GetFrameInsets(int* left, int* top, int* right, int* bottom) = 0;
    virtual void SetFixedWindowStyle() = 0; // title bar and minimize box; not resizable
    // Outer window at (x, y) with outer size w × h; the client area is what the insets leave.
    virtual void SetWindowPlacement(int x, int y, int w, int h) = 0;

    // Swap interval: false when the driver offers no getter (or setter).
    virtual bool GetSwapInterval(int* interval) = 0;
    virtual bool SetSwapInterval(int interval) = 0;

    // Loop pass hooks. BeginPass runs before the events are drained, EndPass after the frame is
    // rendered; the desktop platform paces passes there, the scripted one advances its clock and
    // writes screenshots and state lines.
    virtual void BeginPass() = 0;
    virtual void EndPass() = 0;
    // Takes the next pending event; false when there is none (it never waits).
    virtual bool PollEvent(PlatformEvent* out) = 0;
    // Runs loop passes until pass returns false. A desktop program owns its loop and simply calls
    // it again and again; a browser page must hand each pass to the browser's frame callback and
    // return to it in between, so its platform may never come back from here.
    virtual void RunPasses(bool (*pass)());

    // Clocks.
    virtual uint64_t PerformanceFrequency() = 0; // counts per second
    virtual uint64_t PerformanceCounter() = 0;
    virtual uint32_t TickCount() = 0; // milliseconds, wraps at 2^32
    // Seed for the game's random generator: the clock on the desktop, --seed when scripted.
    virtual uint32_t RandomSeed() = 0;

    // The folder of the executable, with a trailing "/"; where options.ini and local/ are found.
    virtual std::string ExecutableDir() = 0;
    // The player's own settings folder with a trailing "/", read before options.ini beside the
    // executable; empty where the platform keeps none (Windows, and the scripted platform unless
    // a test names one), so that replays never depend on the machine's user.
    virtual std::string UserConfigDir() { return {}; }
};

// The platform the shell runs on; set by the main function before anything else runs.
extern Platform* CurrentPlatform;

// The executable's folder with a trailing separator (CurrentPlatform's ExecutableDir): where
// options.ini, main.ini and the hint files are found.
std::string ExecutableFolder();
