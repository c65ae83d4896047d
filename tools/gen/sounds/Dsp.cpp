/*
 * Sound-shaping toolkit for rendered sample buffers: filter coefficients, a decaying partial, a
 * small reverb, mixing, fades, loop making, level measurement and compression. Most functions
 * change the caller's buffer in place and keep its length, so room for tails has to be allocated
 * beforehand. The stereo versions mostly run the mono ones on each side, while the reverb feeds
 * one mono mix through two separate sets of delay lines.
 */
#include "tools/gen/sounds/Dsp.h"

#include <algorithm>

namespace gen::snd {

// Dividing by a0 scales the leading feedback coefficient to 1, so it needs no storing; a0 must not
// be zero.
void Biquad::Set(float b0, float b1, float b2, float a0, float a1, float a2) {
    B0 = b0 / a0;
    B1 = b1 / a0;
    B2 = b2 / a0;
    A1 = a1 / a0;
    A2 = a2 / a0;
}

void Biquad::LowPass(float hz, float q, float rate) {
    // Capping at 0.45 of the rate (19845 Hz at 44100) keeps w below pi, so sin(w) and with it
    // alpha stay positive for positive hz and q.
    const float w = kTwoPi * std::min(hz, rate * 0.45f) / rate;
    const float c = std::cos(w), alpha = std::sin(w) / (2.0f * q);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::HighPass(float hz, float q, float rate) {
    const float w = kTwoPi * std::min(hz, rate * 0.45f) / rate;
    const float c = std::cos(w), alpha = std::sin(w) / (2.0f * q);
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::BandPass(float hz, float q, float rate) {
    const float w = kTwoPi * std::min(hz, rate * 0.45f) / rate;
    const float c = std::cos(w), alpha = std::sin(w) / (2.0f * q);
    Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

Partial::Partial(double hz, double rate, double decaySeconds, double amp, double phase) {
    const double w = 2.0 * 3.14159265358979323846 * hz / rate;
    // Each step shrinks the rotating vector by r, so the level falls to 1/e after decaySeconds,
    // not to silence.
    const double r = std::exp(-1.0 / (decaySeconds * rate));
    Cr = r * std::cos(w);
    Ci = r * std::sin(w);
    // The first Next() advances once, so start one step back to begin exactly at `phase`.
    Re = amp * std::cos(phase - w);
    Im = amp * std::sin(phase - w);
}

Room::Room(float rate, float decay, float damping) : Feedback(decay), Damp(damping) {
    // Mutually prime delays (the classic tunings, scaled to the rate); the right side is a
    // little longer so the two sides decorrelate.
    static constexpr int kComb[4] = {1116, 1277, 1422, 1557};
    static constexpr int kPass[2] = {556, 341};
    // Lengths are truncated after scaling: at 22050 the first left comb gets 558 samples and the
    // right 569. Each must come out at least 1, because Run takes positions modulo the buffer
    // size.
    const float k = rate / 44100.0f;
    for (int i = 0; i < 4; ++i) {
        CombsL[i].Buf.assign(size_t(kComb[i] * k), 0.0f);
        CombsR[i].Buf.assign(size_t((kComb[i] + 23) * k), 0.0f);
    }
    for (int i = 0; i < 2; ++i) {
        PassesL[i].Buf.assign(size_t(kPass[i] * k), 0.0f);
        PassesR[i].Buf.assign(size_t((kPass[i] + 23) * k), 0.0f);
    }
}

// Four combs run in parallel on the input, then two all-pass stages run in series on their sum.
// Each cell is read before it is overwritten, so the delay equals the buffer length.
float Room::Run(float x, Comb* combs, AllPass* passes) {
    float sum = 0.0f;
    for (int i = 0; i < 4; ++i) {
        Comb& c = combs[i];
        const float y = c.Buf[c.Pos];
        // A one-pole low-pass inside the feedback loop: higher Damp makes the echoes lose treble
        // faster as they recirculate.
        c.Store = y * (1.0f - Damp) + c.Store * Damp;
        c.Buf[c.Pos] = x + c.Store * Feedback;
        c.Pos = (c.Pos + 1) % c.Buf.size();
        sum += y;
    }
    for (int i = 0; i < 2; ++i) {
        AllPass& a = passes[i];
        const float b = a.Buf[a.Pos];
        a.Buf[a.Pos] = sum + b * 0.5f;
        a.Pos = (a.Pos + 1) % a.Buf.size();
        sum = b - sum;
    }
    return sum * 0.25f;
}

void Room::Process(Stereo& s, float wet) {
    for (size_t i = 0; i < s.Frames(); ++i) {
        // Mixed before either side is written, so the left output cannot leak into the right.
        const float in = (s.L[i] + s.R[i]) * 0.5f;
        const float l = Run(in, CombsL, PassesL);
        const float r = Run(in, CombsR, PassesR);
        s.L[i] += wet * l;
        s.R[i] += wet * r;
    }
}

void AddInto(Mono& dst, const Mono& src, long at, float gain) {
    for (size_t i = 0; i < src.size(); ++i) {
        // A negative start drops the head of src: with at = -3, src[3] lands on dst[0].
        const long j = at + long(i);
        if (j < 0) continue;
        if (size_t(j) >= dst.size()) break;
        dst[size_t(j)] += gain * src[i];
    }
}

void AddWrapped(Mono& dst, const Mono& src, long at, float gain) {
    const long n = long(dst.size());
    if (n == 0) return;
    // C++ remainders keep the sign, hence the second step: at = -3 with n = 10 gives -3, then 7.
    long j = ((at % n) + n) % n;
    for (size_t i = 0; i < src.size(); ++i) {
        dst[size_t(j)] += gain * src[i];
        j = j + 1 == n ? 0 : j + 1;
    }
}

void AddPanned(Stereo& dst, const Mono& src, long at, float gain, float pan) {
    // Maps pan -1..1 to 0..pi/2 for constant power; the root of two makes centre pan leave each
    // side at plain gain.
    const float a = (pan + 1.0f) * kPi / 4.0f;
    const float gl = gain * std::cos(a) * 1.41421356f, gr = gain * std::sin(a) * 1.41421356f;
    AddInto(dst.L, src, at, gl);
    AddInto(dst.R, src, at, gr);
}

void FadeIn(Mono& s, size_t frames) {
    frames = std::min(frames, s.size());
    for (size_t i = 0; i < frames; ++i)
        s[i] *= float(i) / float(frames);
}

void FadeOut(Mono& s, size_t frames) {
    frames = std::min(frames, s.size());
    const size_t n = s.size();
    // The very last frame ends at zero.
    for (size_t i = 0; i < frames; ++i)
        s[n - 1 - i] *= float(i) / float(frames);
}

void FadeIn(Stereo& s, size_t frames) {
    FadeIn(s.L, frames);
    FadeIn(s.R, frames);
}

void FadeOut(Stereo& s, size_t frames) {
    FadeOut(s.L, frames);
    FadeOut(s.R, frames);
}

void HighPass(Mono& s, float hz, float rate) {
    OnePole p;
    p.SetCutoff(hz, rate);
    for (float& x : s)
        x = p.High(x);
}

// Needs length + overlap frames in render, and overlap no longer than length. The material
// following the cut fades out over the start, so the wrap continues where the last sample left
// off.
Mono MakeLoop(const Mono& render, size_t length, size_t overlap) {
    Mono out(render.begin(), render.begin() + long(length));
    for (size_t i = 0; i < overlap; ++i) {
        const float t = (float(i) + 0.5f) / float(overlap);
        const float in = std::sin(t * kPi / 2.0f), outGain = std::cos(t * kPi / 2.0f);
        out[i] = render[i] * in + render[length + i] * outGain;
    }
    return out;
}

float Peak(const Mono& s) {
    float p = 0.0f;
    for (float x : s)
        p = std::max(p, std::fabs(x));
    return p;
}

float Peak(const Stereo& s) { return std::max(Peak(s.L), Peak(s.R)); }

float Rms(const Mono& s) {
    double sum = 0.0;
    for (float x : s)
        sum += double(x) * x;
    return s.empty() ? 0.0f : float(std::sqrt(sum / double(s.size())));
}

float Rms(const Stereo& s) {
    const float l = Rms(s.L), r = Rms(s.R);
    return std::sqrt((l * l + r * r) / 2.0f);
}

float ShortRms(const Mono& s, size_t window) {
    if (s.size() <= window) return Rms(s);
    double best = 0.0;
    // Windows overlap by three quarters; the floor of 1 keeps the loop advancing for windows under
    // 4.
    const size_t hop = std::max<size_t>(1, window / 4);
    for (size_t start = 0; start + window <= s.size(); start += hop) {
        double sum = 0.0;
        for (size_t i = start; i < start + window; ++i)
            sum += double(s[i]) * s[i];
        best = std::max(best, sum / double(window));
    }
    return float(std::sqrt(best));
}

float ShortRms(const Stereo& s, size_t window) {
    Mono mid(s.Frames());
    for (size_t i = 0; i < mid.size(); ++i)
        mid[i] = std::sqrt((s.L[i] * s.L[i] + s.R[i] * s.R[i]) / 2.0f);
    return ShortRms(mid, window);
}

void Compress(Mono& s, float rate, float threshold, float ratio, float attack, float release) {
    const float peak = Peak(s);
    if (peak <= 0.0f) return;
    const float knee = threshold * peak;
    const float up = 1.0f - std::exp(-1.0f / (attack * rate));
    const float down = 1.0f - std::exp(-1.0f / (release * rate));
    float env = 0.0f;
    for (float& x : s) {
        const float a = std::fabs(x);
        env += (a > env ? up : down) * (a - env);
        // With ratio 4 and an envelope at twice the knee, the gain is 2^-0.75, about 0.59.
        if (env > knee) x *= std::pow(env / knee, 1.0f / ratio - 1.0f);
    }
    // Restoring the original peak lifts the quieter parts relative to it.
    const float after = Peak(s);
    if (after > 0.0f) Scale(s, peak / after);
}

void Scale(Mono& s, float gain) {
    for (float& x : s)
        x *= gain;
}

void Scale(Stereo& s, float gain) {
    Scale(s.L, gain);
    Scale(s.R, gain);
}

} // namespace gen::snd
