// velmo-corrupt MODE SEED DIR: spoils every regular file below DIR in place, the same way for the
// same seed. MODE is "empty" (every file 0 bytes), "truncate" (every file cut at a random length
// below its size) or "random" (every byte replaced, the size kept). The bad-files test runs the
// game over such folders.
#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

enum class Mode { Empty, Truncate, Random };

void ListFiles(const std::string& dir, std::vector<std::string>* out) {
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = dir + "/" + name;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode))
            ListFiles(path, out);
        else if (S_ISREG(st.st_mode))
            out->push_back(path);
    }
    closedir(d);
}

// Every file gets its own stream, seeded from the seed and its path below DIR, so the result
// does not depend on the order the folder is listed in.
uint32_t FileSeed(uint32_t seed, const std::string& relative) {
    uint32_t h = 2166136261u ^ seed;
    for (unsigned char c : relative)
        h = (h ^ c) * 16777619u;
    return h;
}

bool Spoil(const std::string& path, size_t size, Mode mode, std::mt19937& rng) {
    std::vector<char> bytes;
    if (mode == Mode::Truncate) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        bytes.resize(size == 0 ? 0 : std::uniform_int_distribution<size_t>(0, size - 1)(rng));
    } else if (mode == Mode::Random) {
        bytes.resize(size);
        for (char& b : bytes)
            b = static_cast<char>(rng() & 0xFF);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: velmo-corrupt empty|truncate|random SEED DIR\n");
        return 2;
    }
    Mode mode;
    if (std::strcmp(argv[1], "empty") == 0)
        mode = Mode::Empty;
    else if (std::strcmp(argv[1], "truncate") == 0)
        mode = Mode::Truncate;
    else if (std::strcmp(argv[1], "random") == 0)
        mode = Mode::Random;
    else {
        std::fprintf(stderr, "velmo-corrupt: unknown mode %s\n", argv[1]);
        return 2;
    }
    const uint32_t seed = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
    const std::string dir = argv[3];
    std::vector<std::string> files;
    ListFiles(dir, &files);
    for (const std::string& path : files) {
        struct stat st;
        if (stat(path.c_str(), &st) != 0) return 1;
        std::mt19937 rng(FileSeed(seed, path.substr(dir.size())));
        if (!Spoil(path, static_cast<size_t>(st.st_size), mode, rng)) {
            std::fprintf(stderr, "velmo-corrupt: cannot rewrite %s\n", path.c_str());
            return 1;
        }
    }
    std::printf("%zu files\n", files.size());
    return 0;
}
