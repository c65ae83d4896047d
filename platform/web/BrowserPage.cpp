#include "platform/web/BrowserPage.h"

#include <cctype>
#include <cstdio>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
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
    // The game's page adds options of its own after the query's (Module.pageOptions: the drawing
    // scale it fitted to the window), so that a key the player put in the query wins.
    const char* search = emscripten_run_script_string(
        "location.search + (typeof Module !== 'undefined' && Module.pageOptions || '')");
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

// The page away: see PauseWhileAway.
bool (*Restore)() = nullptr;  // rebuilds what the GL held; null until PauseWhileAway
bool Hidden = false;          // the page is hidden, as its visibility events last said
bool Paused = false;          // no pass runs
bool RestoreDue = false;      // the context came back; what the GL held is yet to be rebuilt
uint64_t AwayCounts = 0;      // SDL counter units the page has been paused, in all
uint64_t LastReading = 0;     // the latest PageCounter value handed out
bool SoundSuspended = false;  // the pause suspended a running AudioContext, to resume after
bool Resumed = false;         // the pause is over; the page's clock goes on from the next reading

// SDL's audio plays through one AudioContext; a hidden page must not go on sounding, and the
// mix must not run on past the game.
void SuspendSound(bool suspend) {
    if (suspend == SoundSuspended) return;
    SoundSuspended = EM_ASM_INT({
        var audio = Module['SDL2'] && Module['SDL2'].audioContext;
        if (!audio) return 0;
        if ($0) {
            if (audio.state !== 'running') return 0;
            audio.suspend();
            return 1;
        }
        audio.resume();
        return 0;
    }, suspend);
}

void Pause() {
    if (Paused) return;
    Paused = true;
    SuspendSound(true);
}

void Resume() {
    Paused = false;
    Resumed = true;
    SuspendSound(false);
}

bool ContextLost() {
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_get_current_context();
    return context && emscripten_is_webgl_context_lost(context);
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    Hidden = e->hidden;
    if (Hidden) Pause(); // a hidden page gets no display frames to notice it in
    return EM_FALSE;
}

// Taking the loss (preventing its default) is what lets the browser give the context back.
EM_BOOL OnContextLost(int, const void*, void*) {
    Pause();
    return EM_TRUE;
}

EM_BOOL OnContextRestored(int, const void*, void*) {
    RestoreDue = true;
    return EM_TRUE;
}

// Whether this display frame's pass may run; pauses and resumes the page as it comes and goes.
bool PageHere() {
    if (!Restore) return true;
    if (Hidden || ContextLost()) {
        Pause();
        return false;
    }
    if (RestoreDue) {
        if (!Restore()) return false;
        RestoreDue = false;
    }
    if (Paused) Resume();
    return true;
}

void BrowserFrame() {
    if (!PageHere()) return;
    if (Pass()) return;
    emscripten_cancel_main_loop();
    emscripten_force_exit(0);
}

} // namespace

void PauseWhileAway(bool (*restore)()) {
    Restore = restore;
    EmscriptenVisibilityChangeEvent status;
    if (emscripten_get_visibility_status(&status) == EMSCRIPTEN_RESULT_SUCCESS) Hidden = status.hidden;
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, OnVisibility);
    emscripten_set_webglcontextlost_callback("#canvas", nullptr, EM_TRUE, OnContextLost);
    emscripten_set_webglcontextrestored_callback("#canvas", nullptr, EM_TRUE, OnContextRestored);
}

uint64_t PageCounter() {
    // While paused nothing steps; a reading then is where the pause began. The first reading
    // after it is that again, so the pass that ends the pause runs no step the one before it had
    // not earned: it shows the game at the moment it stopped.
    if (Paused) return LastReading;
    const uint64_t now = SDL_GetPerformanceCounter();
    if (Resumed) {
        AwayCounts = now - LastReading;
        Resumed = false;
    }
    LastReading = now - AwayCounts;
    return LastReading;
}

uint32_t PageTicks() {
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t awayMs = freq ? AwayCounts / freq * 1000 + AwayCounts % freq * 1000 / freq : 0;
    return SDL_GetTicks() - static_cast<uint32_t>(awayMs);
}

void RunBrowserPasses(bool (*pass)(), bool unpaced) {
    Pass = pass;
    // The page's own script tells a start that failed (main came back without passes) from one
    // that runs.
    EM_ASM({ Module['velmoPassesStarted'] = true; });
    emscripten_set_main_loop(BrowserFrame, 0, 0);
    if (unpaced) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    // Back to the browser; what main had on its stack stays where it is.
    emscripten_unwind_to_js_event_loop();
}
#endif
