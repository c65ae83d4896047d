// INI files read by the Windows private-profile rules: section and key names compared without
// regard to case and trimmed of blanks, values trimmed and stripped of one pair of enclosing
// quotes, values up to 2047 characters, lines starting with ";" are comments, the first of
// duplicate sections or keys wins, a line without "=" is no key. A missing file, section or key
// gives the caller's default, and so does a malformed integer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kIniMaxValue = 2047; // characters of a value that are read

class IniFile {
public:
    // Reads the whole file; a missing or unreadable file reads as empty. Always succeeds.
    void Open(const std::string& path);
    void Close();
    // Parses INI text directly (tests and fuzzing).
    void Parse(const std::string& text);

    bool HasKey(const std::string& section, const std::string& key) const;
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;

private:
    struct Entry {
        std::string Key;   // as written, trimmed
        std::string Value; // trimmed, unquoted, at most kIniMaxValue characters
    };
    struct Section {
        std::string Name;
        std::vector<Entry> Entries;
    };
    const Entry* Find(const std::string& section, const std::string& key) const;

    std::vector<Section> Sections;
};

// The whole value as an integer: an optional sign and decimal digits, or hexadecimal digits
// after "0x" or "0X", within 32 bits. False for anything else, an empty value included.
bool ParseIniInteger(const std::string& value, int32_t* out);
