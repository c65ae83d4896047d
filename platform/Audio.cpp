#include "platform/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/DecodeAhead.h"
#include "platform/WavFile.h"

namespace {

struct Channel {
    ALuint Source = 0;
    ALuint Buffer = 0;
    int Rate = 0; // the file's own sample rate, Hz
};

ALCdevice* Device = nullptr;
ALCcontext* Context = nullptr;
bool DirectChannels = false; // stereo buffers can bypass panning (AL_SOFT_direct_channels)
int LoopbackRate = 0;        // requested by AudioUseLoopback; 0: the default device
bool Loopback = false;       // the open device is the loopback device
LPALCRENDERSAMPLESSOFT RenderSamples = nullptr;
std::vector<Channel> Channels; // handle h is Channels[h - 1]

constexpr int kRenderChunk = 1024; // frames per call into the loopback mixer

Channel* Find(uint32_t handle) {
    if (handle == 0 || handle > Channels.size() || !Context) return nullptr;
    return &Channels[handle - 1];
}

// Open the default device with stderr shut: the backend libraries OpenAL probes (ALSA, JACK, …)
// print their own complaints on a machine without a sound card, and the game prints nothing.
ALCdevice* OpenDefaultDeviceQuietly() {
    std::fflush(stderr);
    const int saved = dup(2);
    const int null = open("/dev/null", O_WRONLY);
    if (saved >= 0 && null >= 0) dup2(null, 2);
    ALCdevice* device = alcOpenDevice(nullptr);
    std::fflush(stderr);
    if (saved >= 0) {
        dup2(saved, 2);
        close(saved);
    }
    if (null >= 0) close(null);
    return device;
}

ALCdevice* OpenLoopbackDevice(int rate) {
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    RenderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !supported || !RenderSamples) return nullptr;
    ALCdevice* device = open(nullptr);
    if (!device) return nullptr;
    if (!supported(device, rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        return nullptr;
    }
    return device;
}

} // namespace

void AudioUseLoopback(int rate) { LoopbackRate = rate > 0 ? rate : 0; }

bool AudioLoopbackAvailable() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    return alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") == ALC_TRUE;
}

bool AudioInit() {
    if (Context) return true;
    // OpenAL Soft reads this once, when it first starts.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    Loopback = LoopbackRate > 0;
    if (Loopback) {
        // Float output, no limiter and no HRTF: the rendered mix is exactly the sum of the
        // sources at their gains, which is what the headless tools and tests measure.
        const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                                ALC_STEREO_SOFT,
                                ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,
                                ALC_FREQUENCY,
                                LoopbackRate,
                                ALC_HRTF_SOFT,
                                ALC_FALSE,
                                ALC_OUTPUT_LIMITER_SOFT,
                                ALC_FALSE,
                                0};
        Device = OpenLoopbackDevice(LoopbackRate);
        if (Device) Context = alcCreateContext(Device, attrs);
    } else {
        Device = OpenDefaultDeviceQuietly();
        if (Device) Context = alcCreateContext(Device, nullptr);
    }
    if (!Context || alcMakeContextCurrent(Context) != ALC_TRUE) {
        if (Context) alcDestroyContext(Context);
        if (Device) alcCloseDevice(Device);
        Context = nullptr;
        Device = nullptr;
        Loopback = false;
        return false;
    }
    DirectChannels = alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE;
    alListenerf(AL_GAIN, 1.0f);
    alGetError();
    return true;
}

bool AudioActive() { return Context != nullptr; }

uint32_t AudioStreamCreateFile(const std::string& path) {
    if (!Context) return 0;
    WavSamples wav;
    if (!ReadWavFile(path, &wav)) return 0;
    const bool eight = wav.Bits == 8;
    const Uint8* data = wav.Pcm.data();
    const Uint32 length = static_cast<Uint32>(wav.Pcm.size());

    // A mono file is heard in the middle at full level on both sides, as the game was mixed:
    // duplicated into a stereo buffer that goes straight to the two outputs, unpanned.
    std::vector<Uint8> stereo;
    const Uint8* pcm = data;
    Uint32 pcmLength = length;
    bool isStereo = wav.Channels == 2;
    if (!isStereo && DirectChannels) {
        const int sample = eight ? 1 : 2;
        stereo.resize(size_t(length) * 2);
        for (Uint32 i = 0, o = 0; i < length; i += sample, o += 2 * sample) {
            std::memcpy(&stereo[o], data + i, sample);
            std::memcpy(&stereo[o + sample], data + i, sample);
        }
        pcm = stereo.data();
        pcmLength = length * 2;
        isStereo = true;
    }
    const ALenum format = isStereo ? (eight ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16)
                                   : (eight ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16);

    alGetError();
    Channel c;
    c.Rate = wav.Rate;
    alGenBuffers(1, &c.Buffer);
    alBufferData(c.Buffer, format, pcm, static_cast<ALsizei>(pcmLength), wav.Rate);
    alGenSources(1, &c.Source);
    if (alGetError() != AL_NO_ERROR) {
        if (alIsSource(c.Source)) alDeleteSources(1, &c.Source);
        if (alIsBuffer(c.Buffer)) alDeleteBuffers(1, &c.Buffer);
        return 0;
    }
    alSourcei(c.Source, AL_BUFFER, static_cast<ALint>(c.Buffer));
    alSourcei(c.Source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(c.Source, AL_POSITION, 0, 0, 0);
    alSourcef(c.Source, AL_ROLLOFF_FACTOR, 0);
    if (isStereo && DirectChannels) alSourcei(c.Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGetError();
    Channels.push_back(c);
    return static_cast<uint32_t>(Channels.size());
}

void AudioChannelSetLoop(uint32_t handle, bool loop) {
    if (Channel* c = Find(handle)) alSourcei(c->Source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioChannelSetFrequency(uint32_t handle, float hz) {
    Channel* c = Find(handle);
    if (!c) return;
    const float pitch = hz > 0 ? hz / static_cast<float>(c->Rate) : 1.0f;
    alSourcef(c->Source, AL_PITCH, pitch);
}

void AudioChannelSetVolume(uint32_t handle, float volume) {
    Channel* c = Find(handle);
    if (!c || std::isnan(volume)) return;
    // A negative volume (from a negative percentage in the options) is silence; OpenAL would
    // refuse it and leave the source at full gain.
    if (volume < 0) volume = 0;
    // Sources are clamped to their maximum gain, 1 by default; the options allow louder.
    alSourcef(c->Source, AL_MAX_GAIN, volume > 1 ? volume : 1.0f);
    alSourcef(c->Source, AL_GAIN, volume);
}

void AudioChannelPlay(uint32_t handle, bool restart) {
    Channel* c = Find(handle);
    if (!c) return;
    if (restart) {
        alSourceRewind(c->Source);
    } else {
        ALint state = 0;
        alGetSourcei(c->Source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return; // playing again would start it over
    }
    alSourcePlay(c->Source);
}

void AudioChannelPause(uint32_t handle) {
    if (Channel* c = Find(handle)) alSourcePause(c->Source);
}

bool AudioChannelIsPlaying(uint32_t handle) {
    Channel* c = Find(handle);
    if (!c) return false;
    ALint state = 0;
    alGetSourcei(c->Source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioFree() {
    if (Context) {
        for (Channel& c : Channels) {
            alSourceStop(c.Source);
            alSourcei(c.Source, AL_BUFFER, 0);
            alDeleteSources(1, &c.Source);
            alDeleteBuffers(1, &c.Buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(Context);
    }
    if (Device) alcCloseDevice(Device);
    Channels.clear();
    Context = nullptr;
    Device = nullptr;
    Loopback = false;
}

bool AudioLoopbackRender(int16_t* out, int frames) {
    if (!Loopback || !Context || !RenderSamples) {
        if (frames > 0) std::memset(out, 0, size_t(frames) * 2 * sizeof(int16_t));
        return false;
    }
    static float mix[kRenderChunk * 2];
    while (frames > 0) {
        const int n = frames < kRenderChunk ? frames : kRenderChunk;
        RenderSamples(Device, mix, n);
        for (int i = 0; i < n * 2; ++i) {
            // The loopback mix is floats on the scale of 16-bit samples / 32768.
            *out++ = MixToPcm16(mix[i]);
        }
        frames -= n;
    }
    return true;
}
