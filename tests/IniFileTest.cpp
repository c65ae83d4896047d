// The INI reader follows the Windows private-profile rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "platform/Files.h"
#include "platform/IniFile.h"
#include "tests/IniCases.h"
#include "tests/TestSupport.h"

// Feeds INI text to the reader and compares what its lookups return. Text goes in through Parse,
// or through Open when the file itself matters, and comes out through ReadString, ReadInteger and
// ReadBool, each with a default for what is missing or malformed. HasKey tells a key with an empty
// value from one that is absent. The tests share no reader: each makes its own, and the
// table-driven ones make a new one for each text.
TEST(IniFile, StringsFollowProfileRules) {
    IniFile ini;
    // The text mixes CR LF, LF and a lone CR as line ends, and its last line has none.
    ini.Parse("; comment line\r\n"
              "[ Video ]\r\n"
              "  Screen = 150  \r\n"
              "Name=\"quoted value\"\n"
              "Single='x'\r"
              "Half=\"open\n"
              "NoEquals\n"
              "=nokey\n"
              "Empty=\n"
              "dup=first\n"
              "DUP=second\n"
              "Comment=150 ;note\n"
              "[video]\n"
              "Extra=never read\n"
              "[Last]\n"
              "Tail=no line end");
    // No value in the text is "def", so getting it back proves that the default was used. "Empty"
    // must give an empty string instead, since its line has an equals sign.
    struct Case {
        const char *section, *key, *expected;
    } cases[] = {
        {"video", "SCREEN", "150"},
        {"Video", "Name", "quoted value"},
        {"Video", "Single", "x"},
        {"Video", "Half", "\"open"},
        {"Video", "NoEquals", "def"},
        {"Video", "", "def"},
        {"Video", "Empty", ""},
        {"Video", "dup", "first"},
        {"Video", "Comment", "150 ;note"},
        {"Video", "Extra", "def"},
        {"Last", "Tail", "no line end"},
        {"Missing", "Screen", "def"},
        {"Video", "; comment line", "def"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "def"), c.expected) << c.section << "/" << c.key;
    EXPECT_TRUE(ini.HasKey("Video", "Empty"));
    EXPECT_FALSE(ini.HasKey("Video", "NoEquals"));
}

TEST(IniFile, IntegersAreWholeValues) {
    // Decimal numbers must fit a signed int, so 2147483648 gives the default, while hex may fill
    // all 32 bits and 0xFFFFFFFF reads as -1. The smallest int is written as a subtraction because
    // the literal 2147483648 does not fit an int.
    const std::pair<const char*, int> cases[] = {
        {"150", 150},
        {"-20", -20},
        {"+7", 7},
        {"0x1F", 31},
        {"0XfF", 255},
        {"0xFFFFFFFF", -1},
        {"abc", -99},
        {"12x", -99},
        {"150 ;note", -99},
        {"", -99},
        {"0x", -99},
        {"- 5", -99},
        {"2147483647", 2147483647},
        {"2147483648", -99},
        {"-2147483648", -2147483647 - 1},
        {"0x100000000", -99},
        {"\"42\"", 42},
    };
    for (const auto& c : cases) {
        IniFile ini;
        // The value passes through the string rules first, which is why "42" in quotes still reads
        // as a number.
        ini.Parse(std::string("[s]\nk=") + c.first + "\n");
        EXPECT_EQ(ini.ReadInteger("s", "k", -99), c.second) << '"' << c.first << '"';
    }
}

TEST(IniFile, LongValuesAndMissingFiles) {
    IniFile ini;
    ini.Parse("[s]\nk=" + std::string(3000, 'a') + "\n");
    EXPECT_EQ(ini.ReadString("s", "k", "").size(), kIniMaxValue);
    // Opening a missing file raises no error here; the lookups after it simply give their
    // defaults.
    ini.Open("/no/such/options.ini");
    EXPECT_EQ(ini.ReadInteger("Video", "Screen", 100), 100);
    EXPECT_TRUE(ini.ReadBool("Advanced", "Logo", true));
    // Each default below is the opposite of the expected result, so neither can pass by falling
    // back. Developer=2 shows that a number other than 1 also counts as true.
    ini.Parse("[Advanced]\nDeveloper=2\nLogo=0\n");
    EXPECT_TRUE(ini.ReadBool("Advanced", "Developer", false));
    EXPECT_FALSE(ini.ReadBool("Advanced", "Logo", true));
}

// Files as editors write them and as Windows reads them: marks of UTF-8 and UTF-16, section lines
// without "]" or with two, Windows' blanks, NUL bytes (the same files are checked against Windows'
// own functions under Wine, tests/windows/IniCompare.cpp).
TEST(IniFile, ReadsCraftedFilesAsWindowsDoes) {
    for (const IniCase& c : IniCases()) {
        IniFile ini;
        ini.Parse(c.Bytes);
        for (const IniQuery& q : c.Queries) {
            // A null Expected becomes the default passed to ReadString; HasKey then checks that
            // the key is really absent and did not just hold the same text.
            const std::string expected = q.Expected ? q.Expected : "def";
            EXPECT_EQ(ini.ReadString(q.Section, q.Key, "def"), expected)
                << c.Name << ": " << q.Section << "/" << q.Key;
            EXPECT_EQ(ini.HasKey(q.Section, q.Key), q.Expected != nullptr)
                << c.Name << ": " << q.Section << "/" << q.Key;
        }
    }
}

// The largest file read, filled with distinct sections or with the numbered keys of one hint
// section, reads whole: every name is found. One byte more and the file is no configuration.
TEST(IniFile, TheLargestFileReadsWhole) {
    const std::string dir = MakeTempDir();
    // Adds line(0), line(1) and so on while they fit, and returns the text with the number of
    // lines added. That number is also the index of the first line left out.
    const auto fill = [](const std::function<std::string(int)>& line) {
        std::string text;
        int n = 0;
        for (std::string next = line(n); text.size() + next.size() <= kIniMaxFile; next = line(++n))
            text += next;
        // Blank lines bring the text to exactly the limit, so that one more byte is enough to pass
        // it.
        text.resize(kIniMaxFile, '\n');
        return std::make_pair(text, n);
    };
    const auto [sections, sectionCount] =
        fill([](int i) { return "[s" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n"; });
    ASSERT_TRUE(WriteWholeFile(dir + "/sections.ini", sections + "\n"));
    ASSERT_TRUE(WriteWholeFile(dir + "/sections-max.ini", sections));
    IniFile ini;
    ini.Open(dir + "/sections.ini");
    EXPECT_EQ(ini.ReadString("s0", "k", "def"), "def") << "a file past the limit reads as empty";
    ini.Open(dir + "/sections-max.ini");
    EXPECT_GT(sectionCount, 200000);
    // Samples the first, second, middle and last sections, in capitals although the file has small
    // letters, so the lookup must ignore case here too.
    for (int i : {0, 1, sectionCount / 2, sectionCount - 1})
        EXPECT_EQ(ini.ReadInteger("S" + std::to_string(i), "K", -1), i);
    // The first section that did not fit, which shows that the count is exact.
    EXPECT_FALSE(ini.HasKey("s" + std::to_string(sectionCount), "k"));

    const auto [hints, hintCount] =
        fill([](int i) { return i == 0 ? "[tree]\n" : std::to_string(i) + "=h\n"; });
    ini.Parse(hints);
    int found = 0;
    // Stops at the first gap, so the count below is reached only if every number is present. With
    // one lookup per key, a search through all lines each time would make this loop's cost grow
    // with the square of the count.
    while (ini.HasKey("tree", std::to_string(found + 1)))
        ++found;
    EXPECT_EQ(found, hintCount - 1);
    EXPECT_EQ(ini.ReadString("tree", "1", ""), "h");
}
