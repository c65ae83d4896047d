// Placeholder until the languages generator lands; the helper that owns tools/gen/languages/ replaces this file.
#include "tools/gen/Gen.h"

bool gen::GenerateLanguages(const std::string&) { return true; }
