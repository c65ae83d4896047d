// INI files read as Windows' private-profile functions read them:
//  - a file that starts with a UTF-8 mark (EF BB BF) is UTF-8, one that starts with a UTF-16 mark
//    (FF FE or FE FF) is UTF-16 of that byte order; both become the game's single-byte text
//    (Windows-1252, "?" for a character it lacks). Any other file is single-byte text already.
//  - lines end at LF or CR; blanks (space, tab, vertical tab, form feed, CR and ^Z) are trimmed
//    from both ends of a line, a name and a value;
//  - a line that starts with "[" and has a "]" starts a section named by what lies between the
//    "[" and the last "]"; any other line is a key line, a line starting with ";" included;
//  - a key line is "name = value"; a line without "=" names a key without a value, which reads
//    as missing; a line with an empty name is nothing;
//  - names and values end at a NUL byte; a value loses one pair of enclosing quotes (" or ') and
//    is read up to 2047 characters;
//  - section and key names are compared without regard to ASCII case; the first of duplicate
//    sections or keys wins, and the keys of a repeated section are not read; lines before the
//    first section line belong to a section with an empty name (so "[]" repeats it).
// A missing file, section or key gives the caller's default, and so does a malformed integer.
// Reading takes time in proportion to the file's size times the log of its line count, and a
// lookup the log: the names are indexed, sorted without regard to case.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kIniMaxValue = 2047;    // characters of a value that are read
constexpr size_t kIniMaxFile = 4u << 20; // bytes; a larger file is no configuration and reads as empty

class IniFile {
public:
    // Reads the whole file; a missing, unreadable or oversized file reads as empty. Always succeeds.
    void Open(const std::string& path);
    void Close();
    // Parses the bytes of a file directly (tests and fuzzing).
    void Parse(const std::string& bytes);

    bool HasKey(const std::string& section, const std::string& key) const;
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;

private:
    struct Span {
        uint32_t Begin = 0; // offset in Text
        uint32_t Size = 0;  // characters
    };
    struct Key {
        uint32_t Section; // index in Sections of the section it was read under
        Span Name;        // trimmed, up to a NUL
        Span Value;       // trimmed, up to a NUL, unquoted, at most kIniMaxValue characters
        bool HasValue;    // false for a line without "=", which reads as no key
    };
    const Key* Find(const std::string& section, const std::string& key) const;

    std::string Text;             // the file as single-byte text; every Span points into it
    std::vector<Span> Sections;   // every section line in file order, after the unnamed first one
    std::vector<uint32_t> ByName; // indices in Sections of the first of each name, sorted by name
    std::vector<Key> Keys;        // the first of each name in each first section, sorted by
                                  // section, then name
};

// The whole value as an integer: an optional sign and decimal digits, or hexadecimal digits
// after "0x" or "0X", within 32 bits. False for anything else, an empty value included.
bool ParseIniInteger(const std::string& value, int32_t* out);
