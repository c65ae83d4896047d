#include "tools/gen/sounds/Effects.h"

#include <algorithm>
#include <initializer_list>

#include "tools/gen/sounds/Instruments.h"

namespace gen::snd {
namespace {

constexpr float kRate = float(kEffectsRate);

size_t Frames(float seconds) { return size_t(seconds * kRate); }

struct Mode {
    float Hz;    // resonance frequency
    float Decay; // seconds to fall by 1/e
    float Amp;   // relative level
};

// A struck solid: a few decaying resonances and a short noise knock (the contact itself).
Mono Strike(Rng& rng, std::initializer_list<Mode> modes, float knock, float knockHz, float length) {
    Mono out(Frames(length));
    std::vector<Partial> parts;
    for (const Mode& m : modes)
        if (m.Hz < 0.45f * kRate) parts.emplace_back(m.Hz, kRate, m.Decay, m.Amp, rng.Uniform() * 6.28);
    Biquad knockTone;
    knockTone.BandPass(knockHz, 0.8f, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        float s = 0.0f;
        for (Partial& p : parts)
            s += p.Next();
        const float ramp = std::min(1.0f, t / 0.0006f);
        out[i] = ramp * s + knockTone.Process(rng.Sym()) * std::exp(-t / knock) * 1.5f;
    }
    FadeOut(out, Frames(0.01f));
    return out;
}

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

Mono Stones() {
    const float seconds = 2.4f;
    Rng rng(0x6ea40009u);
    Mono out(Frames(seconds), 0.0f);
    // Rubble first, then fewer and fewer stones bouncing away.
    BrownNoise brown;
    Biquad low;
    low.LowPass(350.0f, 0.7f, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        out[i] = 0.8f * low.Process(brown.Next(rng)) * std::min(1.0f, t / 0.02f) * std::exp(-t / 0.45f);
    }
    float t = 0.0f;
    while (t < seconds - 0.25f) {
        const float density = 60.0f * std::exp(-t / 0.5f) + 4.0f;
        t += -std::log(1.0f - rng.Uniform()) / density;
        const bool big = rng.Uniform() < 0.25f;
        const float hz = big ? rng.Range(300.0f, 700.0f) : rng.Range(900.0f, 3200.0f);
        Mono hit = Strike(rng, {{hz, big ? 0.012f : 0.005f, 0.6f}, {hz * 2.3f, 0.004f, 0.3f}}, 0.0015f,
                          hz * 1.5f, 0.08f);
        AddInto(out, hit, long(t * kRate), std::exp(-t / 1.0f) * rng.Range(0.3f, 1.0f) * (big ? 1.0f : 0.6f));
    }
    HighPass(out, 30.0f, kRate);
    FadeIn(out, Frames(0.002f));
    FadeOut(out, Frames(0.2f));
    return out;
}

Mono Thunder(int kind) {
    const bool close = kind == 1;
    const float seconds = close ? 4.5f : 5.5f;
    Rng rng(close ? 0x6ea4000au : 0x6ea4000bu);
    Mono out(Frames(seconds), 0.0f);
    // The rumble rolls: a handful of swells at random moments, each fainter than the last.
    struct Roll {
        float At, Width, Level;
    };
    std::vector<Roll> rolls;
    float at = close ? 0.05f : 0.25f;
    float level = 1.0f;
    while (at < seconds - 1.0f) {
        rolls.push_back({at, rng.Range(0.15f, 0.5f), level * rng.Range(0.6f, 1.0f)});
        at += rng.Range(0.2f, 0.7f);
        level *= 0.8f;
    }
    BrownNoise brown;
    Biquad low, crackle;
    low.LowPass(close ? 240.0f : 140.0f, 0.8f, kRate);
    crackle.BandPass(1600.0f, 0.6f, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        float env = 0.0f;
        for (const Roll& r : rolls) {
            const float d = (t - r.At) / r.Width;
            env += r.Level * (d < 0.0f ? std::exp(-d * d * 8.0f) : std::exp(-d));
        }
        const float fade = std::exp(-t / (close ? 1.4f : 2.0f));
        float s = low.Process(brown.Next(rng)) * env * fade * 2.5f;
        if (close) {
            // The crack of a nearby strike: a bright tearing burst before the rumble.
            const float tear = std::exp(-t / 0.09f) * (0.5f + 0.5f * std::sin(t * 190.0f) * rng.Uniform());
            s += crackle.Process(rng.Sym()) * tear * 1.6f + rng.Sym() * std::exp(-t / 0.008f) * 0.6f;
        }
        out[i] = s;
    }
    HighPass(out, 25.0f, kRate);
    FadeIn(out, Frames(close ? 0.002f : 0.15f));
    FadeOut(out, Frames(0.6f));
    return out;
}

Mono Tree() {
    const float seconds = 1.7f;
    Rng rng(0x6ea4000cu);
    Mono out(Frames(seconds), 0.0f);
    // Leaves: thousands of tiny contacts, so noise whose level flutters quickly.
    Biquad leaves, leavesLow;
    leaves.HighPass(1800.0f, 0.7f, kRate);
    leavesLow.LowPass(7000.0f, 0.7f, kRate);
    float flutter = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        if (i % 40 == 0) flutter = std::pow(rng.Uniform(), 3.0f);
        const float env = std::min(1.0f, t / 0.08f) * std::exp(-t / 0.5f);
        out[i] = leavesLow.Process(leaves.Process(rng.Sym())) * env * (0.3f + 1.2f * flutter) * 0.6f;
    }
    // A twig snaps as the crown is shaken: a few sharp cracks, then a woody knock.
    float at = 0.04f;
    for (int k = 0; k < 4; ++k) {
        AddInto(out, Strike(rng, {{rng.Range(1800.0f, 3500.0f), 0.003f, 0.5f}}, 0.0008f, 3000.0f, 0.03f),
                long(at * kRate), k == 0 ? 0.9f : 0.45f);
        at += rng.Range(0.004f, 0.015f);
    }
    AddInto(out, Strike(rng, {{420.0f, 0.02f, 0.5f}, {980.0f, 0.012f, 0.3f}}, 0.002f, 800.0f, 0.12f),
            long(0.07f * kRate), 0.5f);
    HighPass(out, 60.0f, kRate);
    FadeIn(out, Frames(0.002f));
    FadeOut(out, Frames(0.3f));
    return out;
}

Mono Lever() {
    Rng rng(0x6ea4000du);
    Mono out(Frames(0.55f), 0.0f);
    // The pawl clicks over three teeth, then the arm hits its stop.
    for (int k = 0; k < 3; ++k)
        AddInto(out,
                Strike(rng, {{2600.0f + 150.0f * float(k), 0.006f, 0.5f}, {4100.0f, 0.004f, 0.3f}}, 0.001f,
                       3500.0f, 0.05f),
                long((0.005f + 0.03f * float(k)) * kRate), 0.45f);
    AddInto(
        out,
        Strike(
            rng,
            {{240.0f, 0.07f, 0.7f}, {615.0f, 0.05f, 0.5f}, {1340.0f, 0.03f, 0.35f}, {2870.0f, 0.015f, 0.2f}},
            0.003f, 1200.0f, 0.4f),
        long(0.11f * kRate), 1.0f);
    HighPass(out, 50.0f, kRate);
    FadeIn(out, Frames(0.002f));
    FadeOut(out, Frames(0.08f));
    return out;
}

Mono Pit() {
    const float seconds = 1.3f;
    Rng rng(0x6ea4000eu);
    Mono out(Frames(seconds), 0.0f);
    // Unlatch click, a metal gate scraping along its rails with stick-slip judder, a stop.
    AddInto(out, Strike(rng, {{1900.0f, 0.008f, 0.5f}, {3300.0f, 0.005f, 0.3f}}, 0.001f, 2500.0f, 0.05f),
            Frames(0.01f), 0.6f);
    Biquad r1, r2, r3;
    r1.BandPass(740.0f, 8.0f, kRate);
    r2.BandPass(1460.0f, 8.0f, kRate);
    r3.BandPass(2330.0f, 6.0f, kRate);
    const float slideFrom = 0.08f, slideTo = 0.82f;
    double judder = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        if (t < slideFrom || t > slideTo + 0.05f) continue;
        const float u = (t - slideFrom) / (slideTo - slideFrom);
        const float env =
            std::min(1.0f, u * 8.0f) * std::max(0.0f, std::min(1.0f, (1.0f - u) * 6.0f + 0.15f));
        judder += kTwoPi * (38.0f + 10.0f * u) / kRate;
        const float stick = 0.4f + 0.6f * std::pow(0.5f + 0.5f * std::sin(float(judder)), 3.0f);
        const float n = rng.Sym();
        out[i] +=
            env * stick * (1.2f * r1.Process(n) + 0.9f * r2.Process(n) + 0.6f * r3.Process(n) + 0.1f * n);
    }
    AddInto(
        out,
        Strike(rng,
               {{95.0f, 0.09f, 0.8f}, {310.0f, 0.05f, 0.5f}, {870.0f, 0.03f, 0.35f}, {1720.0f, 0.015f, 0.2f}},
               0.003f, 900.0f, 0.45f),
        long(slideTo * kRate), 1.0f);
    HighPass(out, 40.0f, kRate);
    FadeIn(out, Frames(0.002f));
    FadeOut(out, Frames(0.1f));
    return out;
}

Mono Start() {
    Rng rng(0x6ea4000fu);
    Mono out(Frames(2.4f), 0.0f);
    // A rising A-minor arpeggio on the chime, in the music's key.
    const int notes[4] = {69, 72, 76, 81};
    for (int k = 0; k < 4; ++k)
        AddInto(out, Chime(kRate, rng, notes[k], 0.7f - 0.05f * float(k), 0.6f), Frames(0.13f * float(k)));
    // An airy swell beneath it.
    Biquad air;
    air.BandPass(1500.0f, 0.5f, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        out[i] += air.Process(rng.Sym()) * 0.06f * std::sin(kPi * std::min(1.0f, t / 1.6f));
    }
    FadeIn(out, Frames(0.002f));
    FadeOut(out, Frames(0.4f));
    return out;
}

} // namespace gen::snd
