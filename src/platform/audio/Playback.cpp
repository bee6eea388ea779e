/*
 * Keeps the list of playing voices and moves each along once a frame, in the audio phase.
 * AudioSource adds and removes voices through Start and Stop, and stops its old voice before
 * starting a new one.
 */
#include "platform/audio/Playback.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/PerRun.h"
#include "platform/scene/Engine.h"
#include "platform/time/Clock.h"

namespace engine {

Playback::Playback() {
    Engine::current().On(Phase::Audio, [this] { Advance(); });
}

Playback& Playback::current() { return PerRun<Playback>(); }

// Leaves the list empty, so each name is handed out once; capturing goes on.
std::vector<std::string> Playback::TakeStarted() { return std::exchange(_started, {}); }

void Playback::Start(AudioSource& source) {
    _voices.push_back({.id = ++_lastId, .source = source, .clip = source.clip, .startFrame = Clock::frame()});
    if (_capturing) _started.push_back(source.clip->name);
}

void Playback::Stop(const AudioSource& source) {
    std::erase_if(_voices, [&](const Voice& voice) { return voice.source.object() == &source; });
}

bool Playback::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) { return voice.source.object() == &source; });
}

void Playback::Advance() {
    for (Voice& voice : _voices) {
        // This frame's time passed before a voice that began in it.
        if (!voice.source || voice.startFrame == Clock::frame()) continue;
        voice.position += Clock::unscaledDeltaTime() * voice.source->speed();
        // A clip of 2 seconds at position 2.1 goes on from 0.1, which keeps a looping voice below
        // the length that ends it.
        if (voice.source->loop) voice.position = std::fmod(voice.position, voice.clip->seconds);
    }
    // Voices whose source is gone were skipped above and are dropped here.
    std::erase_if(_voices, [](const Voice& voice) { return !voice.source || voice.position >= voice.clip->seconds; });
}

}  // namespace engine
