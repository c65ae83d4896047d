// The desktop platform on SDL2: a real window with a GL context, input from the window system,
// the performance counter as the clock.
#pragma once

#include "platform/Platform.h"

class SdlPlatform : public Platform {
public:
    SdlPlatform() = default;
    ~SdlPlatform() override;

    bool CreateMainWindow(const char* title) override;
    bool CreateGLContext() override;
    void DestroyGLContext() override;
    void ShowMainWindow() override;
    void HideSystemPointer() override;
    void SwapWindowBuffers() override;
    void GetDesktopSize(int* width, int* height) override;
    void GetFrameInsets(int* left, int* top, int* right, int* bottom) override;
    void SetFixedWindowStyle() override;
    void SetWindowPlacement(int x, int y, int w, int h) override;
    bool GetSwapInterval(int* interval) override;
    bool SetSwapInterval(int interval) override;
    void BeginPass() override;
    void EndPass() override;
    bool PollEvent(PlatformEvent* out) override;
    uint64_t PerformanceFrequency() override;
    uint64_t PerformanceCounter() override;
    uint32_t TickCount() override;
    uint32_t RandomSeed() override;
    std::string ExecutableDir() override;
    std::string UserConfigDir() override;

private:
    bool InClientArea(int x, int y) const; // window coordinates, pixels

    void* Window = nullptr;
    void* Context = nullptr;
    bool SdlStarted = false;
    uint64_t PassStart = 0; // performance counter at the start of the pass
};
