// Start-up's decoding ahead: the loaders get what they would have read themselves, each file is
// decoded once however often it is named or asked for, and the files start-up names are exactly
// the ones it loads.
#include <gtest/gtest.h>

#include <set>

#include "audio/AudioLifecycle.h"
#include "audio/Sound.h"
#include "base/Settings.h"
#include "platform/DecodeAhead.h"
#include "platform/WavFile.h"
#include "render/Font.h"
#include "render/Models.h"
#include "render/Textures.h"
#include "shell/Loading.h"
#include "shell/LoopParts.h"
#include "tests/AudioTestSupport.h"
#include "tests/RenderTestSupport.h"

namespace {

PngImage PictureAsLoaded(const std::string& path) {
    PngImage p;
    if (DecodePngFile(path, &p)) TurnRowsBottomFirst(&p);
    return p;
}

bool SamePicture(const PngImage& a, const PngImage& b) {
    return a.ColorType == b.ColorType && a.Width == b.Width && a.Height == b.Height && a.Rgba == b.Rgba;
}

} // namespace

TEST(DecodeAhead, HandsOverWhatTheLoadersWouldReadEachFileDecodedOnce) {
    const std::string dir = MakeTempDir();
    const auto file = [&](const std::string& name, const std::string& bytes) {
        EXPECT_TRUE(WriteWholeFile(dir + "/" + name, bytes));
        return dir + "/" + name;
    };
    const std::string good = file("good.png", EncodePng(MakeRgbaFixture(3, 2, [](int x, int y) {
                                      return uint32_t(0x10203000 + 16 * x + y) | 0xff;
                                  })));
    PngFixture palette;
    palette.ColorType = PNG_COLOR_TYPE_PALETTE;
    palette.Samples = {1};
    const std::string indexed = file("indexed.png", EncodePng(palette));
    const std::string broken = file("broken.png", "not a picture");
    const std::string missing = dir + "/missing.png";
    const std::string sound = file("good.wav", audiotest::WavBytes({}, {1, -2, 300, -400}));
    const std::string noise = file("broken.wav", "RIFF....WAVE");
    const std::string text = file("notes.txt", "text");
    const std::string late =
        file("late.png",
             EncodePng(MakeRgbaFixture(1, 4, [](int, int y) { return uint32_t(y * 60) << 8 | 0xff; })));
    const std::string unused =
        file("unused.png", EncodePng(MakeRgbaFixture(2, 2, [](int, int) { return 0xffu; })));

    // good.png twice, once written as the game writes paths; the text file is no picture or sound.
    std::string goodBackslashed = good;
    goodBackslashed.replace(goodBackslashed.rfind('/'), 1, "\\");
    DecodeAheadStart({good, indexed, broken, missing, sound, noise, text, goodBackslashed, unused});
    DecodeAheadAdd(late);
    DecodeAheadAllNamed();
    DecodeAheadAdd(dir + "/too-late.png"); // the workers may have ended

    const PngImage* first = nullptr;
    const PngImage* again = nullptr;
    ASSERT_EQ(DecodedAheadPicture(goodBackslashed, &first), AheadResult::Ready);
    EXPECT_TRUE(SamePicture(*first, PictureAsLoaded(good)));
    EXPECT_EQ(DecodedAheadPicture(good, &again), AheadResult::Ready);
    EXPECT_EQ(again, first); // one picture for every loader that asks

    const PngImage* p = nullptr;
    ASSERT_EQ(DecodedAheadPicture(late, &p), AheadResult::Ready);
    EXPECT_TRUE(SamePicture(*p, PictureAsLoaded(late)));
    ASSERT_EQ(DecodedAheadPicture(indexed, &p), AheadResult::Ready);
    EXPECT_EQ(p->ColorType, 3); // decoded as the loader would, which then refuses it
    EXPECT_EQ(DecodedAheadPicture(broken, &p), AheadResult::Failed);
    EXPECT_EQ(DecodedAheadPicture(missing, &p), AheadResult::Failed);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(DecodedAheadPicture(text, &p), AheadResult::NotNamed);
    EXPECT_EQ(DecodedAheadPicture(dir + "/other.png", &p), AheadResult::NotNamed);
    EXPECT_EQ(DecodedAheadPicture(dir + "/too-late.png", &p), AheadResult::NotNamed);

    WavSamples samples, expected;
    ASSERT_TRUE(DecodeWavFile(sound, &expected));
    ASSERT_EQ(TakeDecodedAheadSound(sound, &samples), AheadResult::Ready);
    EXPECT_EQ(samples.Pcm, expected.Pcm);
    EXPECT_EQ(samples.Rate, expected.Rate);
    // Handed over once; the sound's own loader reads it again after that.
    EXPECT_EQ(TakeDecodedAheadSound(sound, &samples), AheadResult::NotNamed);
    EXPECT_TRUE(ReadWavFile(sound, &samples));
    EXPECT_EQ(samples.Pcm, expected.Pcm);
    EXPECT_EQ(TakeDecodedAheadSound(noise, &samples), AheadResult::Failed);
    EXPECT_TRUE(samples.Pcm.empty());

    const DecodeAheadCounts c = DecodeAheadStop();
    EXPECT_EQ(c.Named, 8); // good once, the text file not at all
    // Every file asked for once; the unused one only if a worker began it before the stop.
    EXPECT_GE(c.Decoded, 7);
    EXPECT_LE(c.Decoded, 8);
    EXPECT_EQ(c.Unused, 1);
    EXPECT_EQ(c.Missed, 5); // the text file, other.png, too-late.png, good.wav after its hand-over twice
    EXPECT_GE(c.Workers, 1);
    EXPECT_EQ(DecodedAheadPicture(good, &p), AheadResult::NotNamed); // all gone
}

// Everything start-up loads, in the order it loads it (LoadResources, then GameStart), against
// the files it names: none loaded that was not named, none named in vain, each decoded once.
TEST(DecodeAhead, StartupNamesTheFilesItLoads) {
    TestPlatform(); // the current folder is the runtime folder
    if (!QuadList) BuildDisplayLists();
    Language = "en";
    ASSERT_TRUE(AudioLoopbackAvailable()) << "the sounds load only with OpenAL Soft's loopback device";
    AudioUseLoopback(audiotest::kOutRate);
    const std::vector<std::string> files = StartupFiles();
    DecodeAheadStart(files);
    LoadTextures();
    LoadSounds();
    Font = new TFont;
    CreateGame();
    const DecodeAheadCounts c = DecodeAheadStop();
    FreeGame();
    FreeAudio();
    AudioUseLoopback(0);

    EXPECT_EQ(c.Named, int(std::set<std::string>(files.begin(), files.end()).size()));
    EXPECT_EQ(c.Decoded, c.Named);
    EXPECT_EQ(c.Unused, 0);
    EXPECT_EQ(c.Missed, 0);
    EXPECT_NE(TextureTable.logo, 0u);
    EXPECT_NE(Font->Texture, 0u);
}
