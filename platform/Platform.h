// The one interface between the game and the machine it runs on: window, GL context, input
// messages, clocks and the executable's folder. Two implementations stand behind it: the SDL2
// desktop one (the game) and a scripted one (simulated clock, input from a script, GL through
// SDL's offscreen driver) for tests and the replay driver. The shell never knows which it has.
#pragma once

#include <cstdint>
#include <string>

// Message codes, numbered like the Win32 messages the window procedure was designed around.
constexpr uint32_t kMsgDestroy = 0x0002;
constexpr uint32_t kMsgClose = 0x0010;
constexpr uint32_t kMsgQueryEndSession = 0x0011;
constexpr uint32_t kMsgQuit = 0x0012;
constexpr uint32_t kMsgKeyDown = 0x0100;
constexpr uint32_t kMsgMouseMove = 0x0200;
constexpr uint32_t kMsgLButtonDown = 0x0201;
constexpr uint32_t kMsgLButtonUp = 0x0202;
constexpr uint32_t kMsgRButtonDown = 0x0204;
constexpr uint32_t kMsgRButtonUp = 0x0205;

// Virtual-key codes the game tells apart.
constexpr uint32_t kVkEscape = 27;

// Packs a client-area pixel position the way mouse messages carry it: x in the low 16 bits,
// y in the high 16 bits, both unsigned.
constexpr uint32_t PackPointer(int x, int y) {
    return (static_cast<uint32_t>(x) & 0xFFFFu) | ((static_cast<uint32_t>(y) & 0xFFFFu) << 16);
}

struct PlatformMessage {
    uint32_t Msg = 0;    // one of the kMsg codes
    uint32_t WParam = 0; // virtual-key code for kMsgKeyDown
    uint32_t LParam = 0; // packed pointer position for mouse messages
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
    virtual void ApplyDisplayMode() = 0; // return the display to its stored mode

    // Swap interval: false when the driver offers no getter (or setter).
    virtual bool GetSwapInterval(int* interval) = 0;
    virtual bool SetSwapInterval(int interval) = 0;

    // Loop pass hooks. BeginPass runs before the message queue is drained, EndPass after the
    // frame is rendered; the desktop platform paces passes there, the scripted one advances its
    // clock and writes screenshots and state lines.
    virtual void BeginPass() = 0;
    virtual void EndPass() = 0;
    virtual bool PeekMessage(PlatformMessage* out) = 0;

    // Clocks.
    virtual uint64_t PerformanceFrequency() = 0; // counts per second
    virtual uint64_t PerformanceCounter() = 0;
    virtual uint32_t TickCount() = 0; // milliseconds, wraps at 2^32
    // Seed for the game's random generator: the clock on the desktop, --seed when scripted.
    virtual uint32_t RandomSeed() = 0;

    // The folder of the executable, with a trailing "/"; where options.ini and local/ are found.
    virtual std::string ExecutableDir() = 0;
    // The executable's full path.
    virtual std::string ExecutablePath() = 0;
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
