#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Playback.h"
#include "platform/scene/SceneObject.h"

namespace engine {

namespace {

constexpr float kLowestSpeed = 0.01f;
constexpr float kHighestSpeed = 4;

}  // namespace

void AudioSource::Play() {
    Stop();
    if (clip && canPlay()) Playback::current().Start(*this);
}

void AudioSource::Stop() { Playback::current().Stop(*this); }

bool AudioSource::isPlaying() const { return Playback::current().IsPlaying(*this); }

float AudioSource::gain() const { return std::clamp(volume, 0.f, 1.f) * (group ? group->gain() : 1); }

float AudioSource::speed() const { return std::clamp(pitch, kLowestSpeed, kHighestSpeed); }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

// Already true before OnEnable, so that a behaviour can start music when it is created.
bool AudioSource::canPlay() const { return enabled() && object().activeInHierarchy(); }

}  // namespace engine
