/*
 * Plays the listed voices through OpenAL by comparing them, at each Update, with a fixed set of
 * channels. The constructor opens the device on another thread, and Update collects it once it is
 * ready; until then, or when opening failed, Update does nothing. Pausing acts on the whole
 * device, while a voice holds one channel from its start until it leaves the list. Clips are
 * loaded at first use and their buffers kept until the device closes.
 */
#include "backend/SoundOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <SDL_audio.h>
#include <dlfcn.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

#include "platform/audio/Playback.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Files.h"

namespace engine {

namespace {

// Further voices wait unheard for a free channel.
constexpr int kChannelCount = 48;

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card ALSA fills standard error with complaints, and only a handler stops that.
void SilenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);  // Left open, or the handler would be forgotten.
    void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreComplaint))>(setHandler)(IgnoreComplaint);
}

// 0 when the file is missing or is not what the sound builder writes.
ALuint LoadBuffer(const std::string& path) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    ALuint buffer = 0;
    if (SDL_LoadWAV(path.c_str(), &format, &samples, &size) && format.format == AUDIO_S16SYS && format.channels == 2) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_STEREO16, samples, static_cast<ALsizei>(size), format.freq);
    } else {
        Log::Warning("Cannot play " + path);
    }
    // alBufferData has copied the samples by now, and after a failed load the pointer is still
    // null, which SDL accepts.
    SDL_FreeWAV(samples);
    return buffer;
}

}  // namespace

class SoundOutput::Device {
public:
    // Null when there is none.
    static std::unique_ptr<Device> Open() {
        SilenceAlsa();
        auto device = std::make_unique<Device>();
        device->_device.reset(alcOpenDevice(nullptr));
        if (!device->_device) return nullptr;

        // The limiter keeps a pile of sounds from clipping.
        const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
        device->_context.reset(alcCreateContext(device->_device.get(), attributes));
        // The current context belongs to the whole process, so calls from the thread that runs
        // Update reach it too.
        if (!device->_context || !alcMakeContextCurrent(device->_context.get())) return nullptr;
        for (Channel& channel : device->_channels) alGenSources(1, &channel.source);
        return device;
    }

    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    // The members then close the context before the device, being destroyed in reverse order.
    ~Device() {
        if (!_context) return;
        for (Channel& channel : _channels) alDeleteSources(1, &channel.source);
        for (auto& [name, buffer] : _buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
    }

    void SetPaused(bool paused) {
        if (paused == _paused) return;
        _paused = paused;
        (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device.get());
    }

    // Channels are freed before voices are started, so that an ended voice makes room in the same
    // call. With 50 playable voices, 48 get a channel and two are tried again at the next call.
    void Mirror(std::span<const Voice> voices) {
        for (Channel& channel : _channels) {
            if (channel.voice == kFree || std::ranges::count(voices, channel.voice, &Voice::id) > 0) continue;
            alSourceStop(channel.source);
            channel.voice = kFree;
        }
        for (const Voice& voice : voices) {
            // A listed voice without a source is not started, but one already on a channel plays
            // on with its last settings.
            if (!voice.source) continue;
            if (const Channel* channel = FindChannel(voice.id)) {
                Adjust(*channel, voice);
            } else if (Channel* free = FindChannel(kFree)) {
                Start(*free, voice);
            }
        }
    }

private:
    // Marks a channel without a voice, so no voice may have this id.
    static constexpr uint64_t kFree = 0;

    struct Channel {
        ALuint source = 0;
        uint64_t voice = kFree;
    };

    Channel* FindChannel(uint64_t voice) {
        const auto found = std::ranges::find(_channels, voice, &Channel::voice);
        return found == _channels.end() ? nullptr : &*found;
    }

    ALuint BufferOf(const AudioClip& clip) {
        const auto [entry, isNew] = _buffers.try_emplace(clip.name);
        // A clip that failed to load stays in the map as 0, so its file is tried and complained
        // about once.
        if (isNew) entry->second = LoadBuffer(Files::BesideProgram("sounds/" + clip.name + ".wav"));
        return entry->second;
    }

    void Start(Channel& channel, const Voice& voice) {
        channel.voice = voice.id;
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(*voice.clip)));
        Adjust(channel, voice);
        // A voice that waited for a channel joins at its own position: at 1.5 it starts 1.5
        // seconds in.
        alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(voice.position));
        alSourcePlay(channel.source);
    }

    static void Adjust(const Channel& channel, const Voice& voice) {
        alSourcef(channel.source, AL_GAIN, voice.source->gain());
        alSourcef(channel.source, AL_PITCH, voice.source->speed());
        alSourcei(channel.source, AL_LOOPING, voice.source->loop);
    }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> _device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> _context{nullptr, alcDestroyContext};
    std::array<Channel, kChannelCount> _channels;
    std::map<std::string, ALuint> _buffers;
    bool _paused = false;
};

SoundOutput::SoundOutput() {
    // Whoever wants to know why there is no sound can still set these.
    setenv("ALSOFT_LOGLEVEL", "0", /*replace=*/0);
    setenv("PIPEWIRE_DEBUG", "0", /*replace=*/0);
    _opening = std::async(std::launch::async, Device::Open);
}

// Device is complete only here. A device that is still opening is waited for, since a future from
// std::async blocks when destroyed.
SoundOutput::~SoundOutput() = default;

void SoundOutput::Update() {
    // The zero wait only asks and does not block. get() leaves the future invalid, so the result
    // is taken once.
    if (_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        _device = _opening.get();
    }
    if (!_device) return;
    _device->SetPaused(Engine::current().isPaused());
    _device->Mirror(Playback::current().voices());
}

}  // namespace engine
