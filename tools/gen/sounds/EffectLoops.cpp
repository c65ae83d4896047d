// The loops of the scene's effects: each repeats seamlessly from its last sample to its first.
#include <algorithm>

#include "tools/gen/sounds/EffectParts.h"
#include "tools/gen/sounds/Instruments.h"

namespace gen::snd {

using namespace fx;

namespace {

// A rain drop or a bubble: a short sine whose pitch rises as it rings out.
Mono Drop(Rng& rng, float hz, float decay, float rise) {
    Mono out(Frames(decay * 5.0f));
    double phase = rng.Uniform() * 6.28;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        phase += kTwoPi * hz * (1.0f + rise * t / decay) / kRate;
        out[i] = std::sin(float(phase)) * std::exp(-t / decay) * std::min(1.0f, t / 0.0004f);
    }
    return out;
}

// Random event times at `perSecond` on average (exponential gaps) in [0, seconds).
std::vector<float> Poisson(Rng& rng, float perSecond, float seconds) {
    std::vector<float> times;
    float t = 0.0f;
    for (;;) {
        t += -std::log(1.0f - rng.Uniform()) / perSecond;
        if (t >= seconds) return times;
        times.push_back(t);
    }
}

// A smooth wobble in 0 … 1 made of whole cycles over `seconds`, so it repeats with the loop.
struct Swell {
    float Phase[3];
    int Cycles[3];
    Swell(Rng& rng, int c1, int c2, int c3)
        : Phase{rng.Uniform() * 6.28f, rng.Uniform() * 6.28f, rng.Uniform() * 6.28f}, Cycles{c1, c2, c3} {}
    float At(float t, float seconds) const {
        float s = 0.0f;
        const float w = kTwoPi * t / seconds;
        s += 0.5f * std::sin(w * float(Cycles[0]) + Phase[0]);
        s += 0.3f * std::sin(w * float(Cycles[1]) + Phase[1]);
        s += 0.2f * std::sin(w * float(Cycles[2]) + Phase[2]);
        return 0.5f + 0.5f * s;
    }
};

// A rain layer of length + overlap frames: filtered hiss and `dropsPerSecond` drops.
Mono RainLayer(Rng& rng, size_t frames, float hiss, float dropsPerSecond, float dropLevel) {
    Mono out(frames, 0.0f);
    Biquad low, high;
    low.LowPass(6500.0f, 0.7f, kRate);
    high.HighPass(500.0f, 0.7f, kRate);
    for (float& x : out)
        x = hiss * low.Process(high.Process(rng.Sym()));
    for (float t : Poisson(rng, dropsPerSecond, float(frames) / kRate)) {
        const float level = dropLevel * std::pow(rng.Uniform(), 2.0f);
        AddInto(out, Drop(rng, rng.Range(1800.0f, 5200.0f), rng.Range(0.0015f, 0.005f), 0.6f),
                long(t * kRate), level);
    }
    // Drops on near leaves and roofs: duller, fewer.
    for (float t : Poisson(rng, dropsPerSecond * 0.08f, float(frames) / kRate)) {
        AddInto(out, Strike(rng, {{rng.Range(700.0f, 1400.0f), 0.006f, 0.5f}}, 0.002f, 2500.0f, 0.05f),
                long(t * kRate), dropLevel * rng.Range(0.2f, 0.6f));
    }
    return out;
}

// Wind over a loop of `seconds`: noise through a band that opens and rises with the gusts,
// and a narrow whistle that comes and goes; both wobbles repeat with the loop.
struct Gusts {
    float LowHz;   // band centre in a lull
    float SpanHz;  // how far a full gust raises it
    float Calm;    // level in a lull
    float Gust;    // level a full gust adds
    float Whistle; // level of the whistle at a full gust
};

void AddGusts(Mono& layer, Rng& rng, float seconds, const Gusts& g) {
    Swell gust(rng, 1, 3, 4), whistle(rng, 2, 3, 5);
    Biquad body, tone;
    BrownNoise brown;
    for (size_t i = 0; i < layer.size(); ++i) {
        const float t = float(i) / kRate;
        const float u = gust.At(t, seconds), w = whistle.At(t, seconds);
        if (i % 32 == 0) {
            body.BandPass(g.LowHz + g.SpanHz * u, 0.7f, kRate);
            tone.BandPass(650.0f + 450.0f * w, 12.0f, kRate);
        }
        const float n = brown.Next(rng) + 0.4f * rng.Sym();
        layer[i] += (g.Calm + g.Gust * u) * body.Process(n) + g.Whistle * u * w * tone.Process(rng.Sym());
    }
}

} // namespace

Mono Gearwheel() {
    // Six teeth a second mesh for four seconds; the tooth layer wraps, so it repeats exactly.
    constexpr int kTeeth = 24;
    const size_t length = Frames(4.0f), overlap = Frames(0.4f);
    const long spacing = long(length / kTeeth);
    Rng rng(0x6ea40001u);
    Mono teeth(length, 0.0f);
    for (int k = 0; k < kTeeth; ++k) {
        // Tooth sizes repeat in a short pattern, like a slightly worn wheel.
        const float level = (k % 4 == 0 ? 1.0f : 0.6f) * rng.Range(0.8f, 1.0f);
        Mono tick = Strike(rng,
                           {{rng.Range(1850.0f, 1950.0f), 0.012f, 0.6f},
                            {3120.0f, 0.008f, 0.4f},
                            {4700.0f, 0.005f, 0.25f},
                            {190.0f, 0.03f, 0.5f}},
                           0.0015f, 3000.0f, 0.12f);
        // Half a tooth off the seam, so no tick starts right at the loop's join.
        AddWrapped(teeth, tick, k * spacing + spacing / 2 + long(rng.Range(-60.0f, 60.0f)), level);
    }
    // A dry grind that swells with each tooth (aperiodic noise: crossfaded at the seam).
    Mono grind(length + overlap, 0.0f);
    Biquad band;
    band.BandPass(420.0f, 1.2f, kRate);
    BrownNoise brown;
    for (size_t i = 0; i < grind.size(); ++i) {
        const float toothPhase = float((i + size_t(spacing / 2)) % size_t(spacing)) / float(spacing);
        const float rub = 0.6f + 0.4f * std::exp(-toothPhase * 5.0f);
        grind[i] = band.Process(brown.Next(rng) + 0.3f * rng.Sym()) * rub * 0.5f;
    }
    Mono out = MakeLoop(grind, length, overlap);
    AddInto(out, teeth, 0);
    return out;
}

Mono Light() {
    // 100 Hz mains hum and its harmonics: 300 whole cycles in three seconds.
    const size_t length = Frames(3.0f), overlap = Frames(0.3f);
    Rng rng(0x6ea40002u);
    Mono out(length, 0.0f);
    static constexpr float kAmp[8] = {1.0f, 0.55f, 0.4f, 0.22f, 0.18f, 0.1f, 0.07f, 0.05f};
    for (int h = 0; h < 8; ++h) {
        const float phase = rng.Uniform() * 6.28f;
        for (size_t i = 0; i < length; ++i) {
            const float t = float(i) / kRate;
            out[i] += kAmp[h] * std::sin(kTwoPi * 100.0f * float(h + 1) * t + phase);
        }
    }
    // The hum breathes a little (two cycles per loop) and the ballast fizzes on every peak.
    Mono fizz(length + overlap, 0.0f);
    Biquad high;
    high.HighPass(3500.0f, 0.7f, kRate);
    for (size_t i = 0; i < fizz.size(); ++i) {
        const float t = float(i) / kRate;
        const float peak = std::pow(std::fabs(std::sin(kTwoPi * 100.0f * t)), 8.0f);
        fizz[i] = high.Process(rng.Sym()) * (0.15f + 0.6f * peak) * 0.5f;
    }
    Mono hiss = MakeLoop(fizz, length, overlap);
    for (size_t i = 0; i < length; ++i) {
        const float t = float(i) / kRate;
        out[i] = out[i] * (0.9f + 0.1f * std::sin(kTwoPi * 2.0f * t / 3.0f)) * 0.4f + hiss[i];
    }
    return out;
}

Mono Rain() {
    const size_t length = Frames(5.0f), overlap = Frames(0.5f);
    Rng rng(0x6ea40003u);
    Mono layer = RainLayer(rng, length + overlap, 0.12f, 260.0f, 0.5f);
    return MakeLoop(layer, length, overlap);
}

Mono Storm() {
    const float seconds = 6.0f;
    const size_t length = Frames(seconds), overlap = Frames(0.6f);
    Rng rng(0x6ea40004u);
    Mono layer = RainLayer(rng, length + overlap, 0.35f, 1100.0f, 0.45f);
    // Roaring wind: a low band that opens with the gusts, and a faint howl.
    AddGusts(layer, rng, seconds, {220.0f, 500.0f, 0.5f, 1.2f, 0.3f});
    HighPass(layer, 30.0f, kRate);
    return MakeLoop(layer, length, overlap);
}

Mono Water() {
    const size_t length = Frames(4.0f), overlap = Frames(0.4f);
    Rng rng(0x6ea40005u);
    Mono layer(length + overlap, 0.0f);
    // The stream itself, and the splash where it lands.
    Biquad stream, splash;
    stream.BandPass(1100.0f, 0.9f, kRate);
    splash.HighPass(3200.0f, 0.7f, kRate);
    for (float& x : layer) {
        const float n = rng.Sym();
        x = 0.35f * stream.Process(n) + 0.08f * splash.Process(rng.Sym());
    }
    // Bubbles: pitches that rise as air pockets close, the sound of water into water.
    for (float t : Poisson(rng, 90.0f, float(layer.size()) / kRate)) {
        const float level = 0.35f * std::pow(rng.Uniform(), 1.5f);
        AddInto(layer, Drop(rng, rng.Range(500.0f, 2200.0f), rng.Range(0.004f, 0.018f), 1.5f),
                long(t * kRate), level);
    }
    return MakeLoop(layer, length, overlap);
}

Mono Wind() {
    const float seconds = 6.0f;
    const size_t length = Frames(seconds), overlap = Frames(0.6f);
    Rng rng(0x6ea40006u);
    Mono layer(length + overlap, 0.0f);
    AddGusts(layer, rng, seconds, {300.0f, 600.0f, 0.25f, 0.9f, 0.8f});
    HighPass(layer, 40.0f, kRate);
    return MakeLoop(layer, length, overlap);
}

Mono Lantern() {
    const size_t length = Frames(4.0f), overlap = Frames(0.4f);
    Rng rng(0x6ea40007u);
    Mono layer(length + overlap, 0.0f);
    Biquad roar, flutter;
    roar.LowPass(260.0f, 0.8f, kRate);
    flutter.BandPass(1400.0f, 0.7f, kRate);
    BrownNoise brown;
    Swell flicker(rng, 3, 7, 11);
    for (size_t i = 0; i < layer.size(); ++i) {
        const float t = float(i) / kRate;
        layer[i] = 0.9f * roar.Process(brown.Next(rng)) * (0.6f + 0.4f * flicker.At(t, 4.0f)) +
                   0.04f * flutter.Process(rng.Sym());
    }
    // Crackles come in little clusters of snaps; now and then a resin pocket pops.
    for (float t : Poisson(rng, 11.0f, float(layer.size()) / kRate)) {
        const int snaps = 1 + int(rng.Uniform() * 4.0f);
        float at = t;
        for (int k = 0; k < snaps; ++k) {
            AddInto(layer,
                    Strike(rng, {{rng.Range(2000.0f, 5000.0f), 0.0015f, 0.4f}}, 0.0007f,
                           rng.Range(2500.0f, 6000.0f), 0.02f),
                    long(at * kRate), rng.Range(0.15f, 0.5f));
            at += rng.Range(0.002f, 0.012f);
        }
    }
    for (float t : Poisson(rng, 1.2f, float(layer.size()) / kRate))
        AddInto(layer, Strike(rng, {{rng.Range(500.0f, 900.0f), 0.008f, 0.8f}}, 0.002f, 1200.0f, 0.06f),
                long(t * kRate), rng.Range(0.4f, 0.8f));
    HighPass(layer, 40.0f, kRate);
    return MakeLoop(layer, length, overlap);
}

Mono Engine() {
    // The pistons swing with a period of 2π / 0.015 ms ≈ 418.9 ms, 9236 frames; eight strokes
    // make the loop, and every layer is laid down wrapped, so it repeats exactly.
    constexpr long kCycle = 9236;
    constexpr int kCycles = 8;
    const size_t length = size_t(kCycle * kCycles);
    Rng rng(0x6ea40008u);
    Mono out(length, 0.0f);
    const float cycleHz = kRate / float(kCycle);
    // Motor drone on whole multiples of the stroke rate, pulsing with each stroke.
    for (size_t i = 0; i < length; ++i) {
        const float t = float(i) / kRate;
        const float stroke = kTwoPi * cycleHz * t;
        const float pulse = 0.7f + 0.3f * std::cos(stroke);
        out[i] = pulse *
                 (0.5f * std::sin(stroke * 24.0f) + 0.3f * std::sin(stroke * 48.0f + 1.0f) +
                  0.12f * std::sin(stroke * 72.0f + 2.0f)) *
                 0.35f;
    }
    // Each piston exhausts at the top of its stroke and knocks at the bottom; the second runs
    // a radian ahead of the first.
    const long ahead = long(float(kCycle) / kTwoPi);
    Biquad chuffBand;
    for (int c = 0; c < kCycles; ++c) {
        for (int piston = 0; piston < 2; ++piston) {
            const long top = c * kCycle + kCycle / 4 - piston * ahead;
            Mono chuff(Frames(0.12f));
            chuffBand.BandPass(rng.Range(700.0f, 900.0f) * (piston ? 1.15f : 1.0f), 1.0f, kRate);
            for (size_t i = 0; i < chuff.size(); ++i) {
                const float t = float(i) / kRate;
                const float env = std::min(1.0f, t / 0.006f) * std::exp(-t / 0.035f);
                chuff[i] = env * chuffBand.Process(rng.Sym()) * 1.6f;
            }
            FadeOut(chuff, Frames(0.01f));
            AddWrapped(out, chuff, top, piston ? 0.8f : 1.0f);
            Mono knock = Strike(
                rng,
                {{rng.Range(880.0f, 920.0f), 0.015f, 0.35f}, {1730.0f, 0.01f, 0.25f}, {140.0f, 0.04f, 0.8f}},
                0.002f, 1500.0f, 0.15f);
            AddWrapped(out, knock, top + kCycle / 2, 0.7f);
        }
    }
    return out;
}

} // namespace gen::snd
