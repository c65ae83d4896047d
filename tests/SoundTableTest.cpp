// The sound table on the loopback device: links, fades, group volumes, measured in the mix.
#include <gtest/gtest.h>

#include "audio/AudioLifecycle.h"
#include "audio/Sound.h"
#include "tests/AudioTestSupport.h"

using audiotest::Frame;
using audiotest::MeanAbs;
using audiotest::SoundFolder;

namespace {

constexpr size_t kLoopFrames = SoundFolder::kLoopMs * audiotest::kOutRate / 1000;

// The body level (between heads) of the loop in the step that starts at frame `at`.
double BodyLevel(const SoundFolder& f, size_t at) { return MeanAbs(f.Out, at + Frame(20), at + Frame(24)); }

// Starts of the file from its beginning: heads that do not fall on the loop grid of the start
// before them.
std::vector<size_t> Restarts(const std::vector<int16_t>& out) {
    std::vector<size_t> starts;
    for (size_t h : audiotest::Heads(out)) {
        if (!starts.empty()) {
            const size_t since = (h - starts.back()) % kLoopFrames;
            if (since <= Frame(2) || since >= kLoopFrames - Frame(2)) continue;
        }
        starts.push_back(h);
    }
    return starts;
}

struct LinkRow {
    uint8_t Value; // the linked state, set before the steps
    int Steps;     // steps run with it
    bool Audible;  // the loop is heard at the end of them
};

struct LinkCase {
    const char* Name;
    uint8_t AtLinking;
    std::vector<LinkRow> Rows;
    int Starts; // times the file is started from its beginning
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.Name; }

class SoundLinks : public testing::TestWithParam<LinkCase> {};

TEST_P(SoundLinks, OnlyChangesToTwoStartAndOneOrThreeFadeOut) {
    const LinkCase& c = GetParam();
    SoundFolder folder(100, 100);
    ASSERT_TRUE(AudioReady);
    uint8_t state = c.AtLinking;
    LinkSound(SndGearwheel, &state);
    for (const LinkRow& row : c.Rows) {
        state = row.Value;
        folder.Steps(row.Steps);
        const double level = MeanAbs(folder.Out, folder.Out.size() - Frame(20), folder.Out.size());
        EXPECT_EQ(level > 0, row.Audible) << "after state " << int(row.Value) << ", level " << level;
    }
    EXPECT_EQ(Restarts(folder.Out).size(), size_t(c.Starts));
    if (!c.Rows.back().Audible) {
        EXPECT_FALSE(AudioChannelIsPlaying(Sounds[SndGearwheel]->Channel));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SoundLinks,
    testing::Values(
        // 1, 2, 2, 3: plays once, fades out once and is paused.
        LinkCase{"PlaysOnceFadesOnce", 1, {{1, 4, false}, {2, 70, true}, {2, 30, true}, {3, 70, false}}, 1},
        // Already 2 when linked: no change, no sound, until it goes away and comes back.
        LinkCase{"TwoAtLinkingIsNoChange", 2, {{2, 20, false}, {1, 4, false}, {2, 70, true}}, 1},
        // 0 and 4 do nothing, but they are remembered: 0 then 2 is a change and plays; 4 while
        // playing leaves it playing.
        LinkCase{
            "ZeroAndFourRemembered", 2, {{0, 10, false}, {2, 70, true}, {4, 30, true}, {1, 70, false}}, 1},
        // A change back to 2 while fading out starts the file over.
        LinkCase{"TwoDuringFadeOutRestarts", 1, {{2, 70, true}, {3, 20, true}, {2, 20, true}}, 2}),
    [](const testing::TestParamInfo<LinkCase>& i) { return std::string(i.param.Name); });

TEST(SoundTable, GroupAndOwnVolumesGiveTheGain) {
    struct Row {
        int SoundVolume, MusicVolume;
        int Id;
        double Gain;   // heard in the mix
        double Volume; // the sound's Volume: group volume times its own
    };
    // The wind loop at SoundVolume 70 plays at 0.7 × 0.4; 150 lifts an effect above unity. A
    // negative percentage is silence, for loops and immediate sounds, effects and music alike.
    for (const Row& r : {Row{70, 100, SndWind, 0.28, 0.28}, Row{70, 100, SndEngine, 0.28, 0.28},
                         Row{150, 100, SndStones, 1.5, 1.5}, Row{-50, 100, SndWind, 0, -0.2},
                         Row{-50, 100, SndStones, 0, -0.5}, Row{70, -50, SndClick, 0, -0.5}}) {
        SoundFolder folder(r.SoundVolume, r.MusicVolume);
        uint8_t state = 1;
        if (SoundFolder::IsLoop(r.Id)) {
            LinkSound(r.Id, &state);
            state = 2;
            folder.Steps(60); // a full fade is 58 steps
        } else {
            PlaySound(r.Id);
            folder.Steps(1);
        }
        const size_t at = folder.StepStart.back();
        const double full = SoundFolder::IsLoop(r.Id) ? SoundFolder::kBody : SoundFolder::kHead;
        EXPECT_NEAR(MeanAbs(folder.Out, at + Frame(5), at + Frame(20)) / full, r.Gain, 0.002)
            << SoundNames[r.Id] << " at " << r.SoundVolume << " and " << r.MusicVolume;
        if (r.Gain == 0) {
            EXPECT_EQ(MeanAbs(folder.Out, 0, folder.Out.size()), 0) << SoundNames[r.Id];
        }
        EXPECT_NEAR(Sounds[r.Id]->Volume, r.Volume, 1e-6);
    }
    // The percentage is not limited and is divided before it is rounded to a float.
    SoundFolder huge(16777217, 100);
    EXPECT_EQ(Sounds[SndStones]->Volume, 167772.171875f);
}

TEST(SoundTable, StopFadesALoopOverAboutOneAndAHalfSecondsAndAnImmediateSoundAtOnce) {
    SoundFolder folder(100, 100);
    uint8_t state = 1;
    LinkSound(SndWater, &state);
    state = 2;
    folder.Steps(60);
    const double full = BodyLevel(folder, folder.StepStart.back());
    EXPECT_NEAR(full, 0.7 * SoundFolder::kBody, 2);

    StopSound(SndWater);
    const size_t stopStep = folder.StepStart.size();
    folder.Steps(62);
    auto levelAt = [&](int step) { return BodyLevel(folder, folder.StepStart[stopStep + step]); };
    EXPECT_NEAR(levelAt(28) / full, 1 - 29 * 25 * 0.0007, 0.02); // halfway down at a steady pace
    EXPECT_GT(levelAt(55), 0);                                   // still heard 1.4 s later
    EXPECT_EQ(MeanAbs(folder.Out, folder.StepStart[stopStep + 59], folder.Out.size()), 0);
    EXPECT_FALSE(AudioChannelIsPlaying(Sounds[SndWater]->Channel));

    PlaySound(SndThunder1);
    folder.Steps(2);
    EXPECT_NEAR(MeanAbs(folder.Out, folder.StepStart.back(), folder.Out.size()), SoundFolder::kHead, 2);
    StopSound(SndThunder1);
    folder.Steps(1);
    EXPECT_EQ(MeanAbs(folder.Out, folder.StepStart.back(), folder.Out.size()), 0);
    EXPECT_FALSE(AudioChannelIsPlaying(Sounds[SndThunder1]->Channel));
}

TEST(SoundTable, PlayDuringFadeOutRestartsAtTheLevelReached) {
    SoundFolder folder(100, 100);
    PlaySound(SndLight);
    folder.Steps(70);
    StopSound(SndLight);
    folder.Steps(29); // off the loop's 500 ms grid, so the restart shows
    const float reached = Sounds[SndLight]->Level;
    const double before = BodyLevel(folder, folder.StepStart.back());
    PlaySound(SndLight);
    const size_t playStep = folder.StepStart.size();
    folder.Steps(70);

    const std::vector<size_t> starts = Restarts(folder.Out);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NEAR(double(starts[1]), double(folder.StepStart[playStep]), double(Frame(1)));
    // The head of the restarted file is twice the body at the level reached, one fade step on.
    const double head = MeanAbs(folder.Out, starts[1] + Frame(2), starts[1] + Frame(18));
    EXPECT_NEAR(head / (2 * before), (reached + 0.0175) / reached, 0.03);
    EXPECT_NEAR(BodyLevel(folder, folder.StepStart.back()), 0.9 * SoundFolder::kBody, 2);
}

TEST(SoundTable, MissingEntriesAndFilesAreSilent) {
    SoundFolder folder(100, 100);
    // Out-of-range ids are ignored like missing entries.
    PlaySound(-1);
    PlaySound(kSoundCount);
    StopSound(99);
    LinkSound(99, nullptr);
    // A sound whose file is gone has channel 0: playing it is silent and harmless.
    TSound missing("sound/none.wav", 1, true);
    EXPECT_EQ(missing.Channel, 0u);
    missing.Play();
    missing.Update(25);
    missing.Stop();
    folder.Steps(2);
    EXPECT_EQ(MeanAbs(folder.Out, 0, folder.Out.size()), 0);
}

} // namespace
