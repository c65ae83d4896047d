// The music tracks. Each track steps on a grid of eighths of one 2824 ms bar; on a step it
// restarts its chosen piece and counts down how many more steps that piece lasts, then chooses
// again. The plain class is a one-piece track that plays once when triggered and falls silent;
// beat, piano and guitar keep choosing one of their two pieces at random, for a few bars each.
#pragma once

#include <cstdint>
#include <vector>

constexpr float kBarMs = 2824.0f; // one bar of the music

class TSoundPatterns {
public:
    std::vector<int32_t> Counts; // steps left for each piece; index 0 is silence
    uint8_t Current = 0;         // piece now chosen; 0 for silence
    float Offset = 0;            // ms from the start of the bar to the track's first step
    float Clock = 0;             // ms into the current bar; starts past the bar's end
    int32_t SoundBase = 0;       // piece k plays Sounds[k + SoundBase - 2]
    int32_t Tick = 0;            // the next step's position in the bar, in eighths
    int32_t Stride = 0;          // eighths from one step to the next

    TSoundPatterns(int32_t pieces, int32_t soundBase, int32_t offsetEighths, int32_t stepsPerBar,
                   int32_t restSteps);
    virtual ~TSoundPatterns() = default;
    virtual void Step();
    virtual void ChooseNext();
    void Update(float dt); // at most one step per call

    int32_t Pieces() const { return static_cast<int32_t>(Counts.size()) - 1; }
};

class TSPBeat : public TSoundPatterns {
public:
    using TSoundPatterns::TSoundPatterns;
    void ChooseNext() override; // a piece for 2 or 4 bars
};

class TSPPiano : public TSoundPatterns {
public:
    using TSoundPatterns::TSoundPatterns;
    void ChooseNext() override; // a piece for 2 or 3 bars
};

class TSPGuitar : public TSoundPatterns {
public:
    using TSoundPatterns::TSoundPatterns;
    void ChooseNext() override; // a piece for 4 or 6 bars; the first one triggers the entry
};

// The six tracks, created in this order by CreateMusic and updated in this order by
// UpdateMusic; null when audio is not available.
extern TSoundPatterns* MusicBeat;
extern TSoundPatterns* MusicPiano;
extern TSoundPatterns* MusicGuitar;
extern TSoundPatterns* MusicGuitarEntry; // the guitar's lead-in, three quarters into a bar
extern TSoundPatterns* MusicClick;       // every mouse click, on the next eighth
extern TSoundPatterns* MusicStage;       // every stage change, on the next eighth

// The SoundBase of a track whose piece 1 plays this entry of Sounds (and piece k the entry k - 1
// after it), so that a track is made from the sounds it plays: piece 1 plays SoundBase - 1.
constexpr int32_t SoundBaseOf(int firstPiece) { return firstPiece + 1; }

// Makes a one-piece track play its piece on its next step.
void TriggerTrack(TSoundPatterns* track);
