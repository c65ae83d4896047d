// The two GLU calls the game makes, over the GL 1.1 subset of gl.h beside this file. They give
// the same pixels as Mesa's libGLU for 8-bit RGBA images (the only kind they accept).
#pragma once

#include <GL/gl.h>

#ifdef __cplusplus
extern "C" {
#endif

#define GLU_INVALID_ENUM 100900
#define GLU_INVALID_VALUE 100901
#define GLU_OUT_OF_MEMORY 100902
#define GLU_INVALID_OPERATION 100904

// Box-filters an image to another size; 0 on success, a GLU_ error otherwise.
GLint gluScaleImage(GLenum format, GLsizei widthin, GLsizei heightin, GLenum typein, const void* datain,
                    GLsizei widthout, GLsizei heightout, GLenum typeout, GLvoid* dataout);

// Uploads the image as level 0 and its halvings down to 1 × 1 as the further levels; a side
// that is not a power of two is first scaled to the power of two GLU picks.
GLint gluBuild2DMipmaps(GLenum target, GLint internalFormat, GLsizei width, GLsizei height, GLenum format,
                        GLenum type, const void* data);

#ifdef __cplusplus
}
#endif
