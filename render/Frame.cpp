/*
 * Sets up GL state for clearing, projection and 2-D drawing; each setting persists until something
 * changes it.
 */
#include "render/Frame.h"

#include <GL/gl.h>

#include "render/Blend.h"

void ClearFrame(int width, int height, float grey) {
    glViewport(0, 0, width, height);
    glClearColor(grey, grey, grey, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SetProjection(double left, double right, double bottom, double top) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(left, right, bottom, top, -1, 1);
    // Leaves the modelview matrix selected, so later matrix calls move pictures and not the
    // projection.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void SetDrawingState() {
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    BlendAlpha();
}

void ResetModelview() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
