/*
 * Sets GL's current colour, which stays until it is set again.
 */
#include "render/Color.h"

#include <GL/gl.h>

void SetColor(float r, float g, float b, float a) { glColor4f(r, g, b, a); }
void SetColor(const Color4& c) { glColor4f(c.r, c.g, c.b, c.a); }
