/*
 * Synthesises four short sounds from sine formulas, writes them as WAV files and plays them
 * through the audio layer. The loop sends a step's commands first and only then renders that
 * step's 25 ms, which pins each volume change, pause and restart to a known frame of the mix. The
 * loopback is chosen before the audio opens, and the files are deleted after it closes.
 */
#include "tests/mixer/Scenario.h"

#include <cmath>

#include "platform/Audio.h"
#include "tests/AudioTestSupport.h"

using namespace audiotest;

namespace {

constexpr double kTau = 6.283185307179586;

// Samples come out interleaved, the sides of a frame together, and the length rounds down to whole
// frames: 11025 Hz for 200 ms gives 2205 frames, so 4410 samples for two sides.
std::vector<int> Sines(int rate, int ms, int sides, double (*at)(int side, double t)) {
    std::vector<int> s;
    for (int i = 0; i < rate * ms / 1000; ++i)
        for (int side = 0; side < sides; ++side)
            s.push_back(int(std::lround(at(side, double(i) / rate))));
    return s;
}

} // namespace

std::vector<int16_t> PlayScenario(const std::string& dir) {
    WavFormat tone, pad, air, click;
    tone.Rate = 22050;
    pad.Rate = 11025;
    pad.Channels = 2;
    pad.Bits = 8;
    air.Rate = 48000;
    air.Channels = 2;
    click.Rate = 44100;
    const std::string files[] = {
        WavBytes(tone, Sines(tone.Rate, 300, 1,
                             [](int, double t) {
                                 return 8000 * std::sin(kTau * 441 * t) + 3000 * std::sin(kTau * 1500 * t);
                             })),
        WavBytes(pad, Sines(pad.Rate, 200, 2,
                            [](int side, double t) {
                                // 8-bit WAV samples are unsigned with silence at 128: side 0
                                // swings between 68 and 188, side 1 between 88 and 168.
                                return 128 + (side ? 40 * std::sin(kTau * 330 * t + 1)
                                                   : 60 * std::sin(kTau * 220 * t));
                            })),
        WavBytes(air, Sines(air.Rate, 250, 2,
                            [](int side, double t) {
                                return 6000 * std::sin(kTau * (side ? 2500 : 3100) * t) *
                                       std::sin(kTau * 7 * t);
                            })),
        WavBytes(click,
                 Sines(click.Rate, 30, 1,
                       [](int, double t) { return 12000 * std::exp(-t * 150) * std::sin(kTau * 2000 * t); })),
    };
    AudioUseLoopback(44100);
    if (!AudioInit()) return {};
    uint32_t h[4];
    for (int i = 0; i < 4; ++i) {
        const std::string path = dir + "/scenario" + std::to_string(i) + ".wav";
        WriteWholeFile(path, files[i]);
        h[i] = AudioStreamCreateFile(path);
    }
    const uint32_t toneH = h[0], padH = h[1], airH = h[2], clickH = h[3];
    AudioChannelSetFrequency(toneH, 22050);
    AudioChannelSetVolume(toneH, 0.8f);
    AudioChannelPlay(toneH, true);
    AudioChannelSetLoop(padH, true);
    // Twice the rate the file is written at: its 2205 frames last 100 ms, and 220 Hz sounds as 440
    // Hz.
    AudioChannelSetFrequency(padH, 22050);
    AudioChannelSetVolume(padH, 0);
    AudioChannelPlay(padH, true);
    AudioChannelSetLoop(airH, true); // at its own 48000 Hz
    AudioChannelSetVolume(airH, 0.6f);
    AudioChannelPlay(airH, true);
    AudioChannelSetFrequency(clickH, 44100);
    AudioChannelSetVolume(clickH, 1.5f);

    std::vector<int16_t> mix;
    for (int step = 0; step < 40; ++step) {
        // The fade reaches 1.2 at step 24 and stops there, so the 0.3 set at step 27, during the
        // pause, still holds at the resume in step 30.
        if (step <= 24) AudioChannelSetVolume(padH, std::fmin(1.2f, 0.05f * step)); // fading in
        if (step % 7 == 3) AudioChannelPlay(clickH, true);
        if (step == 10) AudioChannelPause(airH);
        if (step == 16) AudioChannelPlay(airH, false);
        if (step == 20) AudioChannelSetFrequency(airH, 30000);
        if (step == 14) AudioChannelPlay(toneH, false); // it has ended: from the beginning
        if (step == 18) AudioChannelPlay(toneH, true);  // while playing: from the beginning
        if (step == 25) AudioChannelPause(padH);
        if (step == 27) AudioChannelSetVolume(padH, 0.3f);
        if (step == 30) AudioChannelPlay(padH, false);
        if (step == 33) AudioChannelSetVolume(toneH, 2.5f);
        // A step is 1102.5 frames at 44100 Hz; taking the difference of two positions keeps the
        // rounding from adding up over the 40 steps.
        const int frames = int(Frame(25.0 * (step + 1)) - Frame(25.0 * step));
        const size_t at = mix.size();
        mix.resize(at + size_t(frames) * 2);
        AudioLoopbackRender(&mix[at], frames);
    }
    AudioFree();
    AudioUseLoopback(0);
    for (int i = 0; i < 4; ++i)
        std::remove((dir + "/scenario" + std::to_string(i) + ".wav").c_str());
    return mix;
}
