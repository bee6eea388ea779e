// What a sound is made of. Times are in seconds and frequencies in hertz.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

// One sine wave of a tone.
struct Partial {
    double ratio = 1;  // To the note's frequency.
    double level = 1;
    double damping = 0;  // It dies away as exp(-damping * t), on top of the envelope.
};

struct Instrument {
    std::vector<Partial> partials;
    double noise = 0;       // The level of a band of noise around the note's frequency.
    double noiseWidth = 1;  // The band's width over that frequency.

    // The envelope rises in `attack`, sinks toward `sustain` with the time constant `decay`, and closes in `release`
    // after the note's length.
    double attack = 0;
    double decay = 0;
    double sustain = 0;
    double release = 0;

    double glide = 1;  // The factor that the frequency approaches, with the time constant `glideTime`.
    double glideTime = 0;
    double vibrato = 0;  // A share of the frequency.
    double vibratoRate = 0;
};

struct Note {
    double at = 0;
    double length = 0;
    double frequency = 0;
    double level = 0;
};

struct Layer {
    Instrument instrument;
    double level = 0;
    double pan = 0;  // -1 is left and 1 is right.
    std::vector<Note> notes;
};

struct Recipe {
    double seconds = 0;
    bool loop = false;    // What rings past the end is then heard at the beginning.
    double loudness = 0;  // Decibels below full scale, of the loudest moment; less where the peaks would be too high.
    double reverb = 0;    // 0 to 1.
    std::vector<Layer> layers;
};

// Throws when a member is missing or the recipe cannot be played.
[[nodiscard]] Recipe ReadRecipe(const nlohmann::json& json);
