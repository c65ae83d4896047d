/*
 * Turns SIGINT and SIGTERM into a flag that the run polls, and opens the script as a stream. On
 * the poll()-based build, the handler also writes a byte to a pipe that the script's buffer
 * watches beside its descriptor, so a blocked read ends as end of input. StopSignal() and
 * ScriptInput::Error() then tell a stop or a read failure from a true end. CatchStopSignals()
 * belongs before Open(), so that a script file cannot land on descriptor 0, which stands for
 * standard input here.
 */
#include "tools/replay/ReplayInput.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#define VELMO_WAKING_INPUT 1
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

volatile std::sig_atomic_t Caught = 0; // the signal's number
#ifdef VELMO_WAKING_INPUT
int Wake[2] = {-1, -1}; // written by the handler, watched beside the script

void OnStopSignal(int signal) {
    // write() may change errno, and the interrupted code may be about to read its own.
    const int saved = errno;
    Caught = signal;
    if (Wake[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = write(Wake[1], &byte, 1);
    }
    errno = saved;
}

// The script's bytes as the platform reads them, a line at a time: read() takes what the pipe
// holds, and a wait for more ends when a stop signal wakes it.
class WakingBuffer : public std::streambuf {
public:
    explicit WakingBuffer(int fd) : Fd(fd) {}
    ~WakingBuffer() override {
        // Descriptor 0 is standard input, which this buffer did not open and leaves open.
        if (Fd > 0) close(Fd);
    }
    std::string Error;

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        while (!Caught && Error.empty()) {
            // The wake byte is never read out, so a signal landing between the Caught test and
            // poll() still ends the wait.
            pollfd watch[2] = {{Fd, POLLIN, 0}, {Wake[0], POLLIN, 0}};
            if (poll(watch, Wake[0] >= 0 ? 2 : 1, -1) < 0) {
                if (errno != EINTR) Error = std::strerror(errno);
                continue;
            }
            // A stop wins over script bytes that are ready at the same moment.
            if (watch[1].revents) break;
            const ssize_t n = read(Fd, Bytes, sizeof Bytes);
            if (n > 0) {
                // A short read is handed on at once: 10 bytes from a pipe give a 10-byte window,
                // without waiting to fill Bytes.
                setg(Bytes, Bytes, Bytes + n);
                return traits_type::to_int_type(*gptr());
            }
            if (n == 0) break;
            // EAGAIN can come from a standard input inherited as non-blocking; the loop then goes
            // back to poll().
            if (errno != EINTR && errno != EAGAIN) Error = std::strerror(errno);
        }
        return traits_type::eof();
    }

private:
    int Fd;
    char Bytes[65536];
};
#elif defined(_WIN32) // the browser has no signals to catch
void OnStopSignal(int signal) { Caught = signal; }
#endif

} // namespace

void CatchStopSignals() {
#ifdef VELMO_WAKING_INPUT
    // open() returns the lowest free number, so going upwards fills each gap with itself, and
    // doing it before pipe() keeps the wake ends above 2.
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) open("/dev/null", O_RDONLY); // takes that number
    if (pipe(Wake) == 0) {
        for (int fd : Wake) {
            fcntl(fd, F_SETFD, FD_CLOEXEC);
            // Non-blocking, so that the handler's write() can never hang on a full pipe.
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        }
    }
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND; // no SA_RESTART: a wait in progress ends too
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
#elif defined(_WIN32)
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
#endif
}

int StopSignal() { return Caught; }

const char* StopSignalName(int signal) { return signal == SIGINT ? "SIGINT" : "SIGTERM"; }

ScriptInput::ScriptInput() = default;
ScriptInput::~ScriptInput() = default;

bool ScriptInput::Open(const std::string& path, std::string* why) {
    const bool standardInput = path.empty() || path == "-";
#ifdef VELMO_WAKING_INPUT
    const int fd = standardInput ? 0 : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info = {};
    int error = fd < 0 || fstat(fd, &info) != 0 ? errno : 0;
    if (!error && S_ISDIR(info.st_mode)) error = EISDIR; // opens, but every read fails
    if (error) {
        *why = "cannot read " + (standardInput ? std::string("standard input") : path) + ": " +
               std::strerror(error);
        if (fd > 0) close(fd);
        return false;
    }
    Buffer = std::make_unique<WakingBuffer>(fd);
    Input = std::make_unique<std::istream>(Buffer.get());
#else
    if (standardInput) {
        // Buffer stays null here, since std::cin keeps ownership of its own buffer.
        Input = std::make_unique<std::istream>(std::cin.rdbuf());
    } else {
        auto file = std::make_unique<std::filebuf>();
        if (!file->open(path, std::ios::in | std::ios::binary)) {
            *why = "cannot read " + path + ": " + std::strerror(errno);
            return false;
        }
        Buffer = std::move(file);
        Input = std::make_unique<std::istream>(Buffer.get());
    }
#endif
    return true;
}

std::string ScriptInput::Error() const {
#ifdef VELMO_WAKING_INPUT
    // The cast holds because Open() stores only a WakingBuffer in this build.
    if (Buffer) return static_cast<const WakingBuffer*>(Buffer.get())->Error;
#endif
    return {};
}
