// The INI reader on the largest file it reads: options.ini filled with distinct sections, and a
// game.ini whose one section holds as many numbered hints as fit, read key by key from "1" up to
// the first gap as the hint loader reads them.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/IniFile.h"
#include "tools/bench/Bench.h"

namespace bench {

namespace {

// Lines from line(0), line(1), ... while they fit in the largest file read; sets *count.
std::string LargestFile(const std::function<std::string(int)>& line, int* count) {
    std::string text;
    int n = 0;
    for (std::string next = line(n); text.size() + next.size() <= kIniMaxFile; next = line(++n))
        text += next;
    *count = n;
    return text;
}

// Best of three of what reading takes, and of a pass over every name.
void Measure(const char* what, const std::string& text, int names,
             const std::function<int(const IniFile&)>& pass) {
    double parse = 1e9, lookups = 1e9;
    int found = 0;
    for (int round = 0; round < 3; ++round) {
        IniFile ini;
        const double t0 = Wall();
        ini.Parse(text);
        const double t1 = Wall();
        found = pass(ini);
        const double t2 = Wall();
        parse = std::min(parse, t1 - t0);
        lookups = std::min(lookups, t2 - t1);
    }
    std::printf("  %s: %.1f MB, %d names, %d found\n", what, text.size() / 1e6, names, found);
    Row("read (Parse), best of 3", Fmt("%.1f ms", parse * 1e3));
    Row("every name looked up, best of 3",
        Fmt("%.1f ms (%.2f us each)", lookups * 1e3, lookups * 1e6 / names));
}

} // namespace

void IniSection() {
    std::printf("\nThe INI reader on the largest file read (%zu bytes)\n", kIniMaxFile);
    int sections = 0;
    const std::string options = LargestFile(
        [](int i) { return "[Section" + std::to_string(i) + "]\nScreen=" + std::to_string(i) + "\n"; },
        &sections);
    Measure("options.ini of distinct sections", options, sections, [sections](const IniFile& ini) {
        int found = 0;
        for (int i = 0; i < sections; ++i)
            found += ini.ReadInteger("section" + std::to_string(i), "SCREEN", -1) == i;
        return found;
    });
    int keys = 0;
    const std::string hints = LargestFile(
        [](int i) { return i == 0 ? std::string("[tree]\n") : std::to_string(i) + "=AN OLD TREE\n"; }, &keys);
    Measure("game.ini of numbered hints in one section", hints, keys - 1, [](const IniFile& ini) {
        int n = 0;
        std::string hint;
        while (ini.HasKey("tree", std::to_string(n + 1))) {
            hint = ini.ReadString("tree", std::to_string(n + 1), "00");
            ++n;
        }
        return n;
    });
}

} // namespace bench
