// The two pieces of geometry everything is drawn with, compiled once into display lists.
#pragma once

#include <GL/gl.h>

// Written once by BuildDisplayLists at start-up.
extern GLuint QuadList; // unit quad centred on the origin, texture upright
extern GLuint RayList;  // thin triangle from the origin one unit up: the lamp's beam

void BuildDisplayLists();
