// local/languages.txt and one folder per language: title picture, font sheet and glyph order,
// main texts and hints. The game reads single-byte text, so each language goes out in its code
// page (1252 for the Latin languages, 1251 for the Cyrillic ones); every file ends its lines with
// LF.
#include "tools/gen/Gen.h"
#include "tools/gen/languages/LanguageTexts.h"
#include "tools/gen/languages/Lettering.h"

#include <cstdio>
#include <filesystem>

namespace gen {
namespace {

constexpr char kUnmapped = '@'; // drawn by the font for characters it lacks

// The byte a language's files hold for a character; kUnmapped when their code page lacks it.
char EncodeChar(const LanguageTexts& lang, std::uint32_t c) {
    unsigned char byte = 0;
    return EncodeByte(lang.Page, c, &byte) ? static_cast<char>(byte) : kUnmapped;
}

// The bytes a language's files hold for a UTF-8 text.
std::string Encode(const LanguageTexts& lang, const std::string& utf8) {
    std::string out;
    for (std::uint32_t c : DecodeUtf8(utf8))
        out += EncodeChar(lang, c);
    return out;
}

bool WriteText(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
}

std::string MainIni(const LanguageTexts& lang) {
    static const char* const kEndingKeys[] = {"end1_1", "end1_2", "end1_3", "end1_4", "end1_5",
                                              "end2_1", "end2_2", "end2_3", "end2_4"};
    std::string s = "[main]\n";
    s += "title=" + Encode(lang, lang.Title) + "\n";
    s += "intro=" + Encode(lang, lang.Intro) + "\n";
    s += "\n[endings]\n";
    for (std::size_t k = 0; k < lang.Endings.size() && k < 9; ++k) {
        const EndingText& e = lang.Endings[k];
        const std::string key = kEndingKeys[k];
        s += key + "=" + Encode(lang, e.Text) + "\n";
        s += key + "_x=" + std::to_string(e.X) + "\n";
        s += key + "_y=" + std::to_string(e.Y) + "\n";
    }
    return s;
}

std::string GameIni(const LanguageTexts& lang) {
    std::string s;
    for (const HintSection& section : lang.GameHints) {
        if (!s.empty()) s += "\n";
        s += "[" + section.Object + "]\n";
        for (std::size_t i = 0; i < section.Hints.size(); ++i)
            s += std::to_string(i + 1) + "=" + Encode(lang, section.Hints[i]) + "\n";
    }
    return s;
}

// The characters a text draws, as the font sees them ("^" and the code after it draw nothing),
// added to drawn; characters the files' encoding lacks go to lost.
void AddDrawn(const LanguageTexts& lang, const std::string& utf8, std::string* drawn, CodePoints* lost) {
    for (std::uint32_t c : DecodeUtf8(utf8))
        if (c != std::uint32_t(kUnmapped) && EncodeChar(lang, c) == kUnmapped) lost->push_back(c);
    const std::string bytes = Encode(lang, utf8);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '^') {
            ++i;
        } else if (drawn->find(bytes[i]) == std::string::npos) {
            *drawn += bytes[i];
        }
    }
}

// Every character the language's texts, the overlay's figures and labels and the stand-in "@"
// draw must sit at a place of the glyph order the font can draw: places 1 to 63 (glyph lists
// exist for those only), so a sheet of 64 cells shows at most 63 characters. The build stops
// with the reason otherwise, instead of the game printing "@" in their place.
bool CheckGlyphOrder(const LanguageTexts& lang, const std::string& order) {
    constexpr std::size_t kDrawablePlaces = 63;
    const char* const code = lang.Code.c_str();
    std::string drawn;
    CodePoints lost;
    // The overlay's numbers and cursor position, and the hint a missing one shows ("0000").
    AddDrawn(lang, "0123456789, -@", &drawn, &lost);
    AddDrawn(lang, lang.OverlayLabels, &drawn, &lost);
    AddDrawn(lang, lang.Title, &drawn, &lost);
    AddDrawn(lang, lang.Intro, &drawn, &lost);
    for (const EndingText& e : lang.Endings)
        AddDrawn(lang, e.Text, &drawn, &lost);
    for (const HintSection& section : lang.GameHints)
        for (const std::string& hint : section.Hints)
            AddDrawn(lang, hint, &drawn, &lost);
    bool ok = lost.empty();
    for (std::uint32_t c : lost)
        std::fprintf(stderr, "velmo-gen: %s: \"%s\" is used, but the language's files cannot hold it\n", code,
                     EncodeUtf8(c).c_str());
    if (drawn.size() > kDrawablePlaces) {
        std::fprintf(stderr,
                     "velmo-gen: %s: the texts and labels use %zu characters; a font sheet shows %zu\n", code,
                     drawn.size(), kDrawablePlaces);
        return false;
    }
    if (order.size() > 64) {
        std::fprintf(stderr, "velmo-gen: %s: the glyph order has %zu characters; a font sheet has 64 cells\n",
                     code, order.size());
        ok = false;
    }
    for (char c : drawn) {
        const std::size_t place = order.find(c);
        if (place < kDrawablePlaces) continue;
        const std::string shown = EncodeUtf8(DecodeByte(lang.Page, static_cast<unsigned char>(c)));
        std::fprintf(stderr, "velmo-gen: %s: \"%s\" is used, but %s\n", code, shown.c_str(),
                     place == std::string::npos ? "is not in the glyph order"
                                                : "sits past the places a font draws");
        ok = false;
    }
    return ok;
}

bool WriteLanguage(const std::string& local, const LanguageTexts& lang) {
    const std::string dir = local + "/" + lang.Code;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string order = Encode(lang, lang.GlyphOrder);
    if (!CheckGlyphOrder(lang, order)) return false;
    CodePoints glyphs;
    for (char b : order)
        glyphs.push_back(DecodeByte(lang.Page, static_cast<unsigned char>(b)));
    bool ok = WriteText(dir + "/font.txt", order + "\n");
    ok = WriteText(dir + "/main.ini", MainIni(lang)) && ok;
    ok = WriteText(dir + "/game.ini", GameIni(lang)) && ok;
    ok = WriteFontSheet(dir + "/font.png", glyphs, lang.Letters, lang.Marks, lang.CapHeight) && ok;
    ok = WriteTitlePicture(dir + "/title.png", lang.MenuName, lang.Letters) && ok;
    return ok;
}

} // namespace

bool GenerateLanguages(const std::string& root) {
    const std::string local = root + "/local";
    std::error_code ec;
    std::filesystem::create_directories(local, ec);
    std::string list;
    bool ok = true;
    for (const LanguageTexts& lang : AllLanguages()) {
        list += lang.Code + "\n";
        ok = WriteLanguage(local, lang) && ok;
    }
    return WriteText(local + "/languages.txt", list) && ok;
}

} // namespace gen
