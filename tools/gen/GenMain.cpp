// velmo-gen ROOT: fills the runtime folder ROOT with pictures, sounds, language files and options.
#include "tools/gen/Gen.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmo-gen RUNTIME_DIR\n");
        return 2;
    }
    const std::string root = argv[1];
    bool ok = gen::GenerateOptions(root);
    ok = gen::GeneratePictures(root) && ok;
    ok = gen::GenerateLanguages(root) && ok;
    ok = gen::GenerateSounds(root) && ok;
    if (!ok) {
        std::fprintf(stderr, "velmo-gen: some files below %s could not be made\n", root.c_str());
        return 1;
    }
    return 0;
}
