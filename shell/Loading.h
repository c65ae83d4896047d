// Start-up loading and the language menu.
#pragma once

#include <GL/gl.h>

#include <string>

struct TLanguage {
    std::string Name; // the language code: a folder under local/
    GLuint Texture;   // its title picture; 0 when it did not load
};

constexpr int kMaxLanguages = 8;
constexpr float LanguageSpacing = 30.0f; // world units between entry centres

// Filled once by LoadResources when no language is configured.
extern TLanguage Languages[kMaxLanguages];
extern int LanguageCount;
extern float LanguageTop; // y of the first entry's centre

void LoadResources();
void LanguageMenuRender();
void DrawLanguages();
void LanguageClick();
