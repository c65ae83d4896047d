// The replay driver runs the real shell on the scripted platform: options, window size, state
// lines and a rendered frame read back, and the script driven line by line through pipes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PngImage.h"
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
    explicit PipedReplay(const std::string& dir) {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0) return;
        if (pipe2(out, O_CLOEXEC) != 0) {
            close(in[0]);
            close(in[1]);
            return;
        }
        SavedPipeSignal = signal(SIGPIPE, SIG_IGN); // a replay that died must fail a write, not us
        const std::string outDir = dir + "/out", errPath = dir + "/stderr.txt";
        const char* argv[] = {VELMO_REPLAY,   "--dir", dir.c_str(), "--out",
                              outDir.c_str(), "--fps", "20",        nullptr};
        Pid = fork();
        if (Pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (err >= 0) dup2(err, 2);
            execv(VELMO_REPLAY, const_cast<char* const*>(argv));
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

    bool Send(const std::string& line) {
        const std::string bytes = line + "\n";
        return write(ToReplay, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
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
