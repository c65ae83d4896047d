// The game's one random generator. Every draw in the game comes from here, so the same seed and
// the same input give the same frames. Seeded once at start-up (the clock in the game, --seed in
// the replay driver).
#pragma once

#include <cstdint>

void RandomSeed(uint32_t seed);
float Random();       // uniform in [0, 1)
int RandomInt(int n); // uniform in [0, n); 0 when n <= 0
