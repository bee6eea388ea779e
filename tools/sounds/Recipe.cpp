/*
 * Turns JSON into a Recipe and refuses values out of range. The macros generate the conversions
 * that json.get uses, from the whole recipe down to layers, instruments, partials and notes.
 * ReadRecipe converts first and checks afterwards, and the first broken rule ends it with an
 * exception, so a caller never gets a recipe that failed a check.
 */
#include "sounds/Recipe.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

// The member names are also the JSON keys, and a missing key throws, so renaming or adding a
// member here changes what existing recipes must contain.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Partial, ratio, level, damping)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Instrument, partials, noise, noiseWidth, attack, decay, sustain, release, glide,
                                   glideTime, vibrato, vibratoRate)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Note, at, length, frequency, level)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Layer, instrument, level, pan, notes)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Recipe, seconds, loop, loudness, reverb, layers)

namespace {

void Require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

}  // namespace

Recipe ReadRecipe(const nlohmann::json& json) {
    auto recipe = json.get<Recipe>();
    Require(recipe.seconds >= 0.01, "a sound must last at least 0.01 seconds");
    for (const Layer& layer : recipe.layers) {
        const Instrument& instrument = layer.instrument;
        Require(instrument.attack > 0 && instrument.release > 0, "a note without attack or release would click");
        Require(instrument.decay > 0 && instrument.glide > 0 && instrument.glideTime > 0 && instrument.noiseWidth > 0,
                "decay, glide, glideTime and noiseWidth must be above 0");
        for (const Note& note : layer.notes) {
            // A length of 0 passes, but a frequency of 0 does not.
            Require(note.at >= 0 && note.length >= 0 && note.frequency > 0,
                    "a note has a negative time or no frequency");
        }
    }
    return recipe;
}
