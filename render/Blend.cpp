/*
 * Sets GL's blend function, which holds until the next call.
 */
#include "render/Blend.h"

#include <GL/gl.h>

void BlendAlpha() { glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); }
void BlendAdditive() { glBlendFunc(GL_SRC_ALPHA, GL_ONE); }
