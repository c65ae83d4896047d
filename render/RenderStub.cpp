// Placeholder so the core links until the textures, font and display lists land; the helper that
// owns render/ deletes this file.
#include "render/Font.h"
#include "render/Models.h"
#include "render/Textures.h"

TTextureTable TextureTable;
Vec3 TextureOffset;
GLuint QuadList = 0;
GLuint RayList = 0;
std::string GlyphOrder;
TFont* Font = nullptr;

void BindTexture(GLuint name) { glBindTexture(GL_TEXTURE_2D, name); }
GLuint CreateTexture(int, int, const uint8_t*) { return 0; }
GLuint LoadTexture(const std::string&) { return 0; }
void LoadTextures() {}
void TranslateTexture(const Vec3&) {}
void UntranslateTexture() {}
void BuildDisplayLists() {}
TFont::TFont() {}
void TFont::Print(const std::string&, float, float, float) {}
