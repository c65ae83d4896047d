#include "render/Textures.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <new>
#include <type_traits>
#include <vector>

#include "platform/DecodeAhead.h"
#include "platform/Files.h"
#include "platform/PngImage.h"

// The layers above know a texture by its GL name as a plain 32-bit number.
static_assert(std::is_same<GLuint, uint32_t>::value, "GL names are unsigned 32-bit integers");

TTextureTable TextureTable;
Vec3 TextureOffset;

namespace {

// The power of two GLU picks for a side: 3 × 2^k goes up to 4 × 2^k, anything else down.
int NearestPowerOfTwo(int side) {
    if (side <= 0) return side;
    int power = 1;
    for (unsigned v = unsigned(side); v != 1; v >>= 1, power *= 2)
        if (v == 3) return power * 4;
    return power;
}

// The table's order, except that stone comes before post.
constexpr struct {
    GLuint TTextureTable::*Entry;
    const char* File;
} kTableFiles[] = {
    {&TTextureTable::none, "textures/none.png"},
    {&TTextureTable::arrow1, "textures/arrow1.png"},
    {&TTextureTable::cursor1, "textures/cursor1.png"},
    {&TTextureTable::cursor2, "textures/cursor2.png"},
    {&TTextureTable::rain1, "textures/rain1.png"},
    {&TTextureTable::rain2, "textures/rain2.png"},
    {&TTextureTable::rain3, "textures/rain3.png"},
    {&TTextureTable::water1, "textures/water1.png"},
    {&TTextureTable::leaf1, "textures/leaf1.png"},
    {&TTextureTable::flower1, "textures/flower1.png"},
    {&TTextureTable::grass1, "textures/grass1.png"},
    {&TTextureTable::star, "textures/star.png"},
    {&TTextureTable::star_light, "textures/star_light.png"},
    {&TTextureTable::light, "textures/light.png"},
    {&TTextureTable::gleam, "textures/gleam.png"},
    {&TTextureTable::text1, "textures/text1.png"},
    {&TTextureTable::text2, "textures/text2.png"},
    {&TTextureTable::text3, "textures/text3.png"},
    {&TTextureTable::stone, "textures/stone.png"},
    {&TTextureTable::post, "textures/post.png"},
    {&TTextureTable::plim, "textures/plim.png"},
    {&TTextureTable::logo, "textures/logo.png"},
};

} // namespace

void BindTexture(GLuint name) { glBindTexture(GL_TEXTURE_2D, name); }

GLuint CreateTexture(int width, int height, const uint8_t* pixels) {
    // Sides that are not powers of two are scaled to the nearest powers first. GLU would do that
    // itself, but its mipmap builder blackens the last row when only the width needs scaling (a
    // one-row picture turns black entirely); its plain scaler does not.
    const int scaledWidth = NearestPowerOfTwo(width), scaledHeight = NearestPowerOfTwo(height);
    std::vector<uint8_t> scaled;
    if (scaledWidth != width || scaledHeight != height) {
        // A picture too large to scale is no picture, like a broken file: decided before a
        // texture name is taken, so nothing is left behind.
        const uint64_t bytes = uint64_t(scaledWidth) * uint64_t(scaledHeight) * 4;
        if (bytes > kMaxScaledTextureBytes) return 0;
        try {
            scaled.resize(size_t(bytes));
        } catch (const std::bad_alloc&) {
            return 0;
        }
        if (gluScaleImage(GL_RGBA, width, height, GL_UNSIGNED_BYTE, pixels, scaledWidth, scaledHeight,
                          GL_UNSIGNED_BYTE, scaled.data()) == 0) {
            pixels = scaled.data();
            width = scaledWidth;
            height = scaledHeight;
        }
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Every tinted draw relies on the texture colour being multiplied by the current colour.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Minified with GL_LINEAR, a texture only ever samples level 0: the smaller levels
    // gluBuild2DMipmaps would add could never be seen, so level 0 goes up alone, with the pixels
    // GLU would give it. A picture larger than the GL takes is left to GLU, which halves it until
    // it fits.
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (width <= maxSide && height <= maxSide)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    else
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

GLuint LoadTexture(const std::string& path) {
    if (!FileExists(path)) return 0;
    const PngImage* ahead = nullptr;
    PngImage image;
    switch (DecodedAheadPicture(path, &ahead)) {
    case AheadResult::Ready: break;
    case AheadResult::Failed: return 0; // a file that does not decode counts as missing
    case AheadResult::NotNamed:
        if (!DecodePngFile(path, &image)) return 0;
        // GL wants the bottom row first; the decoder gives the top row first, with alpha 255
        // where the file has none.
        TurnRowsBottomFirst(&image);
        ahead = &image;
        break;
    }
    if (ahead->ColorType == 3) return 0; // indexed colour is not supported
    return CreateTexture(ahead->Width, ahead->Height, ahead->Rgba.data());
}

void LoadTextures() {
    for (const auto& t : kTableFiles)
        TextureTable.*t.Entry = LoadTexture(t.File);
}

void AppendTablePictures(std::vector<std::string>* files) {
    for (const auto& t : kTableFiles)
        files->push_back(t.File);
}

void TranslateTexture(const Vec3& offset) {
    glMatrixMode(GL_TEXTURE);
    glTranslatef(offset.x, offset.y, offset.z);
    glMatrixMode(GL_MODELVIEW);
    TextureOffset = offset;
}

// Stores the negated offset too, so a second call in a row moves forward again.
void UntranslateTexture() { TranslateTexture(VecNegate(TextureOffset)); }
