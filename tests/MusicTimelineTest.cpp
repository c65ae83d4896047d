// The generative music measured in the mix: which pieces start on which step of which bar.
#include <gtest/gtest.h>

#include "audio/AudioLifecycle.h"
#include "audio/Music.h"
#include "audio/SoundPatterns.h"
#include "base/Random.h"
#include "tests/AudioTestSupport.h"

using audiotest::Frame;
using audiotest::SoundFolder;

namespace {

constexpr int kStepsPerBar = 113; // 2825 ms of 25 ms steps

// The music pieces started in each step, as a bit set over sounds 0..8: every piece is a 20 ms
// burst at level 32 << index, so 10 ms into a step the mix is the sum of what started in it.
std::vector<int> Started(const SoundFolder& f) {
    std::vector<int> bits;
    for (size_t at : f.StepStart) {
        const int v = f.Out[at + Frame(10)];
        EXPECT_EQ(v % 32, 0) << "not a sum of whole pieces at frame " << at;
        bits.push_back(v / 32);
    }
    return bits;
}

// Steps (from 0, counted from the first update) in which a track of eighths steps: the first
// whose bar clock, 25 ms per step from 25, exceeds 4 + 353 k.
bool OnEighth(int step) {
    const int clock = 25 * (step % kStepsPerBar + 1);
    for (int k = 0; k < 8; ++k) {
        const double edge = k * 353.0 + 4;
        if (clock > edge && clock - 25 <= edge) return true;
    }
    return false;
}

TEST(Music, TracksComeInOnTheirBars) {
    RandomSeed(7);
    SoundFolder folder(70, 100);
    ASSERT_TRUE(AudioReady);
    folder.Steps(12 * kStepsPerBar);
    const std::vector<int> bits = Started(folder);

    constexpr int kBeat = 0x3, kPiano = 0xC, kGuitar = 0x30, kEntry = 0x40;
    const int entryStep = 9 * kStepsPerBar + 84; // 2125 ms into bar 10: the first past 2122
    for (int step = 0; step < int(bits.size()); ++step) {
        const int bar = step / kStepsPerBar + 1, inBar = step % kStepsPerBar;
        const int b = bits[step];
        auto one = [](int set) { return set != 0 && (set & (set - 1)) == 0; };
        SCOPED_TRACE("bar " + std::to_string(bar) + ", step " + std::to_string(inBar));
        if (inBar == 0) {
            EXPECT_EQ(one(b & kBeat), bar >= 2);
            EXPECT_EQ(one(b & kPiano), bar >= 5);
            EXPECT_EQ(one(b & kGuitar), bar >= 11);
            EXPECT_EQ(b & ~(kBeat | kPiano | kGuitar), 0);
        } else {
            EXPECT_EQ(b, step == entryStep ? kEntry : 0);
        }
    }
}

TEST(Music, ChoicesDrawThePieceFirstAndTheLengthSecond) {
    struct Row {
        TSoundPatterns* Track;
        int Length[2]; // bars for the second draw's 0 and 1
    };
    TSPBeat beat(2, 1, 0, 1, 0);
    TSPPiano piano(2, 3, 0, 1, 4);
    TSPGuitar guitar(2, 5, 0, 1, 10);
    for (const Row& r : {Row{&beat, {2, 4}}, Row{&piano, {2, 3}}, Row{&guitar, {4, 6}}}) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            RandomSeed(seed);
            const int piece = RandomInt(2), length = RandomInt(2);
            RandomSeed(seed);
            r.Track->Current = 0;
            r.Track->ChooseNext();
            EXPECT_EQ(r.Track->Current, 1 + piece);
            EXPECT_EQ(r.Track->Counts[r.Track->Current], r.Length[length]);
        }
    }
}

TEST(Music, ClicksAndStagesSoundOnTheNextEighthOncePerEighth) {
    struct Cue {
        int AfterStep; // cued after this step's update, as the game does
        bool Click, Stage;
    };
    const std::vector<Cue> cues = {
        {30, true, false},  {31, true, false},  // two clicks in one eighth: one click sound
        {55, true, true},                       // click and stage in one eighth: both
        {98, false, true},  {112, true, false}, // the last step of a bar: into the next bar
        {150, true, false}, {170, false, true},
    };
    SoundFolder folder(70, 100);
    size_t next = 0;
    std::vector<int> expected;
    int pendingClick = 0, pendingStage = 0;
    for (int step = 0; step < 3 * kStepsPerBar; ++step) {
        folder.Steps(1);
        int want = 0;
        if (OnEighth(step)) {
            want = (pendingClick ? 0x80 : 0) | (pendingStage ? 0x100 : 0);
            pendingClick = pendingStage = 0;
        }
        expected.push_back(want);
        while (next < cues.size() && cues[next].AfterStep == step) {
            if (cues[next].Click) CueClick(), ++pendingClick;
            if (cues[next].Stage) CueStage(), ++pendingStage;
            ++next;
        }
    }
    const std::vector<int> bits = Started(folder);
    int heardClicks = 0;
    for (int step = 0; step < int(bits.size()); ++step) {
        EXPECT_EQ(bits[step] & 0x180, expected[step]) << "step " << step;
        heardClicks += (bits[step] & 0x80) != 0;
    }
    EXPECT_EQ(heardClicks, 4);
}

TEST(Music, NothingStartsAtMusicVolumeZero) {
    SoundFolder folder(70, 0);
    ASSERT_TRUE(AudioReady);
    for (int step = 0; step < 12 * kStepsPerBar; ++step) {
        if (step % 40 == 0) CueClick(), CueStage();
        folder.Steps(1);
        for (int id = SndBeat1; id <= SndStage; ++id)
            ASSERT_FALSE(AudioChannelIsPlaying(Sounds[id]->Channel)) << SoundNames[id] << " at step " << step;
    }
    EXPECT_EQ(MusicBeat->Clock, 2825.0f); // the tracks never moved
    EXPECT_EQ(audiotest::MeanAbs(folder.Out, 0, folder.Out.size()), 0);
}

} // namespace
