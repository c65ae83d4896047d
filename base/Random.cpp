#include "base/Random.h"

namespace {

// xoshiro128** by Blackman and Vigna: small, fast and well distributed for a game.
uint32_t State[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x8AED2A6Bu};

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t Next() {
    const uint32_t result = Rotl(State[1] * 5, 7) * 9;
    const uint32_t t = State[1] << 9;
    State[2] ^= State[0];
    State[3] ^= State[1];
    State[1] ^= State[2];
    State[0] ^= State[3];
    State[2] ^= t;
    State[3] = Rotl(State[3], 11);
    return result;
}

uint32_t SplitMix(uint32_t& x) {
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

} // namespace

void RandomSeed(uint32_t seed) {
    for (uint32_t& s : State)
        s = SplitMix(seed);
    if ((State[0] | State[1] | State[2] | State[3]) == 0) State[0] = 1;
}

float Random() {
    // 24 random bits give every float of [0, 1) that is a multiple of 2^-24, never 1.
    return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);
}

int RandomInt(int n) {
    if (n <= 0) return 0;
    return static_cast<int>((static_cast<uint64_t>(Next()) * static_cast<uint32_t>(n)) >> 32);
}
