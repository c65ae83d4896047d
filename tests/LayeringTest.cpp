// Only the platform layer may see SDL or OpenAL: everything else reaches the machine through it.
#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <regex>
#include <string>

namespace {

void Scan(const std::string& dir, std::vector<std::string>* offenders) {
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    static const std::regex include(R"(^\s*#\s*include\s*[<"](SDL|AL/|al\.h|alc\.h|efx\.h))");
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
            if (std::regex_search(line, include)) offenders->push_back(path + ": " + line);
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
