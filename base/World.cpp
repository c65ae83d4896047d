/*
 * Gives the shared globals their storage and their values before any game.
 */
#include "base/World.h"

TWorld World;
long double GameTime = 0;
bool StormFlag = false;
