// velmo-webgl-scene(-desktop): one frame of the GL 1.1 features the layer offers beyond what the
// story frames use (strips, fans, polygons, quad strips, nested and compile-and-execute lists,
// the texture matrix, additive blending, an untextured draw), drawn with the same code through
// the system's GL and through the web GL on ES 2.0; the RGBA pixels go to standard output for
// compare-scene.py to compare. Exit 77: no context of the kind asked for. With --restore the web GL
// build draws the frame once, throws its context away for a new one, as a browser does when it
// loses a WebGL context and gives it back, lets the layer rebuild what the old one held and
// draws the frame again with the same texture name: that frame is the one written.
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#ifdef VELMO_WEBGL_SCENE
#include "gl11/WebGl.h"
#include "platform/GlAttributes.h"
#endif

namespace {

constexpr int kSide = 160; // pixels of the square frame

void Strip(GLenum mode, const float (*xy)[2], int n) {
    glBegin(mode);
    for (int i = 0; i < n; ++i) {
        glTexCoord2f(xy[i][0] / 40, xy[i][1] / 40);
        glVertex2f(xy[i][0], xy[i][1]);
    }
    glEnd();
}

void Draw(GLuint texture) {
    glViewport(0, 0, kSide, kSide);
    glClearColor(0.2f, 0.25f, 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 160, 0, 160, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);

    constexpr float strip[][2] = {{5, 5}, {9, 38}, {30, 8}, {36, 36}, {55, 3}, {60, 39}};
    constexpr float fan[][2] = {{90, 20}, {70, 5}, {105, 3}, {118, 22}, {104, 38}, {76, 36}};
    constexpr float quadStrip[][2] = {{125, 5}, {127, 37}, {140, 8}, {142, 33}, {155, 4}, {157, 39}};
    glColor4f(1, 0.9f, 0.8f, 0.8f);
    Strip(GL_TRIANGLE_STRIP, strip, 6);
    Strip(GL_TRIANGLE_FAN, fan, 6);
    glColor4f(0.7f, 1, 0.9f, 0.7f);
    Strip(GL_QUAD_STRIP, quadStrip, 6);
    glPushMatrix();
    glTranslatef(0, 40, 0);
    Strip(GL_POLYGON, fan, 6);
    glPopMatrix();

    // A list that calls another, compiled while it runs, then called twice more with the
    // texture matrix moved and with additive blending.
    const GLuint lists = glGenLists(2);
    glNewList(lists, GL_COMPILE);
    constexpr float corners[][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    glBegin(GL_QUADS);
    for (const auto& c : corners) {
        glTexCoord2f(c[0] + 0.5f, c[1] + 0.5f);
        glVertex2f(c[0], c[1]);
    }
    glEnd();
    glEndList();
    glPushMatrix();
    glTranslatef(40, 100, 0);
    glNewList(lists + 1, GL_COMPILE_AND_EXECUTE);
    glPushMatrix();
    glRotatef(33, 0, 0, 1);
    glScalef(30, 18, 1);
    glColor4f(0.9f, 0.8f, 1, 0.9f);
    glCallList(lists);
    glPopMatrix();
    glEndList();
    glTranslatef(60, 0, 0);
    glMatrixMode(GL_TEXTURE);
    glTranslatef(0.3f, 0.1f, 0);
    glMatrixMode(GL_MODELVIEW);
    glCallList(lists + 1);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(-30, 35, 0);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glCallList(lists + 1);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPopMatrix();

    glDisable(GL_TEXTURE_2D);
    glColor4f(1, 0.3f, 0.2f, 0.5f);
    Strip(GL_TRIANGLES, strip, 6);
}

} // namespace

int main(int argc, char** argv) {
    SDL_SetMainReady();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 77;
#ifdef VELMO_WEBGL_SCENE
    RequestGameGlAttributes();
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
#endif
    SDL_Window* window = SDL_CreateWindow("scene", 0, 0, kSide, kSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return 77;
#ifdef VELMO_WEBGL_SCENE
    if (!WebGlInit()) return 1;
#endif
    // A 64 × 32 picture with a hard-edged pattern and graded alpha, as the game's textures.
    std::vector<uint8_t> picture(64 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = &picture[(y * 64 + x) * 4];
            p[0] = uint8_t(x * 4);
            p[1] = uint8_t(((x / 8 + y / 8) % 2) * 200 + 30);
            p[2] = uint8_t(y * 8);
            p[3] = uint8_t(120 + x + y);
        }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, 64, 32, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
    Draw(texture);
#ifdef VELMO_WEBGL_SCENE
    if (argc > 1 && std::string(argv[1]) == "--restore") {
        WebGlEndFrame();
        SDL_GL_DeleteContext(context);
        context = SDL_GL_CreateContext(window);
        if (!context) return 77;
        if (!WebGlRestore()) return 1;
        Draw(texture);
    }
#else
    (void)argc;
    (void)argv;
#endif
    std::vector<uint8_t> frame(kSide * kSide * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    std::fwrite(frame.data(), 1, frame.size(), stdout);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
