#include "platform/ScriptedPlatform.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/Files.h"
#include "platform/GlAttributes.h"
#include "platform/PngImage.h"

namespace {

// Frames the driver may have queued before the replay waits for it to finish them.
constexpr uint64_t kFramesPerWait = 8;

// The offscreen driver's drawing surface keeps the size it was made with, so it is made as large
// as the largest client area (500 units at scale 3) and every frame uses its lower left corner.
constexpr int kSurfaceSide = 1500;

std::string ScriptLineNote(int line, const std::string& note) {
    return "script line " + std::to_string(line) + " is malformed: " + note;
}

// "/" and "\" both separate the parts of a shot's name, as they do in the game's paths.
constexpr const char* kSeparators = "/\\";

// A shot names a file inside the output folder: no absolute path, no drive, no ".." (nor any
// other part of dots only, which Windows trims to one of those).
bool StaysInside(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'))
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of(kSeparators, start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part.size() >= 2 && part.find_first_not_of('.') == std::string::npos) return false;
        start = end + 1;
    }
    return true;
}

// Opens outDir/name for writing without following a symbolic link anywhere below outDir (the
// folder itself is the caller's to choose). A FIFO without a reader or a device refuses instead
// of blocking. Null with errno set when it cannot be opened; ELOOP means a link was in the way.
std::FILE* OpenInside(const std::string& outDir, const std::string& name) {
#ifdef _WIN32
    return std::fopen((outDir + "/" + name).c_str(), "wb");
#else
    int dir = open(outDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    size_t start = 0;
    for (size_t end; dir >= 0 && (end = name.find_first_of(kSeparators, start)) != std::string::npos;
         start = end + 1) {
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == ".") continue;
        const int next = openat(dir, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat info = {};
        // A link to a folder is refused as "not a folder"; say what it is.
        const int error =
            next < 0 && fstatat(dir, part.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode)
                ? ELOOP
                : errno;
        close(dir);
        dir = next;
        errno = error;
    }
    if (dir < 0) return nullptr;
    const std::string last = name.substr(start);
    const int fd = last.empty()
                       ? (errno = EISDIR, -1)
                       : openat(dir, last.c_str(),
                                O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    const int error = errno;
    close(dir);
    errno = error;
    if (fd < 0) return nullptr;
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = fdopen(fd, "wb");
    if (!file) close(fd);
    return file;
#endif
}

bool ParseNumber(std::istringstream& in, double* out) {
    std::string word;
    if (!(in >> word)) return false;
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

bool ParseTime(std::istringstream& in, uint64_t* out) {
    std::string word;
    if (!(in >> word) || word.empty() || word.size() > 15) return false;
    for (char c : word)
        if (c < '0' || c > '9') return false;
    *out = std::strtoull(word.c_str(), nullptr, 10);
    return true;
}

} // namespace

std::string QuoteBriefly(const std::string& text) {
    std::string out = text.substr(0, kMaxQuotedBytes);
    for (char& c : out)
        if (c < 32 || c > 126) c = '?';
    if (text.size() > kMaxQuotedBytes) out += "...";
    return out;
}

ScriptedPlatform::ScriptedPlatform(const ScriptedOptions& options, std::istream* script)
    : Options(options), Script(script) {
    ScriptError = [this](int line, const std::string& note) {
        Stop(kReplayExitBadInput, ScriptLineNote(line, note));
    };
    if (Options.Fps < 1) Options.Fps = 1;
    Options.OutDir = AbsolutePath(Options.OutDir);
    Options.Dir = AbsolutePath(Options.Dir);
    if (!Options.Dir.empty()) {
        if (Options.Dir.back() != '/' && Options.Dir.back() != '\\') Options.Dir += '/';
    }
    // A folder that cannot be entered leaves the game finding no files, as with any missing
    // runtime folder.
    if (!Options.Dir.empty() && Options.EnterDir) EnterFolder(Options.Dir);
    ScriptDone = Script == nullptr;
}

ScriptedPlatform::~ScriptedPlatform() {
    DestroyGLContext();
    if (SdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool ScriptedPlatform::CreateMainWindow(const char* title) {
    SDL_SetMainReady();
#ifndef _WIN32
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
#endif
    // Nothing here reads SDL's events, so SDL's own SIGINT and SIGTERM handlers would turn a stop
    // into a quit event no one sees; the replay driver catches the signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!SdlStarted) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        SdlStarted = true;
    }
    RequestGameGlAttributes();
    Window = SDL_CreateWindow(title, 0, 0, kSurfaceSide, kSurfaceSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    return Window != nullptr;
}

bool ScriptedPlatform::CreateGLContext() {
    if (!Window) return false;
    Context = SDL_GL_CreateContext(static_cast<SDL_Window*>(Window));
    if (!Context) return false;
    return SDL_GL_MakeCurrent(static_cast<SDL_Window*>(Window), static_cast<SDL_GLContext>(Context)) == 0;
}

void ScriptedPlatform::DestroyGLContext() {
    if (Context) {
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(Window), nullptr);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(Context));
        Context = nullptr;
    }
    if (Window) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(Window));
        Window = nullptr;
    }
}

void ScriptedPlatform::GetDesktopSize(int* width, int* height) {
    *width = Options.DesktopWidth;
    *height = Options.DesktopHeight;
}

void ScriptedPlatform::GetFrameInsets(int* left, int* top, int* right, int* bottom) {
    *left = Options.FrameLeft;
    *top = Options.FrameTop;
    *right = Options.FrameRight;
    *bottom = Options.FrameBottom;
}

void ScriptedPlatform::SetWindowPlacement(int x, int y, int w, int h) {
    WinX = x;
    WinY = y;
    ClientW = w - Options.FrameLeft - Options.FrameRight;
    ClientH = h - Options.FrameTop - Options.FrameBottom;
}

bool ScriptedPlatform::GetSwapInterval(int* interval) {
    *interval = SwapInterval;
    return true;
}

bool ScriptedPlatform::SetSwapInterval(int interval) {
    SwapInterval = interval;
    return true;
}

std::string ScriptedPlatform::ExecutableDir() {
    if (!Options.Dir.empty()) return Options.Dir;
    return CurrentFolder();
}

bool ScriptedPlatform::ParseLine(const std::string& raw, int number) {
    std::string line = raw;
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream in(line);
    std::string word;
    if (!(in >> word)) return false; // blank: nothing to deliver
    Event e;
    bool ok = true;
    if (word == "at") {
        ok = ParseTime(in, &e.Time);
        std::string what;
        ok = ok && static_cast<bool>(in >> what);
        if (ok && what == "move") {
            // A coordinate beyond what a float holds is no position (and cannot be converted).
            double x = 0, y = 0;
            ok = ParseNumber(in, &x) && ParseNumber(in, &y) && std::fabs(x) <= FLT_MAX &&
                 std::fabs(y) <= FLT_MAX;
            e.What = Event::Move;
            if (ok) {
                e.X = static_cast<float>(x);
                e.Y = static_cast<float>(y);
            }
        } else if (ok && what == "press") {
            e.What = Event::Press;
        } else if (ok && what == "release") {
            e.What = Event::Release;
        } else if (ok && what == "click") {
            e.What = Event::Click;
        } else if (ok && what == "key") {
            double k = 0;
            ok = ParseNumber(in, &k) && k >= 0 && k < 65536 && k == std::floor(k);
            e.What = Event::Key;
            if (ok) e.Code = static_cast<uint32_t>(k); // out of range it would not convert
        } else if (ok && what == "close") {
            e.What = Event::Close;
        } else if (ok && what == "shot") {
            ok = static_cast<bool>(in >> e.File);
            e.What = Event::Shot;
            e.Line = number;
            if (ok && !StaysInside(e.File)) {
                ScriptError(number, "a shot stays inside the output folder: " + QuoteBriefly(raw));
                return false;
            }
        } else if (ok && what == "state") {
            e.What = Event::State;
        } else {
            ok = false;
        }
    } else if (word == "every") {
        uint64_t d;
        std::string what;
        ok = ParseTime(in, &d) && d > 0 && (in >> what) && what == "state";
        std::string rest;
        if (ok && (in >> rest)) ok = false;
        if (ok) {
            EveryMs = d;
            NextEvery = 0;
            ReadingClosed = true; // the pass that reads it answers with its first line
        }
        if (!ok) ScriptError(number, QuoteBriefly(raw));
        return false; // takes effect at once; nothing to queue
    } else if (word == "end") {
        ok = ParseTime(in, &e.Time);
        e.What = Event::End;
    } else {
        ok = false;
    }
    std::string rest;
    if (ok && (in >> rest)) ok = false;
    if (!ok) {
        ScriptError(number, QuoteBriefly(raw));
        return false;
    }
    Pending = e;
    HavePending = true;
    return true;
}

bool ScriptedPlatform::ReadLine(std::string* line) {
    line->clear();
    std::streambuf& in = *Script->rdbuf();
    constexpr int kEnd = std::char_traits<char>::eof();
    int c = kEnd;
    while ((c = in.sbumpc()) != kEnd && c != '\n') {
        // One byte past the limit is enough to know, but a CR may still come before the LF.
        if (line->size() > kMaxScriptLine || (line->size() == kMaxScriptLine && c != '\r')) {
            ++LineNumber;
            ScriptError(LineNumber,
                        "longer than " + std::to_string(kMaxScriptLine) + " bytes: " + QuoteBriefly(*line));
            return false; // the rest of the line is never read, so the script ends here
        }
        line->push_back(static_cast<char>(c));
    }
    if (c == kEnd && line->empty()) return false;
    ++LineNumber;
    if (!line->empty() && line->back() == '\r') line->pop_back();
    return true;
}

bool ScriptedPlatform::ReadNextEvent() {
    while (!HavePending && !ScriptDone && !ReadingClosed && !Stopping) {
        if (!ReadLine(&LineBuffer)) {
            ScriptDone = true;
            if (StopCheck) StopCheck(); // a signal or a read error ends the input too
            break;
        }
        ParseLine(LineBuffer, LineNumber);
    }
    return HavePending && !Stopping;
}

void ScriptedPlatform::Deliver(const Event& e) {
    const float scale = ClientH > 0 ? static_cast<float>(ClientH) / 500.0f : 1.0f;
    PlatformEvent out;
    // The script's buttons are the left one, pressed where the pointer was last moved to.
    auto button = [&](EventKind kind) {
        out.Kind = kind;
        out.X = LastX;
        out.Y = LastY;
        Queue.push_back(out);
    };
    switch (e.What) {
    case Event::Move:
        LastX = out.X = static_cast<int>(std::lround(e.X * scale));
        LastY = out.Y = static_cast<int>(std::lround(ClientH - e.Y * scale));
        Queue.push_back(out);
        break;
    case Event::Press: button(EventKind::ButtonDown); break;
    case Event::Release: button(EventKind::ButtonUp); break;
    case Event::Click:
        button(EventKind::ButtonDown);
        button(EventKind::ButtonUp);
        break;
    case Event::Key:
        out.Kind = EventKind::KeyDown;
        out.Key = e.Code;
        Queue.push_back(out);
        break;
    case Event::Close: PostClose(); break;
    case Event::Shot: ShotsDue.push_back({e.File, e.Line}); break;
    case Event::State: ++StatesDue; break;
    case Event::End:
        HaveEnd = true;
        EndTime = e.Time;
        break;
    }
}

void ScriptedPlatform::BeginPass() {
    const uint64_t previous = ClockNow;
    if (!ManualClock) ClockNow = PassCount * 1000ull / static_cast<uint64_t>(Options.Fps);
    ++PassCount;
    if (ClockNow > previous && ClockListener) ClockListener(previous, ClockNow);
    if (StopCheck && !Stopping) StopCheck();

    // A driver on the other end of a pipe waits for the answer to a state or shot line before it
    // writes the next line: reading on would wait for that line in turn. So a line that asks for
    // an answer ends the reading of its pass, and the lines after it are read by the next pass,
    // in a file as in a pipe.
    ReadingClosed = false;
    while (ReadNextEvent() && Pending.Time <= ClockNow) {
        HavePending = false;
        Deliver(Pending);
        if (Pending.What == Event::End) break; // nothing after the end is read
        if (Pending.What == Event::State || Pending.What == Event::Shot) ReadingClosed = true;
    }
    if (HaveEnd && !EndSent && ClockNow >= EndTime) {
        PostClose();
        EndSent = true;
    }
    // A script that ends without "end" closes the game once everything in it was delivered.
    if (Script && ScriptDone && !HavePending && !HaveEnd && !EndSent) {
        PostClose();
        EndSent = true;
    }
}

void ScriptedPlatform::EndPass() {
    std::string line;
    bool every = EveryMs > 0 && ClockNow >= NextEvery;
    if (every)
        while (NextEvery <= ClockNow)
            NextEvery += EveryMs;
    int lines = StatesDue + (every ? 1 : 0);
    StatesDue = 0;
    for (; lines > 0 && !OutputLost; --lines) {
        line = StateProvider ? StateProvider() : std::string("{}");
        line += '\n';
        // A reader that went away (SIGPIPE ignored) or a full disk ends the run: its answers are lost.
        if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size() || std::fflush(stdout) != 0) {
            OutputLost = true;
            Stop(kReplayExitLostOutput,
                 std::string("cannot write state lines to standard output: ") + std::strerror(errno));
        }
    }
}

void ScriptedPlatform::Stop(int exitCode, const std::string& message) {
    if (Stopping) return;
    Stopping = true;
    Exit = exitCode;
    std::fprintf(stderr, "velmo-replay: %s\n", message.c_str());
    std::fflush(stderr);
    PostClose();
}

void ScriptedPlatform::PostClose() {
    PlatformEvent close;
    close.Kind = EventKind::Close;
    Queue.push_back(close);
}

bool ScriptedPlatform::PollEvent(PlatformEvent* out) {
    if (Queue.empty()) return false;
    *out = Queue.front();
    Queue.pop_front();
    return true;
}

void ScriptedPlatform::ReadFrame(std::string* rgba) const {
    rgba->assign(static_cast<size_t>(ClientW) * ClientH * 4, '\0');
    if (ClientW <= 0 || ClientH <= 0) return;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, ClientW, ClientH, GL_RGBA, GL_UNSIGNED_BYTE, &(*rgba)[0]);
}

bool ScriptedPlatform::SaveFramePng(std::FILE* file) const {
    if (ClientW <= 0 || ClientH <= 0) return false;
    std::string rgba;
    ReadFrame(&rgba);
    // The frame is opaque: the window shows no alpha, so the file does not either.
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = static_cast<char>(255);
    // GL reads the bottom row first; the file starts at the top.
    const size_t row = static_cast<size_t>(ClientW) * 4;
    for (int y = 0; y < ClientH / 2; ++y)
        std::swap_ranges(rgba.begin() + y * row, rgba.begin() + (y + 1) * row,
                         rgba.begin() + (ClientH - 1 - y) * row);
    return WritePngStream(file, ClientW, ClientH, reinterpret_cast<const uint8_t*>(rgba.data()));
}

bool ScriptedPlatform::SaveFramePng(const std::string& path) const {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = SaveFramePng(file);
    return std::fclose(file) == 0 && ok;
}

void ScriptedPlatform::SaveShot(const Shot& shot) {
    errno = 0;
    std::FILE* file = OpenInside(Options.OutDir, shot.File);
    if (!file && errno == ELOOP) {
        ScriptError(shot.Line,
                    "a shot follows no symbolic link in the output folder: " + QuoteBriefly(shot.File));
        return;
    }
    bool ok = file && SaveFramePng(file);
    int error = errno;
    if (file && std::fclose(file) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok)
        Stop(kReplayExitLostOutput, "cannot write shot " + Options.OutDir + "/" + shot.File + ": " +
                                        std::strerror(error ? error : EIO));
}

void ScriptedPlatform::SwapWindowBuffers() {
    while (!ShotsDue.empty()) {
        SaveShot(ShotsDue.front());
        ShotsDue.pop_front();
    }
    if (!Window) return;
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(Window));
    // Nothing here waits for a display, so the driver would queue frame after frame faster than
    // it draws them and hold them all (gigabytes over a story). Waiting every few frames keeps the
    // replay's memory near the real game's and still lets the drawing of those frames overlap.
    if (PassCount % kFramesPerWait == 0) glFinish();
}
