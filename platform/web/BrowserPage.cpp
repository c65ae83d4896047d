#include "platform/web/BrowserPage.h"

#include <cctype>
#include <cstdio>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/eventloop.h>
#endif

#include "platform/Files.h"

namespace {

struct QueryValue {
    std::string Key, Value;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A query component as the browser encodes it: "+" is a blank, "%41" is "A"; a "%" without two
// hex digits stays as it is.
std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::vector<QueryValue> ParseQuery(const std::string& query) {
    std::vector<QueryValue> values;
    size_t start = !query.empty() && query[0] == '?' ? 1 : 0;
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string part = query.substr(start, end - start);
        const size_t eq = part.find('=');
        QueryValue v;
        v.Key = Unescape(part.substr(0, eq));
        if (eq != std::string::npos) v.Value = Unescape(part.substr(eq + 1));
        // One INI line holds one value: the rest of a value with a line break is dropped.
        const size_t cut = v.Value.find_first_of(std::string("\r\n\0", 3));
        if (cut != std::string::npos) v.Value.resize(cut);
        if (!v.Key.empty()) values.push_back(v);
        start = end + 1;
    }
    return values;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

bool SameKey(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::string MergeQueryIntoIni(const std::string& ini, const std::string& query) {
    const std::vector<QueryValue> values = ParseQuery(query);
    std::string out;
    size_t start = 0;
    while (start < ini.size()) {
        size_t end = ini.find('\n', start);
        end = end == std::string::npos ? ini.size() : end + 1;
        std::string line = ini.substr(start, end - start);
        start = end;
        std::string ending;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            ending.insert(ending.begin(), line.back());
            line.pop_back();
        }
        const std::string trimmed = Trim(line);
        const size_t eq = line.find('=');
        if (!trimmed.empty() && trimmed[0] != ';' && trimmed[0] != '[' && eq != std::string::npos) {
            const std::string key = Trim(line.substr(0, eq));
            for (const QueryValue& v : values) {
                if (SameKey(v.Key, key)) {
                    line = key + "=" + v.Value;
                    break; // the first mention in the query counts, as the first key does in a file
                }
            }
        }
        out += line + ending;
    }
    return out;
}

void ApplyPageQuery(const std::string& path) {
#ifdef __EMSCRIPTEN__
    const char* search = emscripten_run_script_string("location.search");
    const std::string query = search ? search : "";
#else
    const std::string query;
#endif
    if (query.size() < 2) return;
    std::string ini;
    if (!ReadWholeFile(path, &ini, 1u << 20)) return;
    const std::string merged = MergeQueryIntoIni(ini, query);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(merged.data(), 1, merged.size(), f);
    std::fclose(f);
}

#ifdef __EMSCRIPTEN__
namespace {

bool (*Pass)() = nullptr;

void BrowserFrame() {
    if (Pass()) return;
    emscripten_cancel_main_loop();
    emscripten_force_exit(0);
}

} // namespace

void RunBrowserPasses(bool (*pass)(), bool unpaced) {
    Pass = pass;
    emscripten_set_main_loop(BrowserFrame, 0, 0);
    if (unpaced) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    // Back to the browser; what main had on its stack stays where it is.
    emscripten_unwind_to_js_event_loop();
}
#endif
