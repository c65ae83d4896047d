// The INI reader follows the Windows private-profile rules.
#include <gtest/gtest.h>

#include <string>

#include "platform/IniFile.h"

TEST(IniFile, StringsFollowProfileRules) {
    IniFile ini;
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
        ini.Parse(std::string("[s]\nk=") + c.first + "\n");
        EXPECT_EQ(ini.ReadInteger("s", "k", -99), c.second) << '"' << c.first << '"';
    }
}

TEST(IniFile, LongValuesAndMissingFiles) {
    IniFile ini;
    ini.Parse("[s]\nk=" + std::string(3000, 'a') + "\n");
    EXPECT_EQ(ini.ReadString("s", "k", "").size(), kIniMaxValue);
    ini.Open("/no/such/options.ini");
    EXPECT_EQ(ini.ReadInteger("Video", "Screen", 100), 100);
    EXPECT_TRUE(ini.ReadBool("Advanced", "Logo", true));
    ini.Parse("[Advanced]\nDeveloper=2\nLogo=0\n");
    EXPECT_TRUE(ini.ReadBool("Advanced", "Developer", false));
    EXPECT_FALSE(ini.ReadBool("Advanced", "Logo", true));
}
