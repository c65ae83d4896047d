#include "render/Font.h"

#include <GL/gl.h>

#include <cmath>

#include "base/Settings.h"
#include "base/World.h"
#include "platform/Files.h"
#include "render/Color.h"
#include "render/Models.h"
#include "render/Textures.h"

std::string GlyphOrder = kDefaultGlyphOrder;
TFont* Font = nullptr;

namespace {

constexpr int kGlyphCells = 64;   // the sheet is 8 × 8 cells
constexpr float kLineStep = 2.5f; // glyph units down per line break

// Colours picked by "^" and a digit; anything but a digit picks entry 0.
constexpr Color4 GlyphPalette[10] = {
    {1, 1, 1, 1}, {1, 0.1f, 0.1f, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0.8f, 0.1f, 1},
    {1, 0, 0, 1}, {1, 0, 0, 1},       {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1},
};

// 1-based position of ch in GlyphOrder, 0 when absent.
int GlyphPosition(char ch) {
    const size_t at = GlyphOrder.find(ch);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

// Products that the lettering's look depends on wrap around in 32 bits.
int32_t Wrap32Mul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

} // namespace

bool ReadGlyphOrder(const std::string& path, std::string* order) {
    if (!FileExists(path)) return false;
    TextFile file;
    std::string line; // an empty file reads as an empty first line
    if (file.Open(path)) file.ReadLine(&line);
    *order = line.substr(0, kMaxGlyphOrder);
    return true;
}

std::string FontPicture() { return "local\\" + LanguageFolder() + "\\font.png"; }

TFont::TFont() {
    const std::string folder = "local\\" + LanguageFolder();
    Advance = 1.0f;
    Texture = LoadTexture(FontPicture());
    ReadGlyphOrder(folder + "\\font.txt", &GlyphOrder);

    // List ListBase + p shows cell p - 1; list 0 is built (over "cell -1") but never called.
    ListBase = glGenLists(kGlyphCells);
    constexpr float u = 0.125f;
    for (int i = 0; i < kGlyphCells; ++i) {
        const int c = (i - 1) % 8; // both truncate toward zero, as for list 0
        const int r = (i - 1) / 8;
        glNewList(ListBase + i, GL_COMPILE);
        glBegin(GL_QUADS);
        glTexCoord2f(c * u, (7 - r) * u);
        glVertex2f(-1, -1);
        glTexCoord2f((c + 1) * u, (7 - r) * u);
        glVertex2f(1, -1);
        glTexCoord2f((c + 1) * u, (8 - r) * u);
        glVertex2f(1, 1);
        glTexCoord2f(c * u, (8 - r) * u);
        glVertex2f(-1, 1);
        glEnd();
        glEndList();
    }
}

void TFont::Print(const std::string& text, float size, float x, float y) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    BindTexture(Texture);
    glEnable(GL_TEXTURE_2D);
    glPushMatrix();
    glTranslatef(x, y, 0);
    glScalef(size / 10, size / 10, 1);

    int n = 0;      // characters on the current line
    int carets = 0; // "^" consumed so far; they do not count as positions
    const size_t length = text.size();
    for (size_t k = 0; k < length; ++k) {
        const char ch = text[k];
        if (ch == '^') {
            ++carets;
            const char d = k + 1 < length ? text[++k] : '\0';
            if (d == 'B') {
                glTranslatef(-Advance * n, -kLineStep, 0);
                n = 0;
            } else {
                SetColor(GlyphPalette[d >= '0' && d <= '9' ? d - '0' : 0]);
            }
            continue;
        }
        const int32_t i = static_cast<int32_t>(k + 1) - carets;
        ++n;
        int p = GlyphPosition(ch);
        if (p == 0) p = GlyphPosition('@');
        glPushMatrix();
        // An occasional swell of 20 %, at different moments for different characters.
        const long double phase = static_cast<long double>(GameTime) * 0.0001L + Wrap32Mul(p * p, i);
        if (std::sin(phase) > 0.95L) glScalef(1.2f, 1.2f, 1);
        // A fixed offset per position gives the hand-lettered look.
        const int32_t a = Wrap32Mul(Wrap32Mul(i, 13800), Wrap32Mul(i, 13800));
        const int32_t b = Wrap32Mul(i, -59700);
        glTranslatef(static_cast<float>(0.1L * std::sin(static_cast<long double>(a))),
                     static_cast<float>(0.1L * std::cos(static_cast<long double>(b))), 0);
        if (p >= 1 && p < kGlyphCells) glCallList(ListBase + p);
        glPopMatrix();
        glTranslatef(Advance, 0, 0);
    }
    glPopMatrix();
}
