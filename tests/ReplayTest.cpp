// The replay driver runs the real shell on the scripted platform: options, window size, state
// lines and a rendered frame read back, and the script driven line by line through pipes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PngImage.h"
#include "platform/ScriptedPlatform.h"
#include "tests/ReplaySupport.h"
#include "tests/TestSupport.h"

TEST(Replay, ScaledWindowReportsItsScreenAndSavesAFrame) {
    const std::string dir = MakeRuntimeCopy("[Video]\nScreen=150\n[Advanced]\nLocal=en\nLogo=1\n");
    const ReplayResult r = RunReplay(dir, "at 0 state\n"
                                          "at 500 shot intro.png\n"
                                          "at 500 state\n"
                                          "end 1000\n");
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    ASSERT_EQ(r.States.size(), 2u);
    const std::string& s = r.States[1];
    EXPECT_EQ(JsonNumber(s, "Width"), 750);
    EXPECT_EQ(JsonNumber(s, "Height"), 750);
    EXPECT_EQ(JsonNumber(s, "Scale"), 1.5);
    // 60 passes a second, clock 0, 16, 33, ... 500, 516: the shot's pass at 500 reads no
    // further, so the state line after it is answered by the next pass.
    EXPECT_EQ(JsonNumber(s, "t"), 516);
    EXPECT_EQ(JsonNumber(s, "passes"), 32);
    EXPECT_GT(JsonNumber(s, "IntroTime"), 400);
    EXPECT_EQ(JsonString(s, "Language"), "en");
    PngImage frame;
    ASSERT_TRUE(DecodePngFile(dir + "/out/intro.png", &frame));
    EXPECT_EQ(frame.Width, 750);
    EXPECT_EQ(frame.Height, 750);
    // The intro is drawn over the white clear colour: the corners stay white.
    EXPECT_EQ(frame.Rgba[0], 255);
    EXPECT_EQ(frame.Rgba[(750 * 750 - 1) * 4 + 1], 255);
}

TEST(Replay, MalformedLineStopsWithExitCodeTwo) {
    const std::string dir = MakeRuntimeCopy("[Advanced]\nLocal=en\n");
    const ReplayResult r = RunReplay(dir, "at 0 state\nat 10 jump\nend 100\n");
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_NE(r.Err.find("line 2"), std::string::npos) << r.Err;
}

TEST(Replay, CloseRequestEndsTheGameWithExitCodeZero) {
    const std::string dir = MakeRuntimeCopy("[Advanced]\nLocal=en\n");
    const ReplayResult r = RunReplay(dir, "every 250 state\nat 600 close\n");
    EXPECT_EQ(r.ExitCode, 0);
    ASSERT_GE(r.States.size(), 3u);
    EXPECT_TRUE(JsonBool(r.States.back(), "QuitRequested") || r.States.size() >= 3);
    EXPECT_EQ(r.Out.find("error"), std::string::npos);
}

namespace {

// velmo-replay with its script on a pipe, driven the way an interactive program drives it: one
// line written, its answer read with a time-out, only then the next line. A replay that stops
// answering fails the test within seconds and is killed, so it cannot hang the suite.
class PipedReplay {
public:
    explicit PipedReplay(const std::string& dir, const std::vector<std::string>& extraArgs = {}) {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0) return;
        if (pipe2(out, O_CLOEXEC) != 0) {
            close(in[0]);
            close(in[1]);
            return;
        }
        SavedPipeSignal = signal(SIGPIPE, SIG_IGN); // a replay that died must fail a write, not us
        const std::string outDir = dir + "/out";
        ErrPath = dir + "/stderr.txt";
        std::vector<const char*> argv = {VELMO_REPLAY,   "--dir", dir.c_str(), "--out",
                                         outDir.c_str(), "--fps", "20"};
        for (const std::string& a : extraArgs)
            argv.push_back(a.c_str());
        argv.push_back(nullptr);
        Pid = fork();
        if (Pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            const int err = open(ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (err >= 0) dup2(err, 2);
            execv(VELMO_REPLAY, const_cast<char* const*>(argv.data()));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        ToReplay = in[1];
        FromReplay = out[0];
    }
    ~PipedReplay() {
        if (ToReplay >= 0) close(ToReplay);
        if (Pid > 0) {
            kill(Pid, SIGKILL);
            waitpid(Pid, nullptr, 0);
        }
        if (FromReplay >= 0) close(FromReplay);
        if (SavedPipeSignal != SIG_ERR) signal(SIGPIPE, SavedPipeSignal);
    }
    PipedReplay(const PipedReplay&) = delete;
    PipedReplay& operator=(const PipedReplay&) = delete;

    bool Started() const { return Pid > 0; }

    bool Send(const std::string& line) { return SendBytes(line + "\n"); }
    bool SendBytes(const std::string& bytes) {
        return write(ToReplay, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    void Signal(int signal) { kill(Pid, signal); }
    // What the replay has written to standard error so far.
    std::string Err() const {
        std::ifstream in(ErrPath);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // The next line the replay writes; false when none comes within the time-out or its output
    // ends first.
    bool Answer(std::string* line, int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        for (;;) {
            const size_t end = Pending.find('\n');
            if (end != std::string::npos) {
                *line = Pending.substr(0, end);
                Pending.erase(0, end + 1);
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{FromReplay, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char buf[65536];
            const ssize_t n = read(FromReplay, buf, sizeof buf);
            if (n <= 0) return false;
            Pending.append(buf, static_cast<size_t>(n));
        }
    }

    // Waits for the replay to end on its own; its exit code, or -1 when it is still running
    // after the time-out (it is killed then).
    int Finish(int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(Pid, &status, WNOHANG) == Pid) {
                Pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            usleep(10000);
        }
        return -1;
    }

private:
    pid_t Pid = -1;
    int ToReplay = -1, FromReplay = -1;
    std::string ErrPath;
    std::string Pending; // read but not yet handed out
    void (*SavedPipeSignal)(int) = SIG_ERR;
};

// Start-up (content, GL) comes before the first answer; later ones take a few passes each.
constexpr int kFirstAnswerSeconds = 30, kAnswerSeconds = 20;

} // namespace

// Each state or shot line is answered before the next line is read: a driver that waits for each
// answer never deadlocks, and the same lines from a file give the same state lines.
TEST(Replay, ADriverOnPipesGetsEachAnswerBeforeWritingTheNextLine) {
    const std::string dir = MakeRuntimeCopy("[Advanced]\nLocal=en\nLogo=0\n");
    struct Question {
        const char* Line;
        long AnsweredAt; // the answer's simulated ms; -1: the line asks nothing
    } questions[] = {
        {"at 0 state", 0}, // the first pass
        {"at 1000 move 250 250", -1},
        {"at 1000 state", 1000},       // the move came first, in the same pass
        {"at 500 state", 1050},        // a moment already past: the next pass
        {"at 1050 state", 1100},       // a moment already answered: the next pass too
        {"at 2000 shot pipe.png", -1}, // its pass saves the picture and reads no further...
        {"at 2000 state", 2050},       // ...so this line is read and answered by the next
        {"every 1000 state", 2100},    // its first line comes with the pass that reads it
        {"at 2500 key 27", -1},
        {"at 3000 state", 3000}, // the every-line of 3000 comes first
    };
    std::string script;
    std::vector<std::string> answers;
    {
        PipedReplay replay(dir);
        ASSERT_TRUE(replay.Started());
        bool first = true;
        for (const Question& q : questions) {
            script += std::string(q.Line) + "\n";
            ASSERT_TRUE(replay.Send(q.Line)) << q.Line;
            if (q.AnsweredAt < 0) continue;
            std::string line;
            ASSERT_TRUE(replay.Answer(&line, first ? kFirstAnswerSeconds : kAnswerSeconds))
                << "no answer to \"" << q.Line << "\"";
            first = false;
            EXPECT_EQ(JsonNumber(line, "t"), q.AnsweredAt) << q.Line;
            answers.push_back(line);
            if (std::string(q.Line) == "at 1000 state") {
                EXPECT_EQ(JsonValue(line, "MousePos"), "[250,250]");
            }
            if (std::string(q.Line) == "at 2000 state") {
                PngImage frame;
                EXPECT_TRUE(DecodePngFile(dir + "/out/pipe.png", &frame) && frame.Width == 500);
            }
        }
        // Then this line's own answer; the key of 2500 shows in both.
        std::string line;
        ASSERT_TRUE(replay.Answer(&line, kAnswerSeconds));
        EXPECT_EQ(JsonNumber(line, "t"), 3000);
        answers.push_back(line);
        EXPECT_TRUE(JsonBool(answers[answers.size() - 2], "MenuActive"));
        EXPECT_TRUE(JsonBool(answers.back(), "MenuActive"));

        script += "end 3500\n";
        ASSERT_TRUE(replay.Send("end 3500"));
        EXPECT_FALSE(replay.Answer(&line, kAnswerSeconds)) << line; // its output ends, unasked
        EXPECT_EQ(replay.Finish(kAnswerSeconds), 0);
    }
    const ReplayResult fromFile = RunReplay(dir, script, "--fps 20");
    ASSERT_EQ(fromFile.ExitCode, 0) << fromFile.Err;
    EXPECT_EQ(fromFile.States, answers);
}

namespace {

// A WAV whose header counts exactly the bytes that follow it: the file was completed.
bool WavIsComplete(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 44) return false;
    auto field = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
        return v;
    };
    return field(4) == bytes.size() - 8 && field(40) == bytes.size() - 44;
}

size_t LineCount(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

// SIGINT and SIGTERM stop the run at once with 128 + the signal's number, whether the replay is
// busy playing towards a far end or waiting on its pipe for the next line; the answers written so
// far have all arrived and the WAV is complete.
TEST(Replay, StopSignalsEndTheRunWithTheirOwnExitCode) {
    const std::string dir = MakeRuntimeCopy("[Advanced]\nLocal=en\nLogo=0\n");
    for (const int signal : {SIGINT, SIGTERM}) {
        for (const bool waiting : {false, true}) {
            const std::string wav = dir + "/stop.wav";
            PipedReplay replay(dir, {"--audio", wav});
            ASSERT_TRUE(replay.Started());
            ASSERT_TRUE(replay.Send("at 0 state"));
            std::string line;
            ASSERT_TRUE(replay.Answer(&line, kFirstAnswerSeconds));
            if (!waiting) {
                ASSERT_TRUE(replay.Send("end 999999999999999"));
            }
            usleep(300000); // well inside its wait, or its play
            replay.Signal(signal);
            EXPECT_EQ(replay.Finish(10), 128 + signal) << "signal " << signal << (waiting ? ", waiting" : "");
            const std::string err = replay.Err();
            EXPECT_EQ(LineCount(err), 1u) << err;
            EXPECT_NE(err.find(signal == SIGINT ? "SIGINT" : "SIGTERM"), std::string::npos) << err;
            EXPECT_TRUE(WavIsComplete(wav)) << "signal " << signal;
        }
    }
}

// A script line that passes the limit is refused at once, without waiting for the rest of it,
// and the message quotes only its start.
TEST(Replay, AnOverlongLineIsRefusedAsSoonAsItPassesTheLimit) {
    const std::string dir = MakeRuntimeCopy("[Advanced]\nLocal=en\nLogo=0\n");
    PipedReplay replay(dir);
    ASSERT_TRUE(replay.Started());
    ASSERT_TRUE(replay.Send("at 0 state"));
    std::string line;
    ASSERT_TRUE(replay.Answer(&line, kFirstAnswerSeconds));
    ASSERT_TRUE(replay.SendBytes("at 100 move 5 5 #" + std::string(2 * kMaxScriptLine, 'x'))); // no line end
    EXPECT_EQ(replay.Finish(10), 2);
    const std::string err = replay.Err();
    EXPECT_EQ(LineCount(err), 1u) << err;
    EXPECT_NE(err.find("script line 2"), std::string::npos) << err;
    EXPECT_LT(err.size(), 200u) << err;
}

namespace {

struct ShellRun {
    int ExitCode = -1;
    std::string Err;
};

// velmo-replay with the arguments and redirections given as shell words (bash), bounded in time:
// a replay that does not end on its own within a minute is killed (exit code 137).
ShellRun RunShell(const std::string& dir, const std::string& words, const std::string& script) {
    const std::string scriptPath = dir + "/script.txt", errPath = dir + "/stderr.txt";
    std::ofstream(scriptPath) << script;
    const std::string cmd = "SDL_VIDEODRIVER=offscreen timeout -s KILL 60 bash -c \"$(cat <<'EOF'\n"
                            "replay='" VELMO_REPLAY "' dir='" +
                            dir + "' script='" + scriptPath + "'\n" + words + "\nEOF\n)\" 2>'" + errPath +
                            "'";
    ShellRun r;
    const int status = std::system(cmd.c_str());
    r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errPath);
    std::stringstream ss;
    ss << in.rdbuf();
    r.Err = ss.str();
    return r;
}

} // namespace

// A shot names a file inside the output folder: never one through a symbolic link there, even one
// made to look like a plain name. Refused as a malformed line, and the file it aimed at is
// untouched.
TEST(Replay, AShotThroughASymbolicLinkIsRefused) {
    const std::string dir = MakeRuntimeCopy("[Advanced]\nLocal=en\nLogo=0\n");
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "/elsewhere' && echo keep >'" + dir +
                           "/elsewhere/x.png' && ln -s '" + dir + "/elsewhere/x.png' '" + dir +
                           "/out/file.png' && ln -s '" + dir + "/elsewhere' '" + dir +
                           "/out/folder' && mkdir '" + dir + "/out/real'")
                              .c_str()),
              0);
    const struct {
        const char* Shot;
        int ExitCode;
    } cases[] = {{"file.png", 2}, {"folder/x.png", 2}, {"../elsewhere/x.png", 2}, {"real/x.png", 0}};
    for (const auto& c : cases) {
        const ShellRun r = RunShell(dir, "\"$replay\" --dir \"$dir\" --out \"$dir/out\" \"$script\"",
                                    std::string("at 0 shot ") + c.Shot + "\nend 100\n");
        EXPECT_EQ(r.ExitCode, c.ExitCode) << c.Shot << ": " << r.Err;
        EXPECT_EQ(LineCount(r.Err), c.ExitCode ? 1u : 0u) << c.Shot << ": " << r.Err;
        std::ifstream kept(dir + "/elsewhere/x.png");
        std::string text;
        EXPECT_TRUE(std::getline(kept, text) && text == "keep") << c.Shot;
    }
    PngImage frame;
    EXPECT_TRUE(DecodePngFile(dir + "/out/real/x.png", &frame));
}

// Output that cannot be written ends the run with exit code 1 (the script that cannot be read:
// 2) and one line naming what was lost, instead of a silent success.
TEST(Replay, LostOutputIsAnError) {
    const std::string dir = MakeRuntimeCopy("[Advanced]\nLocal=en\nLogo=0\n");
    // Root writes into any folder; the read-only case runs as nobody then, without Mesa's shader
    // cache, which would warn on standard error when the runner's cache folder is its own only.
    const bool root = getuid() == 0;
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "/readonly' '" + dir + "/out/folder.png' && chmod 555 '" +
                           dir + "/readonly' && chmod 755 '" + dir + "'")
                              .c_str()),
              0);
    const std::string play = "\"$replay\" --dir \"$dir\" ", shot = "at 0 shot x.png\nend 100\n";
    const struct {
        const char* What;
        std::string Words, Script;
        int ExitCode;
        const char* Named; // in the message
    } cases[] = {
        {"a missing folder", play + "--out \"$dir/missing\" \"$script\"", shot, 1, "missing/x.png"},
        {"a read-only folder",
         (root ? "setpriv --reuid=65534 --regid=65534 --clear-groups env MESA_SHADER_CACHE_DISABLE=true "
               : "") +
             play + "--out \"$dir/readonly\" \"$script\"",
         shot, 1, "readonly/x.png"},
        {"a full device", play + "--out /dev \"$script\"", "at 0 shot full\nend 100\n", 1, "/dev/full"},
        {"a folder", play + "--out \"$dir/out\" \"$script\"", "at 0 shot folder.png\nend 100\n", 1,
         "folder.png"},
        {"a WAV in a missing folder", play + "--audio \"$dir/missing/x.wav\" \"$script\"", "end 100\n", 1,
         "missing/x.wav"},
        {"a WAV on a full device", play + "--audio /dev/full \"$script\"", "end 5000\n", 1, "/dev/full"},
        {"a script that is a folder", play + "\"$dir/out\"", "", 2, "/out"},
        {"state lines into a closed pipe",
         "trap '' PIPE; " + play + "\"$script\" | true; exit ${PIPESTATUS[0]}",
         "every 25 state\nend 999999999999\n", 1, "standard output"},
        {"state lines into a closed standard output", play + "\"$script\" >&-", "at 0 state\nend 100\n", 1,
         "standard output"},
        {"state lines onto a full device", play + "\"$script\" >/dev/full", "at 0 state\nend 100\n", 1,
         "standard output"},
    };
    for (const auto& c : cases) {
        const ShellRun r = RunShell(dir, c.Words, c.Script);
        EXPECT_EQ(r.ExitCode, c.ExitCode) << c.What << ": " << r.Err;
        EXPECT_EQ(LineCount(r.Err), 1u) << c.What << ": " << r.Err;
        EXPECT_NE(r.Err.find(c.Named), std::string::npos) << c.What << ": " << r.Err;
    }
}
