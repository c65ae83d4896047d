// Start-up loading and the language menu.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/DecodeAhead.h"

struct TLanguage {
    std::string Name; // the language code: a folder under local/
    uint32_t Texture; // its title picture; 0 when it did not load
};

constexpr int kMaxLanguages = 8;
constexpr float LanguageSpacing = 30.0f; // world units between entry centres

// Filled once by LoadResources when no language is configured.
extern TLanguage Languages[kMaxLanguages];
extern int LanguageCount;
extern float LanguageTop; // y of the first entry's centre

// The files start-up loads, in the order it loads them: the texture table, the sounds, the
// playing field's pictures and, once the options have named a language, its font picture.
std::vector<std::string> StartupFiles();
// Decoding ahead around Startup: started before it (the options are not read yet, so without
// the font), the font named once they are (the last file), stopped once GameStart has loaded
// everything.
void StartDecodingAhead();
void DecodeFontAhead();
void StopDecodingAhead();
// What the last start decoded ahead (StopDecodingAhead).
extern DecodeAheadCounts StartupDecoding;

void LoadResources();
void LanguageMenuRender();
void DrawLanguages();
void LanguageClick();
