// The modelview matrix every sprite and particle is placed with: pushed, moved to the picture's
// centre, turned and scaled, popped. One call of GL each, so a drawing's matrix operations are
// exactly the ones its code reads as.
#pragma once

void PushMatrix();
void PopMatrix();
void Translate(float x, float y, float z = 0); // scene units
void Rotate(float degrees);                    // about z, counter-clockwise
void Scale(float x, float y);                  // z scale 1
