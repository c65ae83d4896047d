#include "tools/gen/sounds/Music.h"

#include <algorithm>
#include <initializer_list>

#include "tools/gen/sounds/Instruments.h"

namespace gen::snd {
namespace {

constexpr float kRate = float(kMusicRate);
constexpr double kSwing = 0.09; // off-beat sixteenths come this share of a sixteenth late

// Frame of a (possibly fractional) sixteenth of the bar, with the gentle swing every
// instrument shares so that they lock together.
long At(double sixteenth) {
    const double whole = std::floor(sixteenth);
    const bool offBeat = (long(whole) % 2) != 0;
    return long(std::lround((sixteenth + (offBeat ? kSwing : 0.0)) * kSixteenth));
}

float Seconds(double sixteenths) { return float(sixteenths * kSixteenth / kRate); }

// Every piece starts from silence within a millisecond and ends in a few milliseconds of fade,
// so neither the start nor the restart at the next bar can click.
void FinishPiece(Stereo& s) {
    FadeIn(s, size_t(0.001f * kRate));
    FadeOut(s, size_t(0.012f * kRate));
}

// Chord voicings (MIDI notes) of the one progression.
const std::initializer_list<int> kAmRight = {57, 60, 64, 67};        // A C E G
const std::initializer_list<int> kFRight = {57, 60, 64};             // A C E over F
const std::initializer_list<int> kGRight = {55, 59, 62};             // G B D
const std::initializer_list<int> kAmShape = {45, 52, 57, 60, 64};    // x02210
const std::initializer_list<int> kFShape = {41, 48, 53, 57, 64};     // 1x3210: Fmaj7
const std::initializer_list<int> kGShape = {43, 47, 50, 55, 59, 67}; // 320003

struct Note {
    double Pos;     // sixteenths into the bar
    int Midi;       // pitch
    float Velocity; // 0 … 1
    double Hold;    // sixteenths until the note is damped
};

struct Hit {
    double Pos;     // sixteenths into the bar
    float Velocity; // 0 … 1
};

} // namespace

Stereo Beat(int variant) {
    Stereo bar(kBarFrames);
    Rng rng(variant == 1 ? 0x5eed0b01u : 0x5eed0b02u);
    if (variant == 1) {
        for (Hit h : {Hit{0, 1.0f}, Hit{6, 0.75f}, Hit{10, 0.85f}})
            AddPanned(bar, Kick(kRate, rng, h.Velocity), At(h.Pos), 1.0f, 0.0f);
        for (Hit h : {Hit{4, 0.9f}, Hit{12, 0.95f}, Hit{15, 0.2f}})
            AddPanned(bar, Snare(kRate, rng, h.Velocity), At(h.Pos), 0.8f, -0.1f);
        for (int s = 0; s < 16; s += 2) {
            if (s == 14) continue;
            AddPanned(bar, HiHat(kRate, rng, s % 4 == 0 ? 0.55f : 0.38f, false), At(s), 0.9f, 0.35f);
        }
        AddPanned(bar, HiHat(kRate, rng, 0.25f, false), At(7), 0.9f, 0.35f);
        AddPanned(bar, HiHat(kRate, rng, 0.4f, true), At(14), 0.8f, 0.35f);
    } else {
        for (Hit h : {Hit{0, 0.95f}, Hit{7, 0.55f}, Hit{8, 0.85f}})
            AddPanned(bar, Kick(kRate, rng, h.Velocity), At(h.Pos), 1.0f, 0.0f);
        for (Hit h : {Hit{4, 0.9f}, Hit{10, 0.3f}, Hit{12, 0.9f}, Hit{15, 0.3f}})
            AddPanned(bar, Brush(kRate, rng, h.Velocity), At(h.Pos), 1.0f, -0.15f);
        for (int s = 0; s < 16; ++s)
            AddPanned(bar, Shaker(kRate, rng, s % 2 == 0 ? 0.5f : 0.28f), At(s), 0.7f, -0.4f);
        AddPanned(bar, HiHat(kRate, rng, 0.3f, true), At(14), 0.7f, 0.4f);
    }
    Room room(kRate, 0.7f, 0.4f);
    room.Process(bar, 0.12f);
    FinishPiece(bar);
    return bar;
}

Stereo Piano(int variant) {
    Stereo bar(kBarFrames);
    Rng rng(variant == 1 ? 0x5eed0c01u : 0x5eed0c02u);
    // A chord is rolled a few milliseconds from the bottom up, as a hand plays it.
    auto chord = [&](double pos, std::initializer_list<int> notes, float vel, double hold16) {
        long at = At(pos);
        for (int note : notes) {
            AddPanned(bar, PianoNote(kRate, rng, note, vel, Seconds(hold16)), at, 1.0f,
                      float(note - 60) / 30.0f);
            at += long(0.007f * kRate);
        }
    };
    if (variant == 1) {
        chord(0, {45}, 0.6f, 8);
        chord(0, kAmRight, 0.6f, 5);
        chord(6, {60, 64, 67}, 0.4f, 1.6);
        chord(8, {41}, 0.55f, 4);
        chord(8, kFRight, 0.55f, 3.5);
        chord(12, {43}, 0.55f, 4);
        chord(12, kGRight, 0.55f, 2.5);
        chord(15, {59, 62}, 0.35f, 1);
    } else {
        chord(0, {45, 52}, 0.45f, 8);
        chord(8, {41, 48}, 0.42f, 4);
        chord(12, {43, 50}, 0.42f, 4);
        for (Note n :
             {Note{0, 76, 0.55f, 3}, Note{3, 72, 0.4f, 1}, Note{4, 74, 0.45f, 2}, Note{6, 76, 0.5f, 2},
              Note{8, 72, 0.5f, 3}, Note{10, 69, 0.42f, 2}, Note{12, 71, 0.45f, 2}, Note{14, 74, 0.42f, 2}})
            chord(n.Pos, {n.Midi}, n.Velocity, n.Hold);
    }
    Room room(kRate, 0.78f, 0.35f);
    room.Process(bar, 0.18f);
    FinishPiece(bar);
    return bar;
}

namespace {

// A wooden body under the strings: a low air resonance and a top-plate bump, softened highs.
void GuitarBody(Mono& s) {
    Biquad air, plate, soften;
    air.BandPass(105.0f, 2.5f, kRate);
    plate.BandPass(230.0f, 2.0f, kRate);
    soften.LowPass(5200.0f, 0.7f, kRate);
    for (float& x : s)
        x = soften.Process(x + 0.6f * air.Process(x) + 0.4f * plate.Process(x));
    // The pluck's first instant is far louder than the ringing string; even it out a little,
    // as a player's soft fingertip would.
    Compress(s, kRate, 0.1f, 2.5f, 0.0005f, 0.12f);
}

// One strum: strings 9 ms apart, low to high going down, the upper strings only going up.
void Strum(Mono& out, Rng& rng, double pos, std::initializer_list<int> shape, bool down, float vel,
           double hold16, bool muted = false) {
    std::vector<int> strings(shape);
    if (!down) {
        strings.assign(shape.end() - std::min<long>(4, long(shape.size())), shape.end());
        std::reverse(strings.begin(), strings.end());
        vel *= 0.75f;
    }
    long at = At(pos);
    for (int note : strings) {
        AddInto(out, Pluck(kRate, rng, note, vel * (0.85f + 0.15f * rng.Uniform()), Seconds(hold16), muted),
                at, 0.45f);
        at += long(0.009f * kRate);
    }
}

} // namespace

Stereo Guitar(int variant) {
    Stereo bar(kBarFrames);
    Rng rng(variant == 1 ? 0x5eed0d01u : 0x5eed0d02u);
    Mono strings(kBarFrames, 0.0f);
    if (variant == 1) {
        for (Note n :
             {Note{0, 45, 0.7f, 8}, Note{0, 64, 0.5f, 6}, Note{2, 57, 0.5f, 6}, Note{4, 60, 0.5f, 4},
              Note{6, 64, 0.45f, 2}, Note{7, 60, 0.35f, 1}, Note{8, 41, 0.65f, 4}, Note{8, 64, 0.45f, 4},
              Note{10, 57, 0.45f, 2}, Note{11, 60, 0.4f, 1}, Note{12, 43, 0.65f, 4}, Note{12, 62, 0.45f, 4},
              Note{14, 59, 0.45f, 2}, Note{15, 55, 0.35f, 1}})
            AddInto(strings, Pluck(kRate, rng, n.Midi, n.Velocity, Seconds(n.Hold)), At(n.Pos));
        GuitarBody(strings);
        AddPanned(bar, strings, 0, 1.0f, -0.35f);
    } else {
        Strum(strings, rng, 0, kAmShape, true, 0.8f, 3);
        Strum(strings, rng, 3, kAmShape, false, 0.45f, 1);
        Strum(strings, rng, 4, kAmShape, true, 0.5f, 1, true);
        Strum(strings, rng, 6, kAmShape, false, 0.55f, 2);
        Strum(strings, rng, 8, kFShape, true, 0.75f, 2);
        Strum(strings, rng, 10, kFShape, false, 0.5f, 2);
        Strum(strings, rng, 12, kGShape, true, 0.75f, 2);
        Strum(strings, rng, 14, kGShape, false, 0.5f, 1);
        Strum(strings, rng, 15, kGShape, false, 0.4f, 1);
        GuitarBody(strings);
        AddPanned(bar, strings, 0, 1.0f, 0.35f);
    }
    Room room(kRate, 0.72f, 0.4f);
    room.Process(bar, 0.15f);
    FinishPiece(bar);
    return bar;
}

Stereo GuitarStart() {
    // The entry track fires on the first 25 ms step past 2122 ms, which is 2100 ms after the
    // bar's pieces were started (they start on the step past 4 ms) and 725 ms before the next
    // bar's pieces start. The phrase waits 18 ms so its notes fall on the bar's sixteenths and
    // resolves exactly where the next bar begins.
    const long lead = long(0.018f * kRate);
    const long downbeat = long(0.725f * kRate);
    const long start = At(12);
    Stereo out(size_t(downbeat) + size_t(0.55f * kRate));
    Rng rng(0x5eed0e01u);
    Mono strings(out.Frames(), 0.0f);
    // G pentatonic climbing B D E G, landing on A with the open A below.
    const int climb[4] = {59, 62, 64, 67};
    for (int k = 0; k < 4; ++k)
        AddInto(strings, Pluck(kRate, rng, climb[k], 0.45f + 0.06f * float(k), Seconds(1.2)),
                lead + At(12 + k) - start);
    for (int note : {45, 57, 69})
        AddInto(strings, Pluck(kRate, rng, note, note == 69 ? 0.7f : 0.55f, 0.4f), downbeat);
    GuitarBody(strings);
    AddPanned(out, strings, 0, 1.0f, -0.2f);
    Room room(kRate, 0.72f, 0.4f);
    room.Process(out, 0.15f);
    FadeIn(out, size_t(0.001f * kRate));
    FadeOut(out, size_t(0.12f * kRate));
    return out;
}

Stereo Click() {
    Rng rng(0x5eed0f01u);
    Mono tick = Marimba(kRate, rng, 81, 0.8f); // A5, the key's root
    Stereo out(tick.size());
    AddPanned(out, tick, 0, 1.0f, 0.0f);
    FadeIn(out, size_t(0.001f * kRate));
    return out;
}

Stereo Stage() {
    Rng rng(0x5eed0f02u);
    // A fifth, A5 then E6 a moment later, struck like a small bell.
    Mono low = Chime(kRate, rng, 81, 0.8f, 0.42f);
    Mono high = Chime(kRate, rng, 88, 0.6f, 0.4f);
    const long gap = long(0.06f * kRate);
    Stereo out(std::max(low.size(), high.size() + size_t(gap)));
    AddPanned(out, low, 0, 1.0f, -0.2f);
    AddPanned(out, high, gap, 1.0f, 0.2f);
    FadeIn(out, size_t(0.001f * kRate));
    FadeOut(out, size_t(0.15f * kRate));
    return out;
}

} // namespace gen::snd
