#include "tools/gen/sounds/Instruments.h"

#include <algorithm>

namespace gen::snd {
namespace {

size_t Frames(float seconds, float rate) { return size_t(seconds * rate); }

// Soft start so no voice begins with a step.
float Attack(float t, float seconds) {
    return t >= seconds ? 1.0f : 0.5f - 0.5f * std::cos(kPi * t / seconds);
}

} // namespace

Mono Kick(float rate, Rng& rng, float velocity) {
    Mono out(Frames(0.45f, rate));
    double phase = 0.0;
    OnePole clickTone;
    clickTone.SetCutoff(3500.0f, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / rate;
        // The head's pitch drops fast after the beater hits: that sweep is the "thump".
        const float hz = 47.0f + 115.0f * std::exp(-t / 0.032f);
        phase += kTwoPi * hz / rate;
        const float body = std::sin(float(phase)) * std::exp(-t / 0.2f);
        const float click = clickTone.Low(rng.Sym()) * std::exp(-t / 0.003f) * 0.6f;
        out[i] = velocity * Attack(t, 0.0008f) * std::tanh(1.6f * (body + click)) / std::tanh(1.6f);
    }
    return out;
}

Mono Snare(float rate, Rng& rng, float velocity) {
    Mono out(Frames(0.35f, rate));
    Partial head1(188.0, rate, 0.07, 0.5), head2(331.0, rate, 0.045, 0.3);
    Biquad wiresLow, wiresHigh;
    wiresHigh.HighPass(1300.0f, 0.7f, rate);
    wiresLow.LowPass(8000.0f, 0.7f, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / rate;
        const float wires = wiresLow.Process(wiresHigh.Process(rng.Sym())) * std::exp(-t / 0.11f);
        out[i] = velocity * Attack(t, 0.0005f) * (head1.Next() + head2.Next() + 0.75f * wires);
    }
    return out;
}

Mono Brush(float rate, Rng& rng, float velocity) {
    Mono out(Frames(0.4f, rate));
    Biquad band;
    band.BandPass(3200.0f, 0.6f, rate);
    Partial head(200.0, rate, 0.05, 0.12);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / rate;
        // Bristles sweep across the head: a short swell rather than a hit.
        const float env = t < 0.018f ? t / 0.018f : std::exp(-(t - 0.018f) / 0.11f);
        out[i] = velocity * (env * band.Process(rng.Sym()) * 1.4f + Attack(t, 0.002f) * head.Next());
    }
    return out;
}

Mono HiHat(float rate, Rng& rng, float velocity, bool open) {
    Mono out(Frames(open ? 0.6f : 0.16f, rate));
    // Six detuned square waves give the cymbal's clang; noise fills it in.
    static constexpr float kHz[6] = {410.6f, 608.8f, 739.2f, 1045.4f, 1080.0f, 1600.0f};
    float phase[6] = {0, 0, 0, 0, 0, 0};
    Biquad hp1, hp2, band;
    hp1.HighPass(7000.0f, 0.7f, rate);
    hp2.HighPass(7000.0f, 0.7f, rate);
    band.BandPass(10000.0f, 0.8f, rate);
    const float decay = open ? 0.22f : 0.032f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / rate;
        float metal = 0.0f;
        for (int k = 0; k < 6; ++k) {
            phase[k] += kHz[k] / rate;
            phase[k] -= std::floor(phase[k]);
            metal += phase[k] < 0.5f ? 1.0f : -1.0f;
        }
        const float s = band.Process(hp1.Process(metal * 0.15f)) + 0.5f * hp2.Process(rng.Sym());
        out[i] = velocity * Attack(t, 0.0005f) * std::exp(-t / decay) * s;
    }
    return out;
}

Mono Shaker(float rate, Rng& rng, float velocity) {
    Mono out(Frames(0.12f, rate));
    Biquad band;
    band.BandPass(6500.0f, 1.1f, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / rate;
        const float env = t < 0.006f ? t / 0.006f : std::exp(-(t - 0.006f) / 0.035f);
        out[i] = velocity * env * band.Process(rng.Sym());
    }
    return out;
}

Mono PianoNote(float rate, Rng& rng, double midi, float velocity, float hold) {
    const double stretch = 0.0002; // string stiffness: partial n sits at n·f0·sqrt(1 + B·n²)
    // Tuned so the strong low partials, which set the heard pitch, agree with the guitar's.
    const double f0 = MidiHz(midi) / std::sqrt(1.0 + stretch * 25.0);
    const double tau1 = std::clamp(2.8 * std::pow(130.8 / f0, 0.55), 0.5, 5.0);
    const float damper = 0.07f; // seconds for the felt to stop the strings
    const float length = std::min<float>(hold, float(tau1 * 3.0)) + 0.35f;
    Mono out(Frames(length, rate));
    const float holdFrames = hold * rate;

    // Harder blows excite higher partials more strongly.
    const double tilt = 1.05 + (1.0 - velocity) * 0.9;
    for (int n = 1; n <= 28; ++n) {
        const double fn = n * f0 * std::sqrt(1.0 + stretch * n * n);
        if (fn > std::min(0.45 * rate, 9000.0)) break;
        // The hammer strikes about a seventh of the way along, which thins those partials.
        const double strike = 0.25 + 0.75 * std::fabs(std::sin(3.14159265 * n / 7.3));
        const double amp = strike / std::pow(double(n), tilt);
        if (amp < 0.003) continue;
        const double tau = tau1 / (1.0 + 0.28 * (n - 1));
        // Two unison strings a hair apart: their beating gives the piano's living decay.
        const double detune = 0.00035 * (1.0 + 0.3 * rng.Uniform());
        Partial a(fn * (1.0 + detune), rate, tau, amp * 0.55, rng.Uniform() * 6.28);
        Partial b(fn * (1.0 - detune), rate, tau * 0.6, amp * 0.45, rng.Uniform() * 6.28);
        const size_t end = std::min(out.size(), size_t(holdFrames + damper * rate * 8.0f));
        const size_t alive = std::min(end, size_t(tau * std::log(amp / 0.00005) * rate) + 1);
        for (size_t i = 0; i < alive; ++i)
            out[i] += a.Next() + b.Next();
    }
    OnePole thumpTone;
    thumpTone.SetCutoff(300.0f + 1800.0f * velocity, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / rate;
        const float thump = thumpTone.Low(rng.Sym()) * std::exp(-t / 0.005f) * 0.5f;
        const float released =
            float(i) > holdFrames ? std::exp(-(float(i) - holdFrames) / (damper * rate)) : 1.0f;
        out[i] = (out[i] * Attack(t, 0.0015f) + thump) * released * std::pow(velocity, 1.3f);
    }
    return out;
}

Mono Pluck(float rate, Rng& rng, double midi, float velocity, float hold, bool muted) {
    const double f0 = MidiHz(midi);
    const double loop = rate / f0; // total loop delay in samples
    // The averaging filter adds half a sample; the all-pass supplies the fraction left.
    size_t n = size_t(loop - 0.5);
    double frac = loop - 0.5 - double(n);
    if (frac < 0.1) {
        n -= 1;
        frac += 1.0;
    }
    const float ap = float((1.0 - frac) / (1.0 + frac));
    if (muted) hold = 0.015f;
    const float t60 = float(3.2 * std::pow(110.0 / f0, 0.35));
    const float ringGain = std::pow(10.0f, -3.0f / float(f0 * t60));
    const float dampGain = std::pow(10.0f, -3.0f / float(f0 * (muted ? 0.06f : 0.09f)));
    const float length = muted ? 0.25f : std::min(hold, t60 * 1.5f) + 0.3f;
    Mono out(Frames(length, rate));

    // Excitation: a burst of noise, darker for a soft pluck, with the comb notch that the
    // plucking point (a fifth of the way from the bridge) puts in the spectrum.
    Mono buf(n);
    OnePole tone;
    tone.SetCutoff(900.0f + 4200.0f * velocity, rate);
    for (size_t i = 0; i < n; ++i)
        buf[i] = tone.Low(rng.Sym());
    const size_t pick = std::max<size_t>(1, size_t(double(n) * 0.2));
    for (size_t i = n; i-- > pick;)
        buf[i] -= buf[i - pick];
    float mean = 0.0f;
    for (float x : buf)
        mean += x;
    mean /= float(n);
    for (float& x : buf)
        x -= mean;

    size_t pos = 0;
    float prev = 0.0f, apIn = 0.0f, apOut = 0.0f;
    const size_t holdFrames = size_t(hold * rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float y = buf[pos];
        const float g = i < holdFrames ? ringGain : dampGain;
        const float avg = 0.5f * (y + prev) * g;
        prev = y;
        const float shifted = ap * avg + apIn - ap * apOut;
        apIn = avg;
        apOut = shifted;
        buf[pos] = shifted;
        pos = pos + 1 == n ? 0 : pos + 1;
        out[i] = y * velocity;
    }
    FadeOut(out, Frames(0.02f, rate));
    return out;
}

Mono Marimba(float rate, Rng& rng, double midi, float velocity) {
    const double f0 = MidiHz(midi);
    Mono out(Frames(0.28f, rate));
    // A tuned bar's overtones sit near 4 and 9.2 times the fundamental and die away fast.
    Partial m1(f0, rate, 0.065, 1.0), m2(f0 * 3.93, rate, 0.022, 0.3), m3(f0 * 9.2, rate, 0.008, 0.1);
    OnePole knockTone;
    knockTone.SetCutoff(1800.0f, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / rate;
        const float knock = knockTone.Low(rng.Sym()) * std::exp(-t / 0.0025f) * 0.5f;
        out[i] = velocity * (Attack(t, 0.0012f) * (m1.Next() + m2.Next() + m3.Next()) + knock);
    }
    FadeOut(out, Frames(0.06f, rate));
    return out;
}

Mono Chime(float rate, Rng& rng, double midi, float velocity, float decay) {
    const double f0 = MidiHz(midi);
    Mono out(Frames(decay * 3.2f, rate));
    // Modes of a bar free at both ends, plus a slightly mistuned twin of the fundamental
    // for the slow shimmer of a real bell.
    static constexpr double kRatio[4] = {1.0, 2.756, 5.404, 8.933};
    static constexpr double kAmp[4] = {1.0, 0.45, 0.2, 0.09};
    static constexpr double kLife[4] = {1.0, 0.45, 0.22, 0.1};
    std::vector<Partial> modes;
    for (int k = 0; k < 4; ++k) {
        if (f0 * kRatio[k] > 0.45 * rate) break;
        modes.emplace_back(f0 * kRatio[k], rate, decay * kLife[k], kAmp[k], rng.Uniform() * 6.28);
    }
    modes.emplace_back(f0 * 1.0021, rate, decay * 0.8, 0.3, rng.Uniform() * 6.28);
    Biquad strikeTone;
    strikeTone.HighPass(3000.0f, 0.7f, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / rate;
        float s = 0.0f;
        for (Partial& p : modes)
            s += p.Next();
        const float strike = strikeTone.Process(rng.Sym()) * std::exp(-t / 0.0012f) * 0.3f;
        out[i] = velocity * (Attack(t, 0.0008f) * s + strike);
    }
    FadeOut(out, Frames(decay * 0.8f, rate));
    return out;
}

} // namespace gen::snd
