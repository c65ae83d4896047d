// Crafted INI files and what Windows' private-profile functions read from them (Wine's
// GetPrivateProfileStringA with a buffer of 2048, the most the game reads). IniFileTest checks
// the reader against the expected values; tests/windows/IniCompare.cpp runs the same files
// through the real functions under Wine and through the reader, and requires all three to agree.
#pragma once

#include <string>
#include <vector>

// Holds raw INI file bytes together with lookups and the value each lookup must give. IniCases
// builds the whole list anew on each call, and IniUtf16 turns a text into the bytes of a marked
// UTF-16 file for it. A caller parses the Bytes of a case once and then runs its Queries against
// that one result. A null Expected means that the key must not be found, which is not the same as
// an empty string, a key found with nothing after it.
struct IniQuery {
    const char* Section;
    const char* Key;
    const char* Expected; // nullptr: the caller's default
};

struct IniCase {
    const char* Name;
    // A std::string and not a char pointer, because UTF-16 text and the NUL case hold zero bytes
    // that would end a C string early.
    std::string Bytes; // the whole file
    std::vector<IniQuery> Queries;
};

// Works on code units, so a character beyond U+FFFF arrives as two surrogates and each is split on
// its own. "[" (0x005B) becomes 5B 00 in little-endian order and 00 5B in big-endian order.
inline std::string IniUtf16(const std::u16string& text, bool bigEndian) {
    std::string bytes;
    // The mark goes through the same loop as the text, so it comes out as FF FE or FE FF to match
    // the byte order.
    for (char16_t u : u"\ufeff" + text) {
        const char hi = char(u >> 8), lo = char(u & 0xff);
        bytes += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return bytes;
}

inline std::vector<IniCase> IniCases() {
    using namespace std::string_literals;
    // Static because a query keeps only the pointer from c_str(), which must outlive the returned
    // vector. 2047 is the 2048-byte buffer less its closing NUL. The value it stands for is 3000
    // letters in quotes, so the quotes go first and the cut comes after.
    static const std::string longest(2047, 'a');
    // Some literals are split, as in "\x0c" "A", because a hex escape would otherwise swallow a
    // following letter that is also a hex digit.
    return {
        {"UTF-8 with its mark",
         "\xef\xbb\xbf[Video]\r\nScreen=150\r\nName=caf\xc3\xa9 \xe2\x82\xac\r\n",
         {{"Video", "Screen", "150"}, {"Video", "Name", "caf\xe9 \x80"}}},
        {"UTF-8 with faults",
         "\xef\xbb\xbf[V]\nA=\xff|\xc3(|\xe2\x82|\xed\xa0\x80|\xc0\x80|\xf0\x9f\x98\x80|\xe4\xb8\xad\n",
         {{"V", "A", "?|?(|?|??|??|??|?"}}},
        {"UTF-16LE with its mark",
         IniUtf16(u"[Video]\r\nScreen=150\r\nName=caf\u00e9 \u20ac \u4e2d "
                  u"\U0001F600\r\n[Audio]\r\nSounds=0x20\r\n",
                  false),
         {{"Video", "Screen", "150"}, {"Video", "Name", "caf\xe9 \x80 ? ??"}, {"Audio", "Sounds", "0x20"}}},
        {"UTF-16BE with its mark",
         IniUtf16(u"[Video]\r\nScreen=150\r\n", true),
         {{"Video", "Screen", "150"}}},
        {"[ without ]",
         "[Video]\nA=1\n[Audio\nB=2\n[x=y\n",
         {{"Video", "A", "1"}, {"Video", "B", "2"}, {"Audio", "B", nullptr}, {"Video", "[x", "y"}}},
        {"section names",
         "[Video]]\nA=1\n[ Audio ]\nB=2\n[a]b]\nE=5\n[]\nF=6\n[Sec] tail\nG=7\n",
         {{"Video]", "A", "1"},
          {"Video", "A", nullptr},
          {"Audio", "B", "2"},
          {" Audio ", "B", "2"},
          {"a]b", "E", "5"},
          {"a", "E", nullptr},
          {"", "F", nullptr},
          {"Sec", "G", "7"}}},
        {"Windows' blanks",
         "\x0b[V]\x0c\n\x0b\x0c"
         "A\x1a=\t\x0bx\x0c \x1a\nB=\x01y\x01\n\x1c C=1\n",
         {{"V", "A", "x"}, {"V", "B", "\x01y\x01"}, {"V", "C", nullptr}, {"V", "\x1c C", "1"}}},
        {"blanks after values",
         "[V]\nA=val" + std::string(5000, ' ') + "\nB=v2" + std::string(4000, '\t') + "\x0b\x0c\n" + "C=\"" +
             std::string(3000, 'a') + "\"\n",
         {{"V", "A", "val"}, {"V", "B", "v2"}, {"V", "C", longest.c_str()}}},
        {"NUL bytes",
         "[Video]\nA=ab\0cd\nB=\"q\0r\"\nC\0x=1\nD=\0\n"s,
         {{"Video", "A", "ab"}, {"Video", "B", "\"q"}, {"Video", "C", "1"}, {"Video", "D", ""}}},
        {"lines without = and lines with ;",
         "[Video]\nA\nA=5\n;c=7\n; note\n",
         {{"Video", "A", nullptr}, {"Video", ";c", "7"}, {"Video", "; note", nullptr}}},
        {"case",
         "[ViDeo]\nsCrEeN=120\n[Gr\xd6\xdf"
         "e]\nK\xc9Y=1\n",
         {{"video", "SCREEN", "120"},
          {"gr\xf6\xdf"
           "e",
           "K\xc9Y", nullptr},
          {"Gr\xd6\xdf"
           "e",
           "k\xc9y", "1"}}},
        {"first of a name wins",
         "[Video]\nA=1\na=2\n[video]\nA=3\nB=4\n",
         {{"Video", "A", "1"}, {"Video", "B", nullptr}}},
        {"CR line ends, keys before the first section",
         "Top=1\r[Video]\rA=1\rB=2\r",
         {{"Video", "A", "1"}, {"Video", "B", "2"}, {"", "Top", "1"}}},
        {"quotes",
         "[V]\nA=\"x\"\nB='y'\nC=\"z'\nD=\"\nE=\"\"\nF= \" a \" \n",
         {{"V", "A", "x"},
          {"V", "B", "y"},
          {"V", "C", "\"z'"},
          {"V", "D", "\""},
          {"V", "E", ""},
          {"V", "F", " a "}}},
        {"integers",
         "[V]\nA=0x1F\nB=-20\nC= 150 \n",
         {{"V", "A", "0x1F"}, {"V", "B", "-20"}, {"V", "C", "150"}}},
    };
}
