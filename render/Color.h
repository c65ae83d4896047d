// The current colour, which tints every picture drawn after it (the textures modulate it).
#pragma once

#include "base/Utils.h"

void SetColor(float r, float g, float b, float a); // each 0..1
void SetColor(const Color4& c);
