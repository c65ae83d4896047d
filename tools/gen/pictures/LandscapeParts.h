// The parts of the landscape painted in files of their own (Sky.cpp, Lanterns.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "tools/gen/pictures/Album.h"

namespace gen::pictures::landscape {

void Sky(Album& album);
// A wispy cirrus band of clouds; the seed makes each band its own.
void CloudBand(Album& album, const std::string& file, uint32_t seed);
void Lantern(Album& album, int n); // n: 1 … 3

} // namespace gen::pictures::landscape
