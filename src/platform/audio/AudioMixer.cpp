/*
 * Looks up mixer parameters by name and turns their decibels into amplitude factors. A group reads
 * its parameter anew at each call of gain, so a SetFloat shows in the next one.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

#include "platform/core/Error.h"

namespace engine {

namespace {

// Deduces constness from the map, so the setter and the const getter share one lookup.
auto& ValueOf(auto& parameters, const std::string& parameter) {
    const auto found = parameters.find(parameter);
    if (found == parameters.end()) throw Error("The mixer has no parameter \"" + parameter + "\"");
    return found->second;
}

}  // namespace

void AudioMixer::SetFloat(const std::string& parameter, float decibels) { ValueOf(parameters, parameter) = decibels; }

float AudioMixer::GetFloat(const std::string& parameter) const { return ValueOf(parameters, parameter); }

float AudioMixerGroup::gain() const {
    const float decibels = mixer->GetFloat(parameter);
    // -20 decibels give 0.1. At -80 the formula would still leave 0.0001, hence the cut to 0.
    return decibels <= AudioMixer::kSilentDecibels ? 0 : std::pow(10.f, decibels / 20);
}

// A misspelt parameter is refused with the content, and not at the first sound.
void AudioMixerGroup::OnLoaded() { (void)mixer->GetFloat(parameter); }

}  // namespace engine
