/*
 * Loads what the program needs at start-up and runs the language menu. LoadResources decides
 * whether the menu is needed; while it is open, LanguageMenuRender draws the entries and
 * LanguageClick stores the choice in Language and clears LanguageMenuActive, which lets the game
 * start. The decoder is given the file list first, the font once a language is known, and its
 * counts are kept when it stops.
 */
#include "shell/Loading.h"

#include "audio/AudioLifecycle.h"
#include "audio/Sound.h"
#include "game/GameScene.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "render/Color.h"
#include "render/Font.h"
#include "render/Models.h"
#include "render/Textures.h"
#include "shell/Intro.h"
#include "shell/Loop.h"
#include "shell/Options.h"
#include "shell/Screen.h"
#include "shell/Window.h"

TLanguage Languages[kMaxLanguages];
int LanguageCount = 0;
float LanguageTop = 0;

namespace {

float EntryY(int k) { return LanguageTop - static_cast<float>(k) * LanguageSpacing; }

// Only the height is tested, so a click at any x counts. The bands are 16 high and 30 apart, so at
// most one entry is hovered.
bool Hovers(float y) { return y - 8 < MousePos.y && MousePos.y < y + 8; }

} // namespace

DecodeAheadCounts StartupDecoding;

std::vector<std::string> StartupFiles() {
    std::vector<std::string> files;
    AppendTablePictures(&files);
    for (int id = 0; id < kSoundCount; ++id)
        files.push_back(SoundFile(id));
    AppendScenePictures(&files);
    if (!Language.empty()) files.push_back(FontPicture());
    return files;
}

void StartDecodingAhead() { DecodeAheadStart(StartupFiles()); }

void DecodeFontAhead() {
    if (!Language.empty()) DecodeAheadAdd(FontPicture());
    DecodeAheadAllNamed();
}

void StopDecodingAhead() { StartupDecoding = DecodeAheadStop(); }

void LoadResources() {
    BuildDisplayLists();
    LoadTextures();
    LoadSounds();
    IntroInit();
    // With a language already set the menu never opens, and the first program pass goes straight
    // to the game.
    if (!Language.empty()) {
        LanguageMenuActive = false;
        return;
    }
    LanguageMenuActive = true;
    TextFile list;
    if (FileExists("local/languages.txt") && list.Open("local/languages.txt")) {
        std::string line;
        while (!list.AtEnd() && LanguageCount < kMaxLanguages && list.ReadLine(&line)) {
            TLanguage& entry = Languages[LanguageCount++];
            entry.Name = line;
            // The line is joined into a path: only a plain folder name may name the picture.
            entry.Texture = IsPlainFolderName(line) ? LoadTexture("local/" + line + "/title.png") : 0;
        }
        // Centres the column on y = 250: three entries give a top of 280, and EntryY then puts
        // them at 280, 250 and 220.
        LanguageTop = 250 + (static_cast<float>(LanguageCount) - 1) / 2 * LanguageSpacing;
        list.Close();
    } else {
        LanguageMenuActive = false;
    }
}

void LanguageMenuRender() {
    BeginFrame2D(1);
    DrawLanguages();
    DrawMenuCursor();
    FrameEnd();
}

void DrawLanguages() {
    for (int k = 0; k < LanguageCount; ++k) {
        const float y = EntryY(k);
        SetColor(1, 1, 1, Hovers(y) ? 1.0f : 0.5f);
        DrawSprite(Languages[k].Texture, 250, y, 128, 16);
    }
}

// Uses the same test as the highlight in DrawLanguages, so the bright entry is the one chosen; a
// click elsewhere leaves the menu open.
void LanguageClick() {
    for (int k = 0; k < LanguageCount; ++k) {
        if (Hovers(EntryY(k))) {
            Language = Languages[k].Name;
            LanguageMenuActive = false;
            return;
        }
    }
}
