// Any bytes as an INI file: the reader never crashes, every value it gives is within the length
// limit, and integers only come from values that are integers.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/IniFile.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    IniFile ini;
    ini.Parse(text);

    // The names the game asks for, and names taken from the input itself so that the fuzzer can
    // reach the lookups of sections and keys it made up.
    static const char* const kNames[][2] = {
        {"Video", "Screen"},       {"Audio", "Sounds"},  {"Audio", "Music"}, {"Advanced", "Local"},
        {"Advanced", "Developer"}, {"Advanced", "Logo"}, {"", ""},           {" video ", " SCREEN "},
    };
    std::string section, key;
    const size_t open = text.find('[');
    const size_t close = text.find(']', open == std::string::npos ? 0 : open);
    if (open != std::string::npos && close != std::string::npos)
        section = text.substr(open + 1, close - open - 1);
    const size_t eq = text.find('=', close == std::string::npos ? 0 : close);
    if (eq != std::string::npos) {
        size_t from = text.rfind('\n', eq);
        from = from == std::string::npos ? 0 : from + 1;
        key = text.substr(from, eq - from);
    }

    auto probe = [&](const std::string& s, const std::string& k) {
        const bool has = ini.HasKey(s, k);
        const std::string value = ini.ReadString(s, k, "default");
        Check(value.size() <= kIniMaxValue);
        if (!has) Check(value == "default");
        const int32_t a = ini.ReadInteger(s, k, 12345);
        const int32_t b = ini.ReadInteger(s, k, -777);
        int32_t parsed = 0;
        if (has && ParseIniInteger(value, &parsed)) {
            Check(a == parsed && b == parsed);
        } else {
            Check(a == 12345 && b == -777);
        }
        Check(ini.ReadBool(s, k, true) == (has && ParseIniInteger(value, &parsed) ? parsed != 0 : true));
    };
    for (const auto& n : kNames)
        probe(n[0], n[1]);
    probe(section, key);

    // The integer rule on its own, over the whole input.
    int32_t v = 0;
    if (ParseIniInteger(text, &v) && !text.empty() && text.size() < 12 &&
        text.find_first_of("xX") == std::string::npos) {
        // A decimal that parses is read back the same way strtoll reads it.
        Check(static_cast<long long>(v) == std::strtoll(text.c_str(), nullptr, 10));
    }
    return 0;
}
