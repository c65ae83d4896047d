// The game reads single-byte text: each language's files are written in a Windows code page,
// 1252 for the Latin languages and 1251 for the Cyrillic ones.
#pragma once

#include <cstdint>

namespace gen {

enum class CodePage {
    Windows1252, // Western European: English, German, French, Spanish, Italian, Portuguese
    Windows1251, // Cyrillic: Russian, Ukrainian
};

// The byte that stands for a code point; false when the code page has none for it.
bool EncodeByte(CodePage page, std::uint32_t c, unsigned char* byte);
// The code point a byte stands for; 0 for the few bytes the code page leaves undefined.
std::uint32_t DecodeByte(CodePage page, unsigned char byte);

} // namespace gen
