// The two pieces of geometry everything is drawn with, compiled once into display lists.
#pragma once

#include <GL/gl.h>

#include "base/Utils.h"

// Written once by BuildDisplayLists at start-up.
extern GLuint QuadList; // unit quad centred on the origin, texture upright
extern GLuint RayList;  // thin triangle from the origin one unit up: the lamp's beam

void BuildDisplayLists();

// The sprite of every picture in the game: texture bound, QuadList centred on (x, y) and scaled
// to w × h, between a push and a pop of the modelview matrix. The caller sets the colour.
void DrawSprite(GLuint texture, float x, float y, float w, float h);

void SetColor(const Color4& c); // the current GL colour
