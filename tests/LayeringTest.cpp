// Only the platform layer may see SDL or OpenAL: everything else reaches the machine through it.
#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// `#include <SDL...>`, `"SDL..."`, `<AL/...>` or the bare OpenAL headers, blanks allowed.
bool IncludesSdlOrOpenAl(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return false;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return false;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '<' && line[i] != '"')) return false;
    const std::string name = line.substr(i + 1);
    for (const char* banned : {"SDL", "AL/", "al.h", "alc.h", "efx.h"})
        if (name.compare(0, std::string(banned).size(), banned) == 0) return true;
    return false;
}

void Scan(const std::string& dir, std::vector<std::string>* offenders) {
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = dir + "/" + name;
        if (e->d_type == DT_DIR) {
            Scan(path, offenders);
            continue;
        }
        if (name.size() < 3 ||
            (name.substr(name.size() - 2) != ".h" && name.substr(name.size() - 4) != ".cpp"))
            continue;
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line))
            if (IncludesSdlOrOpenAl(line)) offenders->push_back(path + ": " + line);
    }
    closedir(d);
}

} // namespace

TEST(Layering, OnlyPlatformIncludesSdlOrOpenAl) {
    std::vector<std::string> offenders;
    for (const char* sub : {"shell", "render", "scene", "particles", "game", "audio"})
        Scan(std::string(VELMO_SOURCE_DIR) + "/" + sub, &offenders);
    for (const std::string& o : offenders)
        ADD_FAILURE() << o;
}
