// Placeholder until the pictures generator lands; the helper that owns tools/gen/pictures/ replaces this file.
#include "tools/gen/Gen.h"

bool gen::GeneratePictures(const std::string&) { return true; }
