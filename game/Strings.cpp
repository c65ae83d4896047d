/*
 * Reads the title, intro and closing texts of the current language from one ini file into globals;
 * each call overwrites them all.
 */
#include "game/Strings.h"

#include "base/Settings.h"
#include "platform/Platform.h"

std::string TitleText;
std::string IntroText;
TStringEnding EndingTexts[kEndingTexts];

namespace {

// The order fixes the index in EndingTexts: 0 to 4 are the end1 texts, 5 to 8 the end2 texts.
constexpr const char* kEndingKeys[kEndingTexts] = {"end1_1", "end1_2", "end1_3", "end1_4", "end1_5",
                                                   "end2_1", "end2_2", "end2_3", "end2_4"};

} // namespace

void LoadMainTexts() {
    IniFile ini;
    ini.Open(ExecutableFolder() + "local\\" + LanguageFolder() + "\\main.ini");
    TitleText = ini.ReadString("main", "title", "");
    IntroText = ini.ReadString("main", "intro", "");
    for (int i = 0; i < kEndingTexts; ++i)
        EndingTexts[i] = ReadEnding(kEndingKeys[i], ini);
    ini.Close();
}

TStringEnding ReadEnding(const std::string& key, const IniFile& ini) {
    TStringEnding e;
    e.Text = ini.ReadString("endings", key, "");
    // Key end1_1 takes its place from end1_1_x and end1_1_y.
    e.Position.x = static_cast<float>(ini.ReadInteger("endings", key + "_x", 0));
    e.Position.y = static_cast<float>(ini.ReadInteger("endings", key + "_y", 0));
    e.Position.z = 0;
    return e;
}
