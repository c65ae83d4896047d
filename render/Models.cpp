/*
 * Compiles a quad and a triangle into display lists and draws sprites by stretching the quad.
 * BuildDisplayLists needs a current GL context and has to run before DrawSprite, which reads
 * QuadList.
 */
#include "render/Models.h"

#include <GL/gl.h>

#include "render/Textures.h"

uint32_t QuadList = 0;
uint32_t RayList = 0;

void BuildDisplayLists() {
    QuadList = glGenLists(1);
    glNewList(QuadList, GL_COMPILE);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glTexCoord2f(0, 0);
    glVertex2f(-0.5f, -0.5f);
    glTexCoord2f(1, 0);
    glVertex2f(0.5f, -0.5f);
    glTexCoord2f(1, 1);
    glVertex2f(0.5f, 0.5f);
    glTexCoord2f(0, 1);
    glVertex2f(-0.5f, 0.5f);
    glEnd();
    glEndList();

    // The coordinates beyond 1 rely on repeat wrapping: they sample the texture's middle band,
    // s 0.2 .. 0.8 along the base and 0.5 at the apex.
    RayList = glGenLists(1);
    glNewList(RayList, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    glNormal3f(0, 0, 1);
    glTexCoord2f(1.5f, 0);
    glVertex2f(0, 0);
    glTexCoord2f(1.2f, 1);
    glVertex2f(-0.15f, 1);
    glTexCoord2f(1.8f, 1);
    glVertex2f(0.15f, 1);
    glEnd();
    glEndList();
}

void DrawSprite(uint32_t texture, float x, float y, float w, float h) {
    BindTexture(texture);
    glPushMatrix();
    // GL applies the last matrix call to the vertices first, so the quad is scaled about its
    // centre and then moved: with x 100 and w 16 its right edge lands at 108.
    glTranslatef(x, y, 0);
    glScalef(w, h, 1);
    glCallList(QuadList);
    glPopMatrix();
}

void CallList(uint32_t list) { glCallList(list); }
