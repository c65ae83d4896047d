/*
 * Turns elapsed time into sound restarts. Update moves Clock through the bar and calls Step once
 * the position given by Tick has passed; Step plays the current piece, counts it down and lets
 * ChooseNext pick another when the count runs out. A choice made in one step is therefore first
 * heard in the next.
 */
#include "audio/SoundPatterns.h"

#include "audio/Sound.h"
#include "base/Random.h"

TSoundPatterns* MusicBeat = nullptr;
TSoundPatterns* MusicPiano = nullptr;
TSoundPatterns* MusicGuitar = nullptr;
TSoundPatterns* MusicGuitarEntry = nullptr;
TSoundPatterns* MusicClick = nullptr;
TSoundPatterns* MusicStage = nullptr;

TSoundPatterns::TSoundPatterns(int32_t pieces, int32_t soundBase, int32_t offsetEighths, int32_t stepsPerBar,
                               int32_t restSteps)
    : Counts(static_cast<size_t>(pieces < 0 ? 0 : pieces) + 1, 0) {
    Counts[0] = restSteps;
    Current = 0;
    Offset = offsetEighths * kBarMs / 8;
    Clock = kBarMs + 1; // the first update starts a bar
    SoundBase = soundBase;
    Tick = 0;
    Stride = offsetEighths + 9 - stepsPerBar;
}

void TSoundPatterns::Update(float dt) {
    if (Clock >= kBarMs) { // a new bar; time beyond its end is dropped
        Clock = 0;
        Tick = 0;
    }
    Clock += dt;
    // An eighth is 353 ms, so with Offset 0 a Tick of 1 falls due once Clock passes 357.
    if (Clock > static_cast<double>(Tick) / 8 * kBarMs + Offset + 4) {
        Step();
        Tick += Stride;
    }
}

void TSoundPatterns::Step() {
    if (Current != 0) PlaySound(Current + SoundBase - 2);
    Counts[Current] -= 1;
    if (Counts[Current] <= 0) ChooseNext();
}

void TSoundPatterns::ChooseNext() {
    Current = 0;
    // A silent step takes this count to -1 and comes back here; the reset stops it running down
    // further.
    Counts[0] = 0;
}

// In each choice the first draw picks the piece, the second its length.
void TSPBeat::ChooseNext() {
    Current = static_cast<uint8_t>(1 + RandomInt(Pieces()));
    Counts[Current] = 2 * (1 + RandomInt(2));
}

void TSPPiano::ChooseNext() {
    Current = static_cast<uint8_t>(1 + RandomInt(Pieces()));
    Counts[Current] = 2 + RandomInt(2);
}

void TSPGuitar::ChooseNext() {
    const uint8_t old = Current;
    Current = static_cast<uint8_t>(1 + RandomInt(Pieces()));
    Counts[Current] = 2 * (2 + RandomInt(2));
    if (old == 0 && Current != 0) TriggerTrack(MusicGuitarEntry);
}

void TriggerTrack(TSoundPatterns* track) {
    if (!track || track->Pieces() < 1) return;
    track->Current = 1;
    // The count is set, not added to, so two triggers before a step play the piece once.
    track->Counts[1] = 1;
}
