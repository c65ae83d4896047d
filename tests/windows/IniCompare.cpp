// ini-compare.exe FOLDER: writes each crafted file of tests/IniCases.h into FOLDER and reads every
// query of it through Windows' own GetPrivateProfileStringA and GetPrivateProfileIntA and through
// the game's reader. Every string must be the same three ways (Windows, the reader, the table);
// every integer the same from Windows and the reader where the value is one by the game's rules
// (Windows also reads "12x" as 12, the game gives the default). Prints each difference; exit code
// 0 when there is none, 1 otherwise, 2 when a file cannot be written. Built and run under Wine by
// scripts/ci-windows.sh.
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/IniFile.h"
#include "tests/IniCases.h"

namespace {

constexpr int32_t kDefaultInteger = -99;

// A value in quotes, its bytes outside printable ASCII as \xNN, a long one cut after 40 bytes.
std::string Quoted(const std::string& s) {
    constexpr size_t kShown = 40;
    std::string out = "\"";
    for (unsigned char c : s.substr(0, kShown)) {
        char hex[8];
        if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') {
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += char(c);
        }
    }
    out += "\"";
    if (s.size() > kShown) out += "... (" + std::to_string(s.size()) + " bytes)";
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ini-compare.exe FOLDER\n");
        return 2;
    }
    int files = 0, queries = 0, differences = 0;
    for (const IniCase& c : IniCases()) {
        // Numbered names: a name such as "nul" would be a device to Windows.
        const std::string path = std::string(argv[1]) + "\\case" + std::to_string(++files) + ".ini";
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(c.Bytes.data(), 1, c.Bytes.size(), f) != c.Bytes.size() ||
            std::fclose(f) != 0) {
            std::fprintf(stderr, "ini-compare: cannot write %s\n", path.c_str());
            return 2;
        }
        IniFile ini;
        ini.Open(path);
        for (const IniQuery& q : c.Queries) {
            ++queries;
            static char buffer[kIniMaxValue + 1];
            const DWORD n =
                GetPrivateProfileStringA(q.Section, q.Key, "def", buffer, sizeof buffer, path.c_str());
            const std::string windows(buffer, n);
            const std::string ours = ini.ReadString(q.Section, q.Key, "def");
            const std::string expected = q.Expected ? q.Expected : "def";
            const std::string where = std::string(c.Name) + ": [" + q.Section + "] " + q.Key;
            if (windows != ours || windows != expected) {
                ++differences;
                std::printf("%s: Windows %s, the reader %s, the table %s\n", where.c_str(),
                            Quoted(windows).c_str(), Quoted(ours).c_str(), Quoted(expected).c_str());
            }
            int32_t parsed = 0;
            if (q.Expected && !ParseIniInteger(q.Expected, &parsed)) continue;
            const int32_t windowsInt =
                static_cast<int32_t>(GetPrivateProfileIntA(q.Section, q.Key, kDefaultInteger, path.c_str()));
            const int32_t oursInt = ini.ReadInteger(q.Section, q.Key, kDefaultInteger);
            if (windowsInt != oursInt) {
                ++differences;
                std::printf("%s: Windows reads the integer %d, the reader %d\n", where.c_str(),
                            int(windowsInt), int(oursInt));
            }
        }
    }
    std::printf("%d files, %d queries: %d differences between Windows and the reader\n", files, queries,
                differences);
    return differences == 0 ? 0 : 1;
}
