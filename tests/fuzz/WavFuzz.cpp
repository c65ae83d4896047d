// Any bytes as a WAV file through the sound loader's decoding: it never crashes, and a file it
// accepts gives a format OpenAL takes and whole frames that came from the file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/WavFile.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    WavSamples wav;
    wav.Rate = 5;
    if (!AudioDecodeWav(bytes, &wav)) {
        Check(wav.Rate == 0 && wav.Pcm.empty());
        return 0;
    }
    Check(wav.Rate > 0);
    Check(wav.Channels == 1 || wav.Channels == 2);
    Check(wav.Bits == 8 || wav.Bits == 16);
    const size_t frame = size_t(wav.Channels) * size_t(wav.Bits / 8);
    Check(!wav.Pcm.empty() && wav.Pcm.size() % frame == 0 && wav.Pcm.size() <= size);
    return 0;
}
