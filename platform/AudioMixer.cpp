// Sound output without OpenAL (the Windows build): platform/Audio.h on a small software mixer
// whose stereo output goes to SDL's audio device, or, on the loopback "device", is rendered only
// on request. It mixes the way the OpenAL backend has OpenAL Soft 1.19 mix, so the two builds
// sound the same and the audio tests hold for both:
// - mono files are heard in the middle at full level on both sides, stereo files left and right
//   straight through, at the channel's linear gain, summed in float with no limiter;
// - a file is stepped through in fixed point with 12 fraction bits and read between its frames
//   by linear interpolation (OpenAL Soft's default resampler), so at the output's own rate the
//   samples pass through unchanged;
// - mixing goes in updates of kUpdateFrames; a volume changed while a channel sounds glides
//   there over the next update instead of jumping, which would click.
#include "platform/Audio.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/DecodeAhead.h"
#include "platform/WavFile.h"

namespace {

constexpr int kDeviceRate = 44100;  // Hz, the sound card's output
constexpr int kUpdateFrames = 1024; // frames mixed at a time (and SDL's buffer)
constexpr int kFractionBits = 12;   // of a channel's position and step, in frames
constexpr int64_t kFractionOne = int64_t(1) << kFractionBits;
constexpr int64_t kFractionMask = kFractionOne - 1;
constexpr float kMaxPitch = 255; // file frames per output frame at the most
constexpr float kMaxGain = 16;   // the loudest a channel is mixed (+24 dB)

enum class State { Initial, Playing, Paused, Stopped };

struct Channel {
    std::vector<int16_t> Samples; // the file's frames as 16-bit samples (8-bit ones scaled up)
    int Sides = 1;                // samples per frame: 1 or 2
    int64_t Frames = 0;           // > 0
    int Rate = 0;                 // Hz, the file's own rate
    bool Loop = false;
    int64_t Step = kFractionOne; // file frames per output frame, fixed point
    float Gain = 1;              // linear, 0..kMaxGain: the volume asked for
    float Heard = 1;             // the gain the last update ended at: a change glides from here
    bool Sounded = false;        // mixed since it last started from its beginning
    State Is = State::Initial;
    int64_t Position = 0; // file frames, fixed point
};

int LoopbackRate = 0;          // requested by AudioUseLoopback; 0: the default device
bool Active = false;           // AudioInit succeeded
bool Loopback = false;         // active without a device, rendered by AudioLoopbackRender
int OutRate = kDeviceRate;     // Hz, of the mix
SDL_AudioDeviceID Device = 0;  // the open SDL device, 0 without one
std::vector<Channel> Channels; // handle h is Channels[h - 1]
float Mix[kUpdateFrames * 2];  // one update of the stereo mix, on the scale of samples / 32768

// The SDL callback reads the channels on the audio thread; every change to them holds the
// device's lock (nothing to hold on the loopback "device").
class DeviceLock {
public:
    DeviceLock() {
        if (Device) SDL_LockAudioDevice(Device);
    }
    ~DeviceLock() {
        if (Device) SDL_UnlockAudioDevice(Device);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;
};

Channel* Find(uint32_t handle) {
    if (handle == 0 || handle > Channels.size() || !Active) return nullptr;
    return &Channels[handle - 1];
}

// The step for a pitch (the requested rate over the file's own) as OpenAL Soft computes it:
// scaled by the file's rate over the output's in single precision, rounded to the fixed point,
// at least the smallest step and at most kMaxPitch frames.
int64_t StepFor(const Channel& c, float pitch) {
    const float frames = pitch * (static_cast<float>(c.Rate) / static_cast<float>(OutRate));
    if (frames > kMaxPitch) return static_cast<int64_t>(kMaxPitch) << kFractionBits;
    const int64_t step = static_cast<int64_t>(std::nearbyint(frames * static_cast<float>(kFractionOne)));
    return step < 1 ? 1 : step;
}

// Adds n frames of a playing channel to Mix. Past its last frame a channel reads on towards
// silence and stops as soon as its position leaves the file, unless it loops: then it reads on
// towards its first frame and goes round.
void MixChannel(Channel& c, int n) {
    static const int16_t kSilence[2] = {0, 0};
    const float from = c.Sounded ? c.Heard : c.Gain;
    const float slope = (c.Gain - from) / static_cast<float>(n);
    const int64_t end = c.Frames << kFractionBits;
    const int right = c.Sides - 1; // a mono frame's one sample feeds both sides
    int64_t pos = c.Position;
    for (int k = 0; k < n; ++k) {
        const int64_t frame = pos >> kFractionBits;
        const int16_t* a = &c.Samples[size_t(frame) * size_t(c.Sides)];
        const int16_t* b = frame + 1 < c.Frames ? a + c.Sides : (c.Loop ? c.Samples.data() : kSilence);
        const float mu = static_cast<float>(pos & kFractionMask) * (1.0f / kFractionOne);
        const float gain = from + slope * static_cast<float>(k);
        for (int side = 0; side < 2; ++side) {
            const int s = side * right;
            const float va = a[s] * (1.0f / 32768.0f), vb = b[s] * (1.0f / 32768.0f);
            Mix[2 * k + side] += (va + mu * (vb - va)) * gain;
        }
        pos += c.Step;
        if (pos < end) continue;
        if (!c.Loop) {
            c.Is = State::Stopped;
            pos = 0;
            break;
        }
        pos = ((pos >> kFractionBits) % c.Frames) << kFractionBits | (pos & kFractionMask);
    }
    c.Position = pos;
    c.Heard = c.Gain;
    c.Sounded = true;
}

// The next frames of the mix as interleaved 16-bit stereo.
void Render(int16_t* out, int frames) {
    while (frames > 0) {
        const int n = frames < kUpdateFrames ? frames : kUpdateFrames;
        std::memset(Mix, 0, sizeof(float) * 2 * size_t(n));
        for (Channel& c : Channels)
            if (c.Is == State::Playing) MixChannel(c, n);
        for (int i = 0; i < 2 * n; ++i)
            *out++ = MixToPcm16(Mix[i]);
        frames -= n;
    }
}

// SDL holds the device's lock around this.
void SDLCALL PullFromMixer(void*, Uint8* stream, int bytes) {
    Render(reinterpret_cast<int16_t*>(stream), bytes / int(2 * sizeof(int16_t)));
}

bool OpenDevice() {
    // Our own main() starts the program (no SDL_main wrapper); sound may start before the window.
    SDL_SetMainReady();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = kDeviceRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kUpdateFrames;
    want.callback = PullFromMixer;
    SDL_AudioSpec have;
    // No changes allowed: SDL converts to whatever the card takes, the mix stays 44100 Hz stereo.
    Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (Device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

void AudioUseLoopback(int rate) { LoopbackRate = rate > 0 ? rate : 0; }

bool AudioLoopbackAvailable() { return true; }

bool AudioInit() {
    if (Active) return true;
    if (LoopbackRate > 0) {
        Loopback = true;
        OutRate = LoopbackRate;
    } else {
        if (!OpenDevice()) return false;
        OutRate = kDeviceRate;
    }
    Active = true;
    if (Device) SDL_PauseAudioDevice(Device, 0);
    return true;
}

bool AudioActive() { return Active; }

uint32_t AudioStreamCreateFile(const std::string& path) {
    WavSamples wav;
    if (!Active || !ReadWavFile(path, &wav)) return 0;
    Channel c;
    c.Sides = wav.Channels;
    c.Rate = wav.Rate;
    if (wav.Bits == 8) {
        c.Samples.resize(wav.Pcm.size());
        for (size_t i = 0; i < wav.Pcm.size(); ++i)
            c.Samples[i] = static_cast<int16_t>((wav.Pcm[i] - 128) * 256);
    } else {
        c.Samples.resize(wav.Pcm.size() / 2);
        for (size_t i = 0; i < c.Samples.size(); ++i)
            c.Samples[i] = WavSample16(wav, i);
    }
    c.Frames = static_cast<int64_t>(c.Samples.size()) / c.Sides;
    c.Step = StepFor(c, 1.0f);
    DeviceLock lock;
    Channels.push_back(std::move(c));
    return static_cast<uint32_t>(Channels.size());
}

void AudioChannelSetLoop(uint32_t handle, bool loop) {
    DeviceLock lock;
    if (Channel* c = Find(handle)) c->Loop = loop;
}

void AudioChannelSetFrequency(uint32_t handle, float hz) {
    DeviceLock lock;
    Channel* c = Find(handle);
    if (!c) return;
    c->Step = StepFor(*c, hz > 0 ? hz / static_cast<float>(c->Rate) : 1.0f);
}

void AudioChannelSetVolume(uint32_t handle, float volume) {
    DeviceLock lock;
    Channel* c = Find(handle);
    if (!c || std::isnan(volume)) return;
    // A negative volume (from a negative percentage in the options) is silence.
    c->Gain = volume < 0 ? 0 : volume < kMaxGain ? volume : kMaxGain;
}

void AudioChannelPlay(uint32_t handle, bool restart) {
    DeviceLock lock;
    Channel* c = Find(handle);
    if (!c) return;
    if (restart || c->Is == State::Initial || c->Is == State::Stopped) {
        c->Position = 0;
        c->Sounded = false; // a fresh start takes its gain at once
    }
    c->Is = State::Playing;
}

void AudioChannelPause(uint32_t handle) {
    DeviceLock lock;
    Channel* c = Find(handle);
    if (c && c->Is == State::Playing) c->Is = State::Paused;
}

bool AudioChannelIsPlaying(uint32_t handle) {
    DeviceLock lock;
    const Channel* c = Find(handle);
    return c && c->Is == State::Playing;
}

void AudioFree() {
    if (Device) {
        SDL_CloseAudioDevice(Device);
        Device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Channels.clear();
    Active = false;
    Loopback = false;
}

bool AudioLoopbackRender(int16_t* out, int frames) {
    if (!Loopback) {
        if (frames > 0) std::memset(out, 0, size_t(frames) * 2 * sizeof(int16_t));
        return false;
    }
    Render(out, frames);
    return true;
}
