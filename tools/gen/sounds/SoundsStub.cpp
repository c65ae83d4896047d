// Placeholder until the sounds generator lands; the helper that owns tools/gen/sounds/ replaces this file.
#include "tools/gen/Gen.h"

bool gen::GenerateSounds(const std::string&) { return true; }
