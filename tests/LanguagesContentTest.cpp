// The language folders the content generator fills, as a table over the languages: every text is
// in its language's code page and uses only its font's glyphs, every language has the hints,
// texts and counts of the English, every text stays inside the 500 x 500 view whatever the Screen
// (the view is drawn in world units), every title of the menu is hit where it is drawn at every
// Screen, and the pictures are 8-bit RGBA as the texture loader expects, with each glyph in its
// cell.
#include <gtest/gtest.h>
#include <iconv.h>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "base/Utils.h"
#include "shell/Events.h"
#include "shell/Loading.h"
#include "shell/Loop.h"
#include "shell/Screen.h"
#include "tests/TestSupport.h"

namespace {

const std::string kLocal = std::string(VELMO_RUNTIME_DIR) + "/local/";

struct LanguageCase {
    const char* Code;
    const char* CodePage; // iconv's name of the code page its files are in
    const char* Foreign;  // bytes of letters that belong to a neighbouring language, never to this one
};

// In the order of the menu. Ukrainian has no Ё, Ъ, Ы, Э; Russian has no Ґ, Є, І, Ї.
const LanguageCase kLanguages[] = {
    {"en", "CP1252", ""},
    {"ru", "CP1251", "\xA5\xB4\xAA\xBA\xB2\xB3\xAF\xBF"},
    {"de", "CP1252", ""},
    {"fr", "CP1252", ""},
    {"es", "CP1252", ""},
    {"it", "CP1252", ""},
    {"pt", "CP1252", ""},
    {"uk", "CP1251", "\xA8\xB8\xDA\xFA\xDB\xFB\xDD\xFD"},
};
constexpr int kView = 500;                  // world units, both axes
constexpr std::size_t kDrawableGlyphs = 63; // glyph lists exist for positions 1 to 63

// Sections and keys lower-cased, as the game's reader compares them without regard to case.
using Ini = std::map<std::string, std::map<std::string, std::string>>;

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

Ini ReadIni(const std::string& path) {
    Ini ini;
    std::ifstream in(path, std::ios::binary);
    std::string line, section;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            section = Lower(line.substr(1, line.find(']') - 1));
            ini[section];
        } else if (const auto eq = line.find('='); eq != std::string::npos) {
            ini[section][Lower(line.substr(0, eq))] = line.substr(eq + 1);
        }
    }
    return ini;
}

std::string Value(const Ini& ini, const std::string& section, const std::string& key) {
    const auto s = ini.find(section);
    if (s == ini.end()) return {};
    const auto v = s->second.find(key);
    return v == s->second.end() ? std::string() : v->second;
}

std::string FirstLine(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::getline(in, line);
    return line;
}

// The lines of a text as drawn: split at "^B", colour codes removed.
std::vector<std::string> DrawnLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '^') {
            lines.back() += text[i];
        } else if (i + 1 < text.size() && text[++i] == 'B') {
            lines.emplace_back();
        }
    }
    return lines;
}

// Whether the bytes are text of the code page (iconv refuses the bytes it leaves undefined).
bool InCodePage(const std::string& bytes, const char* codePage) {
    iconv_t cd = iconv_open("UTF-8", codePage);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::string in = bytes;
    std::string out(bytes.size() * 4 + 4, '\0');
    char* inp = in.data();
    char* outp = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    const bool ok = iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0;
    iconv_close(cd);
    return ok;
}

// A text of the language: in its code page, free of its neighbours' letters, and drawn only
// with characters its font holds.
void ExpectText(const std::string& text, const LanguageCase& lang, const std::string& order,
                const std::string& where) {
    EXPECT_TRUE(InCodePage(text, lang.CodePage)) << where << ": not " << lang.CodePage;
    EXPECT_EQ(text.find_first_of(lang.Foreign), std::string::npos) << where << ": a letter of another language";
    for (const std::string& line : DrawnLines(text))
        for (char c : line)
            EXPECT_LT(order.find(c), kDrawableGlyphs)
                << where << ": character 0x" << std::hex << unsigned(static_cast<unsigned char>(c))
                << " is not in the font";
}

// Printed with its first character centred on (x, y): glyphs 2 advances wide, lines 2.5
// advances apart. A tooltip's box also grows with the codes in the text.
void ExpectInView(const std::string& text, double x, double y, double advance, double lineStep, bool tooltip,
                  const std::string& where) {
    const std::vector<std::string> lines = DrawnLines(text);
    EXPECT_GE(x - advance, 0.0) << where;
    EXPECT_LE(y + advance, kView) << where;
    EXPECT_GE(y - lineStep * double(lines.size() - 1) - advance, 0.0) << where;
    for (const std::string& line : lines) {
        EXPECT_LE(x + advance * double(line.size()), kView) << where << ": line too long";
        // Lines break between words: none starts or ends with a space.
        EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << where << ": \"" << line << "\"";
    }
    if (tooltip) {
        EXPECT_LE(x + 10.0 * double(text.size() - 1) + 16.0, kView) << where << ": box";
    }
}

void ExpectTooltipInView(const std::string& text, double x, double y, const std::string& where) {
    ExpectInView(text, x, y, 10.0, 25.0, true, where);
}

struct PngHeader {
    unsigned Width = 0, Height = 0, BitDepth = 0, ColourType = 0;
};

PngHeader ReadPngHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char b[26] = {};
    in.read(reinterpret_cast<char*>(b), sizeof b);
    auto be32 = [&](int at) {
        return unsigned(b[at]) << 24 | unsigned(b[at + 1]) << 16 | unsigned(b[at + 2]) << 8 | b[at + 3];
    };
    if (!in || png_sig_cmp(b, 0, 8) != 0 || std::string(b + 12, b + 16) != "IHDR") return {};
    return {be32(16), be32(20), b[24], b[25]};
}

std::vector<unsigned char> ReadRgba(const std::string& path, unsigned& w, unsigned& h) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::vector<unsigned char> pixels;
    if (png_image_begin_read_from_file(&image, path.c_str())) {
        image.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) pixels.clear();
    }
    w = image.width;
    h = image.height;
    png_image_free(&image);
    return pixels;
}

// A pickable object of the playing field: its hint anchor and how many states it shows.
struct HintedObject {
    const char* Name;
    double X, Y;
    int States;
};

const HintedObject kHintedObjects[] = {
    {"sky", 23, 470, 2},          {"bottom", 204, 75, 1},       {"bottom_back1", 204, 75, 1},
    {"bottom_back2", 204, 75, 1}, {"piston_base", 268, 154, 2}, {"lantern1", 39, 290, 2},
    {"lantern2", 435, 218, 2},    {"lantern3", 102, 164, 2},    {"ground", 119, 166, 1},
    {"hill", 95, 227, 1},         {"tap", 15, 150, 2},          {"tap_water", 73, 52, 1},
    {"tree", 362, 360, 2},        {"house2", 250, 260, 2},      {"house1", 250, 276, 2},
    {"pit", 32, 242, 2},          {"lever", 175, 169, 2},       {"clouds", 272, 450, 1},
    {"gearwheel", 89, 70, 3},     {"state", 23, 470, 1},
};

void PrintTo(const LanguageCase& lang, std::ostream* os) { *os << lang.Code; }

class LanguageContent : public testing::TestWithParam<LanguageCase> {
protected:
    std::string Dir() const { return kLocal + GetParam().Code + "/"; }
    std::string Order() const { return FirstLine(Dir() + "font.txt").substr(0, 64); }
};

TEST(LanguagesList, NamesEveryLanguageFolderOnePerLine) {
    std::ifstream in(kLocal + "languages.txt", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string expected;
    for (const LanguageCase& lang : kLanguages)
        expected += std::string(lang.Code) + "\n";
    EXPECT_EQ(all, expected);
}

TEST_P(LanguageContent, HintsCoverEveryPickableStateAndFit) {
    const Ini hints = ReadIni(Dir() + "game.ini");
    const std::string order = Order();
    for (const HintedObject& o : kHintedObjects) {
        const auto section = hints.find(o.Name);
        ASSERT_NE(section, hints.end()) << o.Name;
        for (int state = 1; state <= o.States; ++state) {
            const std::string where = std::string(o.Name) + " state " + std::to_string(state);
            const auto hint = section->second.find(std::to_string(state));
            ASSERT_NE(hint, section->second.end()) << where;
            EXPECT_FALSE(hint->second.empty()) << where;
            ExpectText(hint->second, GetParam(), order, where);
            ExpectTooltipInView(hint->second, o.X, o.Y, where);
            // A tooltip is one line high, and a colour code would show its text at full opacity
            // before the box fades in.
            EXPECT_EQ(hint->second.find('^'), std::string::npos) << where;
        }
    }
}

// Every language has the English sections and keys, so that the game shows a hint for the same
// states and reads the same closing texts whatever the language.
TEST_P(LanguageContent, HoldsTheSectionsAndKeysOfTheEnglish) {
    for (const char* file : {"game.ini", "main.ini"}) {
        const Ini english = ReadIni(kLocal + "en/" + file);
        const Ini own = ReadIni(Dir() + file);
        ASSERT_FALSE(english.empty()) << file;
        ASSERT_EQ(own.size(), english.size()) << file;
        for (const auto& [section, keys] : english) {
            const auto it = own.find(section);
            ASSERT_NE(it, own.end()) << file << " [" << section << "]";
            std::vector<std::string> want, got;
            for (const auto& kv : keys)
                want.push_back(kv.first);
            for (const auto& kv : it->second)
                got.push_back(kv.first);
            EXPECT_EQ(got, want) << file << " [" << section << "]";
        }
    }
    // The closing texts stand where the English ones do.
    const Ini english = ReadIni(kLocal + "en/main.ini");
    const Ini own = ReadIni(Dir() + "main.ini");
    for (const auto& [key, value] : english.at("endings")) {
        const std::string suffix = key.substr(key.size() - 2);
        if (suffix == "_x" || suffix == "_y") {
            EXPECT_EQ(Value(own, "endings", key), value) << key;
        }
    }
}

TEST_P(LanguageContent, MainTextsUseTheFontAndFit) {
    const Ini main = ReadIni(Dir() + "main.ini");
    const std::string order = Order();
    const std::string title = Value(main, "main", "title");
    const std::string intro = Value(main, "main", "intro");
    ASSERT_FALSE(title.empty());
    ASSERT_FALSE(intro.empty());
    ExpectText(title, GetParam(), order, "title");
    ExpectText(intro, GetParam(), order, "intro");
    // The title stands at (282, 225) at size 100, the intro is typed at size 80 from (30, 120).
    EXPECT_EQ(DrawnLines(title).size(), 1u);
    ExpectInView(title, 282, 225, 10.0, 25.0, false, "title");
    ExpectInView(intro, 30, 120, 8.0, 20.0, false, "intro");

    for (const char* key :
         {"end1_1", "end1_2", "end1_3", "end1_4", "end1_5", "end2_1", "end2_2", "end2_3", "end2_4"}) {
        const std::string text = Value(main, "endings", key);
        const std::string x = Value(main, "endings", std::string(key) + "_x");
        const std::string y = Value(main, "endings", std::string(key) + "_y");
        ASSERT_FALSE(text.empty() || x.empty() || y.empty()) << key;
        ExpectText(text, GetParam(), order, key);
        ExpectTooltipInView(text, std::stoi(x), std::stoi(y), key);
        EXPECT_EQ(text.find('^'), std::string::npos) << key; // fades in with its box
    }
}

TEST_P(LanguageContent, PicturesAreRgbaAndGlyphsStayInTheirCells) {
    const PngHeader title = ReadPngHeader(Dir() + "title.png");
    EXPECT_EQ(title.BitDepth, 8u);
    EXPECT_EQ(title.ColourType, unsigned(PNG_COLOR_TYPE_RGBA));
    EXPECT_EQ(title.Width, title.Height * 8) << "the menu draws it 128 x 16";

    const PngHeader sheet = ReadPngHeader(Dir() + "font.png");
    EXPECT_EQ(sheet.BitDepth, 8u);
    EXPECT_EQ(sheet.ColourType, unsigned(PNG_COLOR_TYPE_RGBA));
    ASSERT_EQ(sheet.Width, sheet.Height);
    ASSERT_EQ(sheet.Width % 8, 0u);

    unsigned w = 0, h = 0;
    const std::vector<unsigned char> rgba = ReadRgba(Dir() + "font.png", w, h);
    ASSERT_EQ(rgba.size(), std::size_t(w) * h * 4);
    const std::string order = Order();
    EXPECT_TRUE(InCodePage(order, GetParam().CodePage)) << "font.txt";
    const unsigned cell = w / 8;
    for (std::size_t k = 0; k < std::min(order.size(), kDrawableGlyphs); ++k) {
        // Neighbouring glyph quads overlap by half and mipmaps blur: ink belongs in the middle.
        bool inked = false, strays = false;
        for (unsigned y = 0; y < cell; ++y)
            for (unsigned x = 0; x < cell; ++x) {
                const unsigned char alpha =
                    rgba[((std::size_t(k / 8) * cell + y) * w + (k % 8) * cell + x) * 4 + 3];
                const bool edge = x < cell / 8 || x >= cell - cell / 8 || y == 0 || y == cell - 1;
                inked = inked || alpha > 128;
                strays = strays || (edge && alpha > 32);
            }
        EXPECT_EQ(inked, order[k] != ' ') << "cell " << k;
        EXPECT_FALSE(strays) << "cell " << k << " reaches its border";
    }
}

// The developer overlay labels its figures with Russian words in every language ("фпс",
// "частиц", "ветер" in code page 1251); the Cyrillic sheets must draw them and the figures.
TEST(LanguagesList, CyrillicFontsDrawTheOverlay) {
    for (const char* code : {"ru", "uk"}) {
        const std::string order = FirstLine(kLocal + code + "/font.txt").substr(0, 64);
        for (char c : std::string("\xF4\xEF\xF1 \xF7\xE0\xF1\xF2\xE8\xF6 \xE2\xE5\xF2\xE5\xF0 -0123456789,"))
            EXPECT_LT(order.find(c), kDrawableGlyphs) << code << ": 0x" << std::hex << unsigned(c & 0xFF);
    }
}

// The menu of all the languages at every Screen from 50 to 300: the pointer on any pixel row
// where a title's lettering is drawn chooses that title's language. A title's picture fills its
// 128 x 16 quad; the world's 499 units span the client's height.
TEST(LanguagesList, EveryTitleIsHitWhereItIsDrawnAtEveryScreen) {
    TestPlatform(); // current folder: the runtime folder
    Language.clear();
    LanguageCount = 0;
    LoadResources();
    ASSERT_EQ(LanguageCount, int(std::size(kLanguages)));
    const TScreen saved = Screen;
    for (int percent = 50; percent <= 300; ++percent) {
        Screen.Scale = static_cast<float>(percent) / 100.0f;
        Screen.Width = Screen.Height = RoundInt(500.0 * Screen.Scale);
        const double pixelsPerUnit = Screen.Height / double(View.Size);
        for (int k = 0; k < LanguageCount; ++k) {
            const double centre = LanguageTop - k * LanguageSpacing;
            ASSERT_GE(centre - 8, 0.0);
            ASSERT_LE(centre + 8, View.Size);
            unsigned w = 0, h = 0;
            const std::vector<unsigned char> rgba = ReadRgba(kLocal + kLanguages[k].Code + "/title.png", w, h);
            ASSERT_EQ(rgba.size(), std::size_t(w) * h * 4) << kLanguages[k].Code;
            int inkRows = 0;
            for (unsigned row = 0; row < h; ++row) {
                bool ink = false;
                for (unsigned x = 0; x < w && !ink; ++x)
                    ink = rgba[(std::size_t(row) * w + x) * 4 + 3] > 128;
                if (!ink) continue;
                ++inkRows;
                // The world y the row is drawn at, the client pixel row (from the top) it lands
                // on, and a pointer there.
                const double y = centre + 8 - 16.0 * (row + 0.5) / h;
                const int fromTop = Screen.Height - 1 - static_cast<int>(std::floor(y * pixelsPerUnit));
                PlatformEvent moved;
                moved.Kind = EventKind::PointerMoved;
                moved.X = Screen.Width / 2;
                moved.Y = fromTop;
                LanguageMenuActive = true;
                WindowProc(moved);
                Language = "none";
                LanguageClick();
                ASSERT_EQ(Language, kLanguages[k].Code) << "Screen " << percent << ", title row " << row;
            }
            EXPECT_GT(inkRows, int(h) / 3) << kLanguages[k].Code << ": the title hardly shows";
        }
    }
    Screen = saved;
    LanguageMenuActive = false;
    LanguageCount = 0;
    Language.clear();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageContent, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.Code; });

} // namespace
