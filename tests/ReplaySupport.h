// Running velmo-replay as a child process over a copy of the runtime folder, and reading the
// fields of its JSON state lines.
#pragma once

#include <string>
#include <vector>

struct ReplayResult {
    int ExitCode = -1;
    std::string Out;                 // everything on standard output
    std::string Err;                 // everything on standard error
    std::vector<std::string> States; // the lines of Out that hold a JSON object
};

// A fresh copy of the build's runtime folder with the given options.ini (the velmo executable
// itself is not copied).
std::string MakeRuntimeCopy(const std::string& optionsIni);
// Runs velmo-replay --dir dir --out dir/out with the script; extra arguments are appended.
ReplayResult RunReplay(const std::string& dir, const std::string& script, const std::string& extraArgs = "");

// The first value of "key" in a JSON line, as a number (NaN when missing or not a number).
double JsonNumber(const std::string& json, const std::string& key);
bool JsonBool(const std::string& json, const std::string& key);
std::string JsonString(const std::string& json, const std::string& key);
// The text of the first value of "key" (an object, array or scalar), or empty.
std::string JsonValue(const std::string& json, const std::string& key);
