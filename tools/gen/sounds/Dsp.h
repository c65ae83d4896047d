// Small signal-processing kit for the sound generator: a seeded noise source, filters,
// envelopes, mixing, loop seams, fades and level matching. Everything is float and runs in
// one pass, so the whole sound set renders in well under a second.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace gen::snd {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 6.28318530717959f;

using Mono = std::vector<float>;

// Two channels of equal length.
struct Stereo {
    Mono L; // left channel, -1 … 1
    Mono R; // right channel, -1 … 1
    explicit Stereo(size_t frames = 0) : L(frames, 0.0f), R(frames, 0.0f) {}
    size_t Frames() const { return L.size(); }
};

// xorshift32: our own generator so the files do not depend on the library's rand().
class Rng {
public:
    explicit Rng(uint32_t seed) : State(seed ? seed : 0x9e3779b9u) {}
    uint32_t Next() {
        State ^= State << 13;
        State ^= State >> 17;
        State ^= State << 5;
        return State;
    }
    float Uniform() { return float(Next() >> 8) * (1.0f / 16777216.0f); } // [0, 1)
    float Sym() { return Uniform() * 2.0f - 1.0f; }                       // [-1, 1)
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }

private:
    uint32_t State; // never 0
};

// Brownish noise: white noise through a leaky integrator, normalised to about unit RMS.
class BrownNoise {
public:
    float Next(Rng& rng) {
        Value = Value * 0.995f + rng.Sym() * 0.1f;
        return Value;
    }

private:
    float Value = 0.0f; // integrator state
};

// One-pole low-pass; High() gives the complementary high-pass from the same state.
class OnePole {
public:
    void SetCutoff(float hz, float rate) { Coef = 1.0f - std::exp(-kTwoPi * hz / rate); }
    float Low(float x) {
        State += Coef * (x - State);
        return State;
    }
    float High(float x) { return x - Low(x); }

private:
    float Coef = 1.0f;  // smoothing factor per sample
    float State = 0.0f; // last low-passed value
};

// RBJ biquad in direct form I; retuning between samples is fine for slow sweeps.
class Biquad {
public:
    void LowPass(float hz, float q, float rate);
    void HighPass(float hz, float q, float rate);
    void BandPass(float hz, float q, float rate); // 0 dB peak gain
    float Process(float x) {
        const float y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
        X2 = X1;
        X1 = x;
        Y2 = Y1;
        Y1 = y;
        return y;
    }

private:
    void Set(float b0, float b1, float b2, float a0, float a1, float a2);
    float B0 = 1, B1 = 0, B2 = 0, A1 = 0, A2 = 0; // normalised coefficients
    float X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;         // previous inputs and outputs
};

// A damped sine at a fixed frequency, kept by rotation instead of calling sin() per sample.
class Partial {
public:
    Partial(double hz, double rate, double decaySeconds, double amp, double phase = 0.0);
    float Next() {
        const double c = Re * Cr - Im * Ci;
        Im = Re * Ci + Im * Cr;
        Re = c;
        return float(Im);
    }

private:
    double Re, Im; // current phasor times amplitude
    double Cr, Ci; // rotation per sample times decay per sample
};

// Small stereo room (four combs and two all-passes per side), for gluing the music together.
class Room {
public:
    Room(float rate, float decay, float damping);
    void Process(Stereo& s, float wet); // adds the reverberated signal in place

private:
    struct Comb {
        Mono Buf;
        size_t Pos = 0;
        float Store = 0;
    };
    struct AllPass {
        Mono Buf;
        size_t Pos = 0;
    };
    float Run(float x, Comb* combs, AllPass* passes);
    Comb CombsL[4], CombsR[4];
    AllPass PassesL[2], PassesR[2];
    float Feedback; // comb feedback, sets the tail length
    float Damp;     // low-pass inside the combs, darkens the tail
};

inline float Db(float db) { return std::pow(10.0f, db / 20.0f); }
inline double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Adds src into dst starting at frame `at` (samples past the end of dst are dropped).
void AddInto(Mono& dst, const Mono& src, long at, float gain = 1.0f);
// Adds src into a loop of dst.size() frames, wrapping around its end: a layer built only this
// way repeats exactly, so it needs no crossfade at the seam.
void AddWrapped(Mono& dst, const Mono& src, long at, float gain = 1.0f);
// Adds a mono voice into a stereo buffer, panned with equal power (-1 left … 1 right).
void AddPanned(Stereo& dst, const Mono& src, long at, float gain, float pan);

// Linear fades of the first and last frames.
void FadeIn(Mono& s, size_t frames);
void FadeOut(Mono& s, size_t frames);
void FadeIn(Stereo& s, size_t frames);
void FadeOut(Stereo& s, size_t frames);

// Removes DC and rumble below `hz` (one-pole high-pass).
void HighPass(Mono& s, float hz, float rate);

// Turns a render of length + overlap frames into a seamless loop of `length` frames: the tail
// past `length` is crossfaded (equal power) into the head, so the last frame flows into the first.
Mono MakeLoop(const Mono& render, size_t length, size_t overlap);

float Peak(const Mono& s);
float Peak(const Stereo& s);
float Rms(const Mono& s);
float Rms(const Stereo& s);
// Loudest RMS over windows of `window` frames (hop window / 4): the level of a short event.
float ShortRms(const Mono& s, size_t window);
float ShortRms(const Stereo& s, size_t window);

// Evens out transients: above `threshold` (relative to the peak) the level grows by 1/ratio;
// the envelope rises in `attack` and falls in `release` seconds. The peak is kept.
void Compress(Mono& s, float rate, float threshold, float ratio, float attack, float release);

void Scale(Mono& s, float gain);
void Scale(Stereo& s, float gain);

} // namespace gen::snd
