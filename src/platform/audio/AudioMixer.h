// Volume controls for whole groups of sources, in decibels: 0 leaves a sound as it is, and -80 or less silences it.
#pragma once

#include <map>
#include <string>

#include "platform/content/Asset.h"

namespace engine {

class AudioMixer : public Asset {
public:
    static constexpr float kSilentDecibels = -80;

    // A parameter that the mixer does not have is an error.
    void SetFloat(const std::string& parameter, float decibels);
    [[nodiscard]] float GetFloat(const std::string& parameter) const;

private:
    std::map<std::string, float> parameters;
    FIELDS(parameters)
};

// The sources that follow one parameter of a mixer.
class AudioMixerGroup : public Asset {
public:
    // The factor on their amplitude.
    [[nodiscard]] float gain() const;

    void OnLoaded() override;

private:
    Ref<AudioMixer> mixer;
    std::string parameter;
    FIELDS(mixer, parameter)
};

}  // namespace engine
