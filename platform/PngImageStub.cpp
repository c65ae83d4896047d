// Placeholder until the libpng decoder lands; the helper that owns render/ replaces this file.
#include "platform/PngImage.h"

bool DecodePngMemory(const uint8_t*, size_t, PngImage*) { return false; }
bool DecodePngFile(const std::string&, PngImage*) { return false; }
