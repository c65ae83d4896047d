// The language's main texts: title, intro text and the nine closing texts, from main.ini. The
// shell's intro reads the title and the intro text, the game frame the title (over the menu) and
// the closing texts.
#pragma once

#include <string>

#include "base/Utils.h"
#include "platform/IniFile.h"

struct TStringEnding {
    std::string Text;
    Vec3 Position; // x, y from main.ini; z = 0
};

constexpr int kEndingTexts = 9; // end1_1..end1_5, then end2_1..end2_4

// Written by LoadMainTexts each time the game objects are created.
extern std::string TitleText;
extern std::string IntroText;
extern TStringEnding EndingTexts[kEndingTexts];

void LoadMainTexts();
TStringEnding ReadEnding(const std::string& key, const IniFile& ini);
