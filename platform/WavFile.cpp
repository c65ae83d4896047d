#include "platform/WavFile.h"

#include <SDL.h>

#include "platform/Files.h"

namespace {

uint32_t ReadU32(const std::string& b, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data()) + at;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t ReadU16(const std::string& b, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data()) + at;
    return uint16_t(p[0] | p[1] << 8);
}

// Walks the RIFF chunks before the decoder sees the file: every chunk must lie inside the file
// (so a header that claims more data than there is cannot make anyone allocate it), and the
// format must be 8- or 16-bit PCM in one or two channels at a rate above 0, the data whole frames.
bool WavLooksPlayable(const std::string& b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return false;
    bool haveFmt = false, haveData = false;
    uint16_t tag = 0, channels = 0, align = 0, bits = 0;
    uint32_t rate = 0, dataSize = 0;
    size_t at = 12;
    while (at + 8 <= b.size() && !(haveFmt && haveData)) {
        const uint32_t size = ReadU32(b, at + 4);
        const size_t body = at + 8;
        if (size > b.size() - body) return false;
        if (b.compare(at, 4, "fmt ") == 0 && !haveFmt) {
            if (size < 16) return false;
            tag = ReadU16(b, body);
            channels = ReadU16(b, body + 2);
            rate = ReadU32(b, body + 4);
            align = ReadU16(b, body + 12);
            bits = ReadU16(b, body + 14);
            if (tag == 0xFFFE) { // extensible: the sub-format's first two bytes are the real tag
                if (size < 40) return false;
                tag = ReadU16(b, body + 24);
            }
            haveFmt = true;
        } else if (b.compare(at, 4, "data") == 0 && !haveData) {
            dataSize = size;
            haveData = true;
        }
        at = body + size + (size & 1);
    }
    if (!haveFmt || !haveData || tag != 1) return false;
    if ((bits != 8 && bits != 16) || (channels != 1 && channels != 2) || rate == 0) return false;
    const uint32_t frame = channels * (bits / 8);
    return align == frame && dataSize > 0 && dataSize % frame == 0;
}

} // namespace

bool AudioDecodeWav(const std::string& bytes, WavSamples* out) {
    *out = WavSamples();
    if (bytes.size() > kMaxWavBytes || !WavLooksPlayable(bytes)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    SDL_AudioSpec wavFormat;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &data, &length)) return false;
    const bool eight = wavFormat.format == AUDIO_U8;
    const int frame = wavFormat.channels * (eight ? 1 : 2);
    const bool ok = (eight || wavFormat.format == AUDIO_S16LSB) &&
                    (wavFormat.channels == 1 || wavFormat.channels == 2) && wavFormat.freq > 0 &&
                    length > 0 && length % frame == 0;
    if (ok) {
        out->Rate = wavFormat.freq;
        out->Channels = wavFormat.channels;
        out->Bits = eight ? 8 : 16;
        out->Pcm.assign(data, data + length);
    }
    SDL_FreeWAV(data);
    return ok;
}

bool DecodeWavFile(const std::string& path, WavSamples* out) {
    *out = WavSamples();
    std::string bytes;
    return ReadWholeFile(path, &bytes, kMaxWavBytes) && AudioDecodeWav(bytes, out);
}
