// The game's 24 sounds, synthesised from scratch: nine music pieces at 44100 Hz (stereo) and
// fifteen effects at 22050 Hz (mono). Each file is levelled to its group's loudness, with its
// peak held below a ceiling so that nothing clips.
#include <filesystem>
#include <functional>

#include "tools/gen/Gen.h"
#include "tools/gen/sounds/Effects.h"
#include "tools/gen/sounds/Music.h"
#include "tools/gen/sounds/Wav.h"

namespace gen::snd {
namespace {

// Loudness: RMS over the whole file for pieces and loops, over the loudest 300 ms for
// events. The music plays up to four pieces at once (beat, piano, guitar and a click on the
// same downbeat), so their ceilings add up to -1 dBFS at most.
struct Level {
    float RmsDb;    // target loudness
    float PeakCap;  // highest allowed sample magnitude
    bool WholeFile; // true: RMS of the whole file; false: loudest short window
};

constexpr Level kBeat{-21.0f, 0.31f, true};
constexpr Level kPiano{-23.0f, 0.22f, true};
constexpr Level kGuitar{-23.0f, 0.22f, true};
constexpr Level kClick{-24.0f, 0.12f, false};
constexpr Level kStage{-22.0f, 0.2f, false};
constexpr Level kLoop{-20.0f, 0.891f, true};
constexpr Level kEvent{-14.0f, 0.891f, false};

template <class Buffer> void Normalise(Buffer& s, const Level& level, float rate) {
    const float rms = level.WholeFile ? Rms(s) : ShortRms(s, size_t(0.3f * rate));
    float gain = rms > 0.0f ? Db(level.RmsDb) / rms : 1.0f;
    const float peak = Peak(s);
    if (peak * gain > level.PeakCap) gain = level.PeakCap / peak;
    Scale(s, gain);
}

} // namespace
} // namespace gen::snd

bool gen::GenerateSounds(const std::string& root) {
    using namespace gen::snd;
    std::error_code ec;
    std::filesystem::create_directories(root + "/sound/music", ec);
    bool ok = true;

    const auto music = [&](const char* name, Stereo s, const Level& level) {
        Normalise(s, level, float(kMusicRate));
        ok = WriteWav(root + "/sound/music/" + name, kMusicRate, s) && ok;
    };
    music("beat1.wav", Beat(1), kBeat);
    music("beat2.wav", Beat(2), kBeat);
    music("piano1.wav", Piano(1), kPiano);
    music("piano2.wav", Piano(2), kPiano);
    music("guitar1.wav", Guitar(1), kGuitar);
    music("guitar2.wav", Guitar(2), kGuitar);
    music("guitar_start.wav", GuitarStart(), kGuitar);
    music("click.wav", Click(), kClick);
    music("stage.wav", Stage(), kStage);

    const auto effect = [&](const char* name, Mono s, const Level& level) {
        Normalise(s, level, float(kEffectsRate));
        ok = WriteWav(root + "/sound/" + name, kEffectsRate, s) && ok;
    };
    effect("gearwheel.wav", Gearwheel(), kLoop);
    effect("light.wav", Light(), kLoop);
    effect("rain.wav", Rain(), kLoop);
    effect("storm.wav", Storm(), kLoop);
    effect("water.wav", Water(), kLoop);
    effect("wind.wav", Wind(), kLoop);
    effect("lantern.wav", Lantern(), kLoop);
    effect("engine.wav", Engine(), kLoop);
    effect("stones.wav", Stones(), kEvent);
    effect("thunder1.wav", Thunder(1), kEvent);
    effect("thunder2.wav", Thunder(2), kEvent);
    effect("tree.wav", Tree(), kEvent);
    effect("lever.wav", Lever(), kEvent);
    effect("pit.wav", Pit(), kEvent);
    effect("start.wav", Start(), kEvent);
    return ok;
}
