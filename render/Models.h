// The two pieces of geometry everything is drawn with, compiled once into display lists.
#pragma once

#include <cstdint>

// Written once by BuildDisplayLists at start-up.
extern uint32_t QuadList; // unit quad centred on the origin, texture upright
extern uint32_t RayList;  // thin triangle from the origin one unit up: the lamp's beam

void BuildDisplayLists();

// The sprite of every picture in the game: texture bound, QuadList centred on (x, y) and scaled
// to w × h, between a push and a pop of the modelview matrix. The caller sets the colour.
void DrawSprite(uint32_t texture, float x, float y, float w, float h);

// Draws a display list: QuadList, RayList or a font glyph.
void CallList(uint32_t list);
