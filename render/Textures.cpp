#include "render/Textures.h"

#include <GL/glu.h>

#include <algorithm>
#include <new>
#include <vector>

#include "platform/Files.h"
#include "platform/PngImage.h"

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
    PngImage image;
    // A file that does not decode counts as missing.
    if (!DecodePngFile(path, &image)) return 0;
    if (image.ColorType == 3) return 0; // indexed colour is not supported
    // GL wants the bottom row first; the decoder gives the top row first, with alpha 255 where
    // the file has none. The rows are turned in place rather than copied.
    const size_t rowBytes = size_t(image.Width) * 4;
    uint8_t* rows = image.Rgba.data();
    for (int top = 0, bottom = image.Height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rows + top * rowBytes, rows + (top + 1) * rowBytes, rows + bottom * rowBytes);
    return CreateTexture(image.Width, image.Height, rows);
}

void LoadTextures() {
    TTextureTable& t = TextureTable;
    // The table's order, except that stone comes before post.
    t.none = LoadTexture("textures/none.png");
    t.arrow1 = LoadTexture("textures/arrow1.png");
    t.cursor1 = LoadTexture("textures/cursor1.png");
    t.cursor2 = LoadTexture("textures/cursor2.png");
    t.rain1 = LoadTexture("textures/rain1.png");
    t.rain2 = LoadTexture("textures/rain2.png");
    t.rain3 = LoadTexture("textures/rain3.png");
    t.water1 = LoadTexture("textures/water1.png");
    t.leaf1 = LoadTexture("textures/leaf1.png");
    t.flower1 = LoadTexture("textures/flower1.png");
    t.grass1 = LoadTexture("textures/grass1.png");
    t.star = LoadTexture("textures/star.png");
    t.star_light = LoadTexture("textures/star_light.png");
    t.light = LoadTexture("textures/light.png");
    t.gleam = LoadTexture("textures/gleam.png");
    t.text1 = LoadTexture("textures/text1.png");
    t.text2 = LoadTexture("textures/text2.png");
    t.text3 = LoadTexture("textures/text3.png");
    t.stone = LoadTexture("textures/stone.png");
    t.post = LoadTexture("textures/post.png");
    t.plim = LoadTexture("textures/plim.png");
    t.logo = LoadTexture("textures/logo.png");
}

void TranslateTexture(const Vec3& offset) {
    glMatrixMode(GL_TEXTURE);
    glTranslatef(offset.x, offset.y, offset.z);
    glMatrixMode(GL_MODELVIEW);
    TextureOffset = offset;
}

// Stores the negated offset too, so a second call in a row moves forward again.
void UntranslateTexture() { TranslateTexture(VecNegate(TextureOffset)); }
