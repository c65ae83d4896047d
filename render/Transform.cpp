/*
 * Forwards matrix calls to GL's current matrix stack; each PushMatrix needs its matching
 * PopMatrix.
 */
#include "render/Transform.h"

#include <GL/gl.h>

void PushMatrix() { glPushMatrix(); }
void PopMatrix() { glPopMatrix(); }
void Translate(float x, float y, float z) { glTranslatef(x, y, z); }
void Rotate(float degrees) { glRotatef(degrees, 0, 0, 1); }
void Scale(float x, float y) { glScalef(x, y, 1); }
