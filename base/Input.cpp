/*
 * Storage for the shared input state, starting unpressed, menu closed.
 */
#include "base/Input.h"

Vec3 MousePos;
bool MouseDown = false;
bool MenuActive = false;
int32_t Fps = 0;
