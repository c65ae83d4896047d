// The scripted platform: a simulated clock that advances a fixed amount per loop pass, input
// read from a script, GL through SDL's offscreen driver. Tests and velmo-replay run the real game
// on it; the same seed and script give the same frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <istream>
#include <string>

#include "platform/Platform.h"

// The replay driver's exit codes, the same in the browser's replay page.
constexpr int kReplayExitLostOutput = 1; // a shot, the WAV or a state line could not be written
constexpr int kReplayExitBadInput = 2;   // a wrong command line, an unreadable or malformed script
constexpr int kReplayExitSignal = 128;   // plus the number of the SIGINT or SIGTERM that stopped it

// A script line holds at most this many bytes before its line end (a CR before the LF belongs to
// the line end); a longer one is refused as soon as it passes the limit.
constexpr size_t kMaxScriptLine = 1024;
// Messages quote at most this many bytes of a bad line.
constexpr size_t kMaxQuotedBytes = 60;
// The start of text for a message: at most kMaxQuotedBytes, "..." when cut, control and
// non-ASCII bytes as "?", so that a message stays one short line whatever it quotes.
std::string QuoteBriefly(const std::string& text);

struct ScriptedOptions {
    std::string Dir;          // runtime folder: the executable's folder and the current folder
    bool EnterDir = true;     // make Dir the current folder (tests of one setting may not)
    uint32_t Seed = 1;        // random seed handed to the game
    int Fps = 60;             // loop passes per simulated second
    std::string OutDir = "."; // where screenshots are written; a shot never leaves it
    int DesktopWidth = 1920;  // the desktop the window is placed on
    int DesktopHeight = 1080;
    int FrameLeft = 0, FrameTop = 0, FrameRight = 0, FrameBottom = 0; // window decoration, px
    // The player's settings folder a test stands in ("/" at its end); empty: none.
    std::string UserConfigDir;
};

class ScriptedPlatform : public Platform {
public:
    // script may be null (no input; the game runs until something closes it).
    ScriptedPlatform(const ScriptedOptions& options, std::istream* script);
    ~ScriptedPlatform() override;

    bool CreateMainWindow(const char* title) override;
    bool CreateGLContext() override;
    void DestroyGLContext() override;
    void ShowMainWindow() override {}
    void HideSystemPointer() override {}
    void SwapWindowBuffers() override;
    void GetDesktopSize(int* width, int* height) override;
    void GetFrameInsets(int* left, int* top, int* right, int* bottom) override;
    void SetFixedWindowStyle() override {}
    void SetWindowPlacement(int x, int y, int w, int h) override;
    bool GetSwapInterval(int* interval) override;
    bool SetSwapInterval(int interval) override;
    void BeginPass() override;
    void EndPass() override;
    bool PollEvent(PlatformEvent* out) override;
    uint64_t PerformanceFrequency() override { return 1000; }
    uint64_t PerformanceCounter() override { return ClockNow; }
    uint32_t TickCount() override { return static_cast<uint32_t>(ClockNow); }
    uint32_t RandomSeed() override { return Options.Seed; }
    std::string ExecutableDir() override;
    std::string UserConfigDir() override { return Options.UserConfigDir; }

    // Queues an event for the next PollEvent (tests deliver input directly with it).
    void Post(const PlatformEvent& e) { Queue.push_back(e); }
    // Moves the simulated clock by hand (tests of the loop's stepping).
    void SetClock(uint64_t ms) {
        ClockNow = ms;
        ManualClock = true;
    }

    uint64_t Clock() const { return ClockNow; } // simulated ms since program start
    uint64_t Passes() const { return PassCount; }
    int ClientWidth() const { return ClientW; }
    int ClientHeight() const { return ClientH; }
    int WindowX() const { return WinX; }
    int WindowY() const { return WinY; }
    int CurrentSwapInterval() const { return SwapInterval; }

    // Builds one state line's JSON object; set by the replay driver.
    std::function<std::string()> StateProvider;
    // Told every time the simulated clock moves forward (from, to in ms); the headless audio
    // renders exactly that span.
    std::function<void(uint64_t from, uint64_t to)> ClockListener;
    // Called for a malformed script line with its number and a one-line note on it (the start of
    // the line, quoted briefly); the default stops the run with kReplayExitBadInput.
    std::function<void(int line, const std::string& note)> ScriptError;
    // Asked at the start of each pass and whenever the script's input runs out: the replay driver
    // calls Stop from it for a stop signal or a read error.
    std::function<void()> StopCheck;

    // Ends the run: prints "velmo-replay: " and message as one line on standard error, reads and
    // delivers nothing more of the script and closes the game, which stops within a pass. The
    // first code given is the run's exit code.
    void Stop(int exitCode, const std::string& message);
    int ExitCode() const { return Exit; } // 0 unless Stop was called

    // Reads the client area's pixels (bottom row first, RGBA) of the frame being rendered.
    void ReadFrame(std::string* rgba) const;
    // Writes the client area as a PNG (top row first); false when it cannot be written. The
    // second form writes into an open file, which stays open.
    bool SaveFramePng(const std::string& path) const;
    bool SaveFramePng(std::FILE* file) const;

private:
    struct Event {
        uint64_t Time = 0;
        enum Kind { Move, Press, Release, Click, Key, Close, Shot, State, End } What = Move;
        float X = 0, Y = 0;
        uint32_t Code = 0;
        std::string File;
        int Line = 0; // the script line, for a shot refused only when it is written
    };
    struct Shot {
        std::string File; // relative to the output folder
        int Line = 0;
    };
    bool ReadLine(std::string* line); // false at the end of the script
    bool ReadNextEvent();             // false at the end of the script
    bool ParseLine(const std::string& line, int number);
    void Deliver(const Event& e);
    void SaveShot(const Shot& shot);
    void PostClose(); // the window's close button, as the script's "close" and "end" press it

    ScriptedOptions Options;
    std::istream* Script;
    int LineNumber = 0;
    bool ScriptDone = false;
    bool HavePending = false;
    bool ReadingClosed = false; // this pass has read a line that asks for an answer
    Event Pending;
    std::string LineBuffer; // the line being read, kept for its capacity
    std::deque<PlatformEvent> Queue;
    std::deque<Shot> ShotsDue;
    int StatesDue = 0;
    uint64_t EveryMs = 0, NextEvery = 0;
    bool EndSent = false;
    uint64_t EndTime = 0;
    bool HaveEnd = false;
    bool Stopping = false;   // Stop was called
    int Exit = 0;            // the run's exit code
    bool OutputLost = false; // standard output failed: no further state lines

    uint64_t ClockNow = 0;
    bool ManualClock = false; // tests set the clock themselves
    int LastX = 0, LastY = 0; // client pixels of the last move, for presses and releases
    uint64_t PassCount = 0;
    int ClientW = 0, ClientH = 0, WinX = 0, WinY = 0;
    int SwapInterval = 0;
    void* Window = nullptr;
    void* Context = nullptr;
    bool SdlStarted = false;
};
