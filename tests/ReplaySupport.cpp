/*
 * Runs the replay program through the shell in a scratch folder and picks values out of the JSON
 * lines it prints. MakeRuntimeCopy comes first, since RunReplay puts its script and both captured
 * outputs in that folder. The number, bool and string readers all go through JsonValue, which
 * searches the text instead of parsing it, so a key matches wherever it first appears, nested or
 * not.
 */
#include "tests/ReplaySupport.h"

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/TestSupport.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace

std::string MakeRuntimeCopy(const std::string& optionsIni) {
    const std::string dir = MakeTempDir();
    const std::string cmd = "cp -r '" VELMO_RUNTIME_DIR "/.' '" + dir + "/' && rm -f '" + dir +
                            "/velmo' && mkdir -p '" + dir + "/out'";
    if (std::system(cmd.c_str()) != 0) return dir;
    std::ofstream(dir + "/options.ini") << optionsIni;
    return dir;
}

ReplayResult RunReplay(const std::string& dir, const std::string& script, const std::string& extraArgs) {
    ReplayResult r;
    const std::string scriptPath = dir + "/script.txt";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the child opens it.
    std::ofstream(scriptPath) << script;
    // extraArgs stays unquoted so that the shell splits it: "--fps 20" arrives as two arguments.
    const std::string cmd = "SDL_VIDEODRIVER=offscreen '" VELMO_REPLAY "' --dir '" + dir + "' --out '" + dir +
                            "/out' " + extraArgs + " '" + scriptPath + "' >'" + dir + "/stdout.txt' 2>'" +
                            dir + "/stderr.txt'";
    const int status = std::system(cmd.c_str());
    r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.Out = ReadAll(dir + "/stdout.txt");
    r.Err = ReadAll(dir + "/stderr.txt");
    std::istringstream lines(r.Out);
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty() && line[0] == '{') r.States.push_back(line);
    return r;
}

std::string JsonValue(const std::string& json, const std::string& key) {
    const std::string needle = "\"" + key + "\":";
    const size_t at = json.find(needle);
    if (at == std::string::npos) return "";
    size_t i = at + needle.size();
    const size_t start = i;
    int depth = 0;
    bool inString = false;
    // Commas and brackets count only outside strings: from [250,250],"t":5 the scan returns
    // [250,250], as the inner comma sits at depth 1.
    for (; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']') {
            // This bracket closes the enclosing object, so it ends a scalar: {"t":516} yields 516.
            if (depth == 0) break;
            if (--depth == 0) {
                ++i;
                break;
            }
        } else if (c == ',' && depth == 0)
            break;
    }
    return json.substr(start, i - start);
}

double JsonNumber(const std::string& json, const std::string& key) {
    const std::string v = JsonValue(json, key);
    if (v.empty()) return NAN;
    char* end = nullptr;
    const double d = std::strtod(v.c_str(), &end);
    // NaN equals nothing, so an equality check on a missing key fails.
    return end == v.c_str() ? NAN : d;
}

bool JsonBool(const std::string& json, const std::string& key) { return JsonValue(json, key) == "true"; }

std::string JsonString(const std::string& json, const std::string& key) {
    const std::string v = JsonValue(json, key);
    if (v.size() < 2 || v[0] != '"') return "";
    // Strips the quotes but leaves escapes undecoded.
    return v.substr(1, v.size() - 2);
}
