// options.ini with every setting at its default. Local stays empty so that a first start shows
// the language menu.
#include "tools/gen/Gen.h"

#include <cstdio>
#include <filesystem>

bool gen::GenerateOptions(const std::string& root) {
    // Options are written first, so the runtime folder may not exist yet.
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    const std::string path = root + "/options.ini";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fputs("[Video]\n"
               "; Drawing scale in percent: the window is 5 pixels per percent square (50 to 300).\n"
               "Screen=100\n"
               "\n"
               "[Audio]\n"
               "; Volumes in percent.\n"
               "Sounds=70\n"
               "Music=100\n"
               "\n"
               "[Advanced]\n"
               "; Language folder under local/ (en, ru); empty shows the language menu at start.\n"
               "Local=\n"
               "; 1 shows frame rate, particle count and wind.\n"
               "Developer=0\n"
               "; 0 skips the intro.\n"
               "Logo=1\n",
               f);
    return std::fclose(f) == 0;
}
