// The one-shots of the scene's effects, and the struck solid that loops and one-shots share.
#include "tools/gen/sounds/Effects.h"

#include <algorithm>

#include "tools/gen/sounds/EffectParts.h"
#include "tools/gen/sounds/Instruments.h"

namespace gen::snd {
namespace fx {

// Each kept mode becomes one Partial with a random phase, and band-passed noise that dies by 1/e
// every `knock` seconds supplies the contact. All randomness comes from the caller's generator:
// one draw per kept mode, then one per sample. Changing a mode list or a length therefore shifts
// every later random value in the sound that called it.
Mono Strike(Rng& rng, std::initializer_list<Mode> modes, float knock, float knockHz, float length) {
    Mono out(Frames(length));
    std::vector<Partial> parts;
    // Modes from 0.45 of the rate upward (9922.5 Hz here) are dropped, which keeps the sines clear
    // of the Nyquist limit at 11025 Hz. A dropped mode draws no phase.
    for (const Mode& m : modes)
        if (m.Hz < 0.45f * kRate) parts.emplace_back(m.Hz, kRate, m.Decay, m.Amp, rng.Uniform() * 6.28);
    Biquad knockTone;
    knockTone.BandPass(knockHz, 0.8f, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        float s = 0.0f;
        for (Partial& p : parts)
            s += p.Next();
        // Random phases mean the sines rarely sum to zero at the start, so they ramp up over 0.6
        // ms, about 13 samples. The noise stays outside the ramp to keep the contact sharp.
        const float ramp = std::min(1.0f, t / 0.0006f);
        out[i] = ramp * s + knockTone.Process(rng.Sym()) * std::exp(-t / knock) * 1.5f;
    }
    FadeOut(out, Frames(0.01f));
    return out;
}

} // namespace fx

using namespace fx;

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
    // The check comes before the step, so the last stone may start later than 0.25 s before the
    // end; AddInto drops whatever runs past the buffer.
    while (t < seconds - 0.25f) {
        // Stones per second: 64 at the start, about 12 after one second, and never below 4.
        const float density = 60.0f * std::exp(-t / 0.5f) + 4.0f;
        // Exponential gap with a mean of 1/density. Uniform() stays below 1, so the logarithm
        // never sees zero.
        t += -std::log(1.0f - rng.Uniform()) / density;
        const bool big = rng.Uniform() < 0.25f;
        const float hz = big ? rng.Range(300.0f, 700.0f) : rng.Range(900.0f, 3200.0f);
        // The upper mode reaches at most 3200 * 2.3 = 7360 Hz, under Strike's limit, so every
        // stone keeps both modes.
        Mono hit = Strike(rng, {{hz, big ? 0.012f : 0.005f, 0.6f}, {hz * 2.3f, 0.004f, 0.3f}}, 0.0015f,
                          hz * 1.5f, 0.08f);
        AddInto(out, hit, long(t * kRate), std::exp(-t / 1.0f) * rng.Range(0.3f, 1.0f) * (big ? 1.0f : 0.6f));
    }
    // Filtering comes before the fades, so the filter's output cannot disturb the silent ends.
    HighPass(out, 30.0f, kRate);
    FadeIn(out, Frames(0.002f));
    FadeOut(out, Frames(0.2f));
    return out;
}

// Any `kind` other than 1 gives the distant version. Each version has its own fixed seed, so a
// render is repeatable.
Mono Thunder(int kind) {
    const bool close = kind == 1;
    const float seconds = close ? 4.5f : 5.5f;
    Rng rng(close ? 0x6ea4000au : 0x6ea4000bu);
    Mono out(Frames(seconds), 0.0f);
    // The rumble rolls: a handful of swells at random moments, each fainter than the last.
    struct Roll {
        // Peak time and time scale in seconds, then the height of the peak.
        float At, Width, Level;
    };
    std::vector<Roll> rolls;
    float at = close ? 0.05f : 0.25f;
    float level = 1.0f;
    while (at < seconds - 1.0f) {
        // The ceiling falls 1, 0.8, 0.64 and so on; each roll lands between 0.6 and 1 times its
        // ceiling.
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
            // Distance from the peak in widths: a quick bell-shaped rise (0.14 at half a width
            // before), then a slower exponential fall (0.37 at one width after). Both sides equal
            // 1 at the peak, so the envelope has no jump. Overlapping rolls add up.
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
    // The distant rumble's first roll is already audible at time zero, so it needs the long fade;
    // the close one gets 2 ms, which spares the crack.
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
        // A new level every 40 samples, about 551 times a second. Cubing makes most levels small
        // with rare bursts: a draw of 0.5 gives 0.125.
        if (i % 40 == 0) flutter = std::pow(rng.Uniform(), 3.0f);
        const float env = std::min(1.0f, t / 0.08f) * std::exp(-t / 0.5f);
        out[i] = leavesLow.Process(leaves.Process(rng.Sym())) * env * (0.3f + 1.2f * flutter) * 0.6f;
    }
    // A twig snaps as the crown is shaken: a few sharp cracks, then a woody knock.
    float at = 0.04f;
    // The cracks start between 40 and 85 ms, the first twice as loud as the rest.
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
    // The clicks start at 5, 35 and 65 ms. The clunk follows at 110 ms and ends at 510 ms, inside
    // the 550 ms buffer.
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
        // The scrape runs 50 ms past `slideTo` so that its envelope can reach zero by itself.
        // Skipped samples draw no noise and leave the filters and the judder phase untouched.
        if (t < slideFrom || t > slideTo + 0.05f) continue;
        const float u = (t - slideFrom) / (slideTo - slideFrom);
        // Full level is reached an eighth of the way in. At u = 1 the level is still 0.15, and it
        // hits zero near u = 1.025, about 18 ms later, so the scrape overlaps the stop. The outer
        // max keeps it from going negative after that.
        const float env =
            std::min(1.0f, u * 8.0f) * std::max(0.0f, std::min(1.0f, (1.0f - u) * 6.0f + 0.15f));
        // The judder quickens from 38 to 48 Hz; summing the phase step by step keeps the wave
        // continuous as its rate changes.
        judder += kTwoPi * (38.0f + 10.0f * u) / kRate;
        // The cube narrows the peaks into separate grabs: the level spans 0.4 to 1, but is only
        // 0.475 at the sine's midpoint.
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
    // The last note starts at 0.39 s and rings for 0.6 * 3.2 = 1.92 s, so it ends at 2.31 s,
    // within the 2.4 s buffer.
    for (int k = 0; k < 4; ++k)
        AddInto(out, Chime(kRate, rng, notes[k], 0.7f - 0.05f * float(k), 0.6f), Frames(0.13f * float(k)));
    // An airy swell beneath it.
    Biquad air;
    air.BandPass(1500.0f, 0.5f, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        // Half a sine: the swell peaks at 0.8 s and is gone by 1.6 s. Without the min, the sine
        // would carry on and the noise would swell again.
        out[i] += air.Process(rng.Sym()) * 0.06f * std::sin(kPi * std::min(1.0f, t / 1.6f));
    }
    FadeIn(out, Frames(0.002f));
    FadeOut(out, Frames(0.4f));
    return out;
}

} // namespace gen::snd
