/*
 * Builds the whole WAV file in memory with shifts and masks, so the bytes come out the same on any
 * host byte order, then hands it to WriteWholeFile in one piece.
 */
#include "platform/WavWriter.h"

#include "platform/Files.h"

namespace {

void Put16(std::string& b, uint32_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
}

// Low half first: 0x11223344 is appended as 44 33 22 11.
void Put32(std::string& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

} // namespace

std::string WavHeader(int rate, int channels, int bits, uint32_t dataBytes, uint16_t tag) {
    // Stereo 16-bit gives 2 * (16 / 8) = 4 bytes per frame.
    const uint32_t frameBytes = static_cast<uint32_t>(channels) * static_cast<uint32_t>(bits / 8);
    std::string b = "RIFF";
    b.reserve(kWavHeaderBytes);
    // 36 is the 44-byte header less "RIFF" and this size field.
    Put32(b, 36 + dataBytes); // the rest of the file
    b += "WAVEfmt ";
    Put32(b, 16);
    Put16(b, tag);
    Put16(b, static_cast<uint32_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    Put32(b, static_cast<uint32_t>(rate) * frameBytes); // bytes per second
    Put16(b, frameBytes);
    Put16(b, static_cast<uint32_t>(bits));
    b += "data";
    Put32(b, dataBytes);
    return b;
}

bool WriteWavFile(const std::string& path, int rate, int channels, const int16_t* samples, size_t count) {
    // count is in single values, not frames, so the channels do not multiply it again.
    std::string bytes = WavHeader(rate, channels, 16, static_cast<uint32_t>(count * 2));
    bytes.reserve(kWavHeaderBytes + count * 2);
    for (size_t i = 0; i < count; ++i)
        Put16(bytes, static_cast<uint16_t>(samples[i]));
    return WriteWholeFile(path, bytes);
}
