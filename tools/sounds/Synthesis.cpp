#include "sounds/Synthesis.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

#include "sounds/Filters.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Partials fade out between these frequencies: higher ones are shrill, and still higher ones would alias.
constexpr double kRollOffStart = 6000;
constexpr double kRollOffEnd = 12000;
constexpr double kRumbleFrequency = 25;
// The ear and small speakers make little of what lies below this, so it counts less toward loudness.
constexpr double kBassFrequency = 150;
constexpr double kLoudnessWindow = 0.2;
constexpr double kFadeOutShare = 0.15;
// A blow is all peak, and would be the softest of sounds if its peak alone set its level. So samples above the knee are
// bent under the ceiling; but from no higher than kHighestDrive, or they would sound harsh.
constexpr float kKnee = 0.35f;
constexpr float kHighestDrive = 1;

size_t SampleCount(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

// From 0 to 1 without a corner at either end.
double Smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

double Envelope(const Instrument& instrument, double length, double time) {
    return Smooth(time / instrument.attack) * std::lerp(instrument.sustain, 1.0, std::exp(-time / instrument.decay)) *
           (1 - Smooth((time - length) / instrument.release));
}

double Bend(const Instrument& instrument, double time) {
    return std::pow(instrument.glide, 1 - std::exp(-time / instrument.glideTime)) *
           (1 + instrument.vibrato * std::sin(2 * kPi * instrument.vibratoRate * time));
}

Samples PlayNote(const Instrument& instrument, const Note& note, std::minstd_rand& random) {
    Samples samples(SampleCount(note.length + instrument.release));
    BandPass band;
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double frequency = note.frequency * Bend(instrument, time);
        double value = 0;
        for (const Partial& partial : instrument.partials) {
            const double rollOff = Smooth((kRollOffEnd - frequency * partial.ratio) / (kRollOffEnd - kRollOffStart));
            value += partial.level * rollOff * std::exp(-partial.damping * time) * std::sin(phase * partial.ratio);
        }
        if (instrument.noise > 0) {
            const double centre = std::min(frequency, kRollOffEnd);
            const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
            // A narrow band passes less of the noise; this makes every band about as strong as a sine.
            const double makeUp = std::sqrt(kSampleRate / (2 * centre * instrument.noiseWidth));
            value += instrument.noise * makeUp * band.Pass(white, centre, instrument.noiseWidth);
        }
        samples[i] = static_cast<float>(value * Envelope(instrument, note.length, time));
        phase += 2 * kPi * frequency / kSampleRate;
    }
    return samples;
}

void AddLayer(Stereo& mix, const Layer& layer, bool loop, std::minstd_rand& random) {
    const size_t size = mix[0].size();
    const double angle = (layer.pan + 1) * kPi / 4;
    // Music repeats few notes many times.
    std::map<std::pair<double, double>, Samples> played;
    for (const Note& note : layer.notes) {
        const auto [entry, isNew] = played.try_emplace({note.frequency, note.length});
        if (isNew) entry->second = PlayNote(layer.instrument, note, random);

        const auto left = static_cast<float>(layer.level * note.level * std::cos(angle));
        const auto right = static_cast<float>(layer.level * note.level * std::sin(angle));
        size_t at = SampleCount(note.at);
        for (const float sample : entry->second) {
            if (at >= size && !loop) break;
            if (at >= size) at %= size;
            mix[0][at] += sample * left;
            mix[1][at++] += sample * right;
        }
    }
}

void AddRoom(Samples& samples, const Recipe& recipe, int side) {
    Reverb reverb(side);
    LowPass rumble(kRumbleFrequency);
    const auto pass = [&](float dry) {
        const double value = dry + recipe.reverb * reverb.Pass(dry);
        return static_cast<float>(value - rumble.Pass(value));
    };
    // A loop begins with the filters as its own end leaves them, so it has no seam.
    if (recipe.loop) std::ranges::for_each(samples, pass);
    for (float& sample : samples) sample = pass(sample);
}

void FadeOut(Samples& samples) {
    const double length = kFadeOutShare * static_cast<double>(samples.size());
    for (size_t i = 0; i < static_cast<size_t>(length); ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(Smooth(static_cast<double>(i) / length));
    }
}

// The root mean square of the loudest window.
double MeasureLoudness(const Stereo& mix) {
    const size_t window = SampleCount(kLoudnessWindow);
    std::vector<double> energy(mix[0].size());
    LowPass bass(kBassFrequency);
    double sum = 0;
    double highest = 0;
    for (size_t i = 0; i < energy.size(); ++i) {
        const double middle = (mix[0][i] + mix[1][i]) / 2;
        energy[i] = std::pow(middle - bass.Pass(middle), 2);
        sum += energy[i] - (i >= window ? energy[i - window] : 0);
        highest = std::max(highest, sum);
    }
    return std::sqrt(highest / static_cast<double>(window));
}

float RoundOff(float sample) {
    constexpr float kRoom = kPeakCeiling - kKnee;
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

void SetLoudness(Stereo& mix, double decibels) {
    float peak = 0;
    for (const Samples& side : mix) {
        for (const float sample : side) peak = std::max(peak, std::abs(sample));
    }
    if (peak == 0) throw std::runtime_error("the sound is silent");
    const float gain =
        std::min(static_cast<float>(std::pow(10, decibels / 20) / MeasureLoudness(mix)), kHighestDrive / peak);
    for (Samples& side : mix) {
        for (float& sample : side) sample = RoundOff(sample * gain);
    }
}

}  // namespace

Stereo Synthesise(const Recipe& recipe) {
    Stereo mix;
    mix.fill(Samples(SampleCount(recipe.seconds)));
    std::minstd_rand random;
    for (const Layer& layer : recipe.layers) AddLayer(mix, layer, recipe.loop, random);
    for (const int side : {0, 1}) {
        AddRoom(mix[side], recipe, side);
        if (!recipe.loop) FadeOut(mix[side]);
    }
    SetLoudness(mix, recipe.loudness);
    return mix;
}
