// The layers look only down. The folders of the game core, bottom to top, and what each may
// include: its own folder and the folders below it, never one above. Only the platform layer
// sees SDL or OpenAL; base sees neither GL nor the platform, and above render, which offers
// what the others draw with, no layer includes a GL header. Beneath them all sits the GL 1.1
// library (gl11/), which includes nothing of the game and whose own headers only the platform
// includes. Tools and tests sit beside the layers and may include anything, so they are not
// scanned.
#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The order as README's layout table gives it. Audio sits below the game because the game's
// objects play sounds; it needs nothing of render, scene or particles.
const char* const kLayers[] = {"base", "platform", "render", "scene", "particles", "audio", "game", "shell"};
constexpr int kLayerCount = sizeof kLayers / sizeof kLayers[0];

int LayerOf(const std::string& folder) {
    for (int i = 0; i < kLayerCount; ++i)
        if (folder == kLayers[i]) return i;
    return -1;
}

// The header an `#include` line names, without its brackets or quotes; empty for other lines.
std::string IncludedName(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return "";
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '<' && line[i] != '"')) return "";
    const size_t end = line.find(line[i] == '<' ? '>' : '"', i + 1);
    return line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

struct Include {
    std::string File;   // path below the source folder
    std::string Folder; // the layer folder it is in
    std::string Name;   // what it includes
};

void Scan(const std::string& root, const std::string& dir, const std::string& layer,
          std::vector<Include>* out) {
    DIR* d = opendir((root + "/" + dir).c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = dir + "/" + name;
        if (e->d_type == DT_DIR) {
            Scan(root, path, layer, out);
            continue;
        }
        const bool source = (name.size() > 2 && name.substr(name.size() - 2) == ".h") ||
                            (name.size() > 4 && name.substr(name.size() - 4) == ".cpp");
        if (!source) continue;
        std::ifstream in(root + "/" + path);
        std::string line;
        while (std::getline(in, line)) {
            const std::string included = IncludedName(line);
            if (!included.empty()) out->push_back({path, layer, included});
        }
    }
    closedir(d);
}

std::vector<Include> AllIncludes() {
    std::vector<Include> all;
    for (const char* layer : kLayers)
        Scan(VELMO_SOURCE_DIR, layer, layer, &all);
    return all;
}

// System headers that only some layers may see, from the lowest to the highest of them.
struct SystemRule {
    const char* Prefix; // start of the header's name
    const char* Lowest;
    const char* Highest;
};
const SystemRule kSystemRules[] = {
    {"SDL", "platform", "platform"},   {"AL/", "platform", "platform"},   {"al.h", "platform", "platform"},
    {"alc.h", "platform", "platform"}, {"efx.h", "platform", "platform"}, {"GL/", "platform", "render"},
    {"gl11/", "platform", "platform"},
};

// A module is a .h/.cpp pair, named by its path without the extension ("audio/Sound").
std::string ModuleOf(const std::string& path) { return path.substr(0, path.rfind('.')); }

// The game's modules call one another by design: a click moves the story (the objects call
// Story), the story's rules set the objects (Story includes them), and TGame's step runs the
// weather, which reads the game. Every other folder's modules include one another one way only.
const char* const kFoldersWithCircles[] = {"game"};

bool MayHaveCircles(const std::string& folder) {
    for (const char* f : kFoldersWithCircles)
        if (folder == f) return true;
    return false;
}

using ModuleGraph = std::map<std::string, std::set<std::string>>; // module -> modules it includes

// A chain "a -> b -> ... -> a" through the graph from module m, or empty when there is none.
// Colours: absent not visited, 1 on the current path, 2 done (no circle through it).
std::string FindCircle(const ModuleGraph& graph, const std::string& m, std::map<std::string, int>* colour,
                       std::vector<std::string>* path) {
    (*colour)[m] = 1;
    path->push_back(m);
    const auto edges = graph.find(m);
    if (edges != graph.end()) {
        for (const std::string& next : edges->second) {
            const int c = colour->count(next) ? colour->at(next) : 0;
            if (c == 1) {
                std::string chain;
                for (size_t i = 0; i < path->size(); ++i)
                    if (!chain.empty() || (*path)[i] == next) chain += (*path)[i] + " -> ";
                return chain + next;
            }
            if (c == 0) {
                const std::string found = FindCircle(graph, next, colour, path);
                if (!found.empty()) return found;
            }
        }
    }
    path->pop_back();
    (*colour)[m] = 2;
    return "";
}

} // namespace

TEST(Layering, EveryIncludeOfTheGameLooksDown) {
    const std::vector<Include> all = AllIncludes();
    ASSERT_GT(all.size(), 100u); // the folders were found
    for (const Include& inc : all) {
        const size_t slash = inc.Name.find('/');
        if (inc.Name.find('.') == std::string::npos || slash == std::string::npos) continue;
        const int to = LayerOf(inc.Name.substr(0, slash));
        if (to < 0) continue; // a system or library header
        EXPECT_LE(to, LayerOf(inc.Folder)) << inc.File << " includes " << inc.Name << ", a higher layer";
    }
}

TEST(Layering, SystemHeadersStayInTheirLayers) {
    for (const Include& inc : AllIncludes()) {
        const int layer = LayerOf(inc.Folder);
        for (const SystemRule& r : kSystemRules) {
            if (StartsWith(inc.Name, r.Prefix)) {
                EXPECT_TRUE(layer >= LayerOf(r.Lowest) && layer <= LayerOf(r.Highest))
                    << inc.File << " includes " << inc.Name;
            }
        }
    }
}

TEST(Layering, TheGlLibraryIncludesNothingOfTheGame) {
    std::vector<Include> library;
    Scan(VELMO_SOURCE_DIR, "gl11", "gl11", &library);
    ASSERT_GT(library.size(), 10u); // the folder was found
    for (const Include& inc : library) {
        if (StartsWith(inc.File, "gl11/tests/")) continue; // its tests borrow the platform's context set-up
        const size_t slash = inc.Name.find('/');
        if (slash == std::string::npos) continue;
        EXPECT_LT(LayerOf(inc.Name.substr(0, slash)), 0) << inc.File << " includes " << inc.Name;
    }
}

TEST(Layering, TheReadmeGivesTheSameOrder) {
    // The layout table lists the layers bottom to top, each row starting "| `folder/`".
    std::ifstream in(std::string(VELMO_SOURCE_DIR) + "/README.md");
    std::string line;
    int next = 0;
    while (std::getline(in, line))
        if (next < kLayerCount && StartsWith(line, std::string("| `") + kLayers[next] + "/`")) ++next;
    EXPECT_EQ(next, kLayerCount) << "README's layout table lacks `" << kLayers[next < kLayerCount ? next : 0]
                                 << "/` in its place";
}

TEST(Layering, NoCircleBetweenTheModulesOfOneFolder) {
    // A's files including B.h and B's files including A.h, directly or through a longer chain,
    // is a circle: neither can be read, built or changed without the other.
    std::vector<Include> all = AllIncludes();
    Scan(VELMO_SOURCE_DIR, "gl11", "gl11", &all);
    ModuleGraph graph;
    for (const Include& inc : all) {
        if (MayHaveCircles(inc.Folder) || !StartsWith(inc.Name, inc.Folder + "/")) continue;
        const std::string from = ModuleOf(inc.File), to = ModuleOf(inc.Name);
        if (from != to) graph[from].insert(to);
    }
    ASSERT_GT(graph.size(), 20u); // the folders were found
    std::map<std::string, int> colour;
    for (const auto& module : graph) {
        if (colour.count(module.first)) continue;
        std::vector<std::string> path;
        const std::string circle = FindCircle(graph, module.first, &colour, &path);
        EXPECT_TRUE(circle.empty()) << "modules that include one another: " << circle;
        for (const std::string& m : path) // a circle was found: its modules are reported
            colour[m] = 2;
    }
}
