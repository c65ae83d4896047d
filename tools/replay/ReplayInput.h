// The replay driver's script input and its stop signals. Natively on Linux the script (a file or
// standard input) is read through a buffer of our own that also wakes when SIGINT or SIGTERM
// comes, so a replay waiting on a pipe for its next line stops at once, as a running one does
// at its next pass. Windows has the signal checked once per pass; a browser page has none.
#pragma once

#include <istream>
#include <memory>
#include <streambuf>
#include <string>

// Makes the first SIGINT or SIGTERM ask the run to stop (a second one ends the process at once),
// and gives the standard files that were closed /dev/null opened for reading, so that no file
// the run opens takes their place and a state line into a closed standard output fails.
void CatchStopSignals();
// The number of the first SIGINT or SIGTERM that came, 0 while none has.
int StopSignal();
// "SIGINT" or "SIGTERM".
const char* StopSignalName(int signal);

class ScriptInput {
public:
    ScriptInput();
    ~ScriptInput();
    ScriptInput(const ScriptInput&) = delete;
    ScriptInput& operator=(const ScriptInput&) = delete;

    // path empty or "-": standard input. False, with the reason in why, when it cannot be read
    // (a missing file, a folder).
    bool Open(const std::string& path, std::string* why);
    std::istream* Stream() { return Input.get(); }
    // Why the script's input ended early (a read error), empty when it ended as it should.
    std::string Error() const;

private:
    std::unique_ptr<std::streambuf> Buffer;
    std::unique_ptr<std::istream> Input;
};
