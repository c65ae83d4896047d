// velmo-mixer-reference DIR OUT: the mixer tests' scenario played on the OpenAL backend, its WAV
// files written into DIR and the mix into OUT as raw interleaved 16-bit stereo.
#include <cstdio>

#include "tests/mixer/Scenario.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmo-mixer-reference DIR OUT\n");
        return 2;
    }
    const std::vector<int16_t> mix = PlayScenario(argv[1]);
    std::FILE* f = mix.empty() ? nullptr : std::fopen(argv[2], "wb");
    if (!f) return 1;
    const bool ok = std::fwrite(mix.data(), sizeof(int16_t), mix.size(), f) == mix.size();
    return std::fclose(f) == 0 && ok ? 0 : 1;
}
