/*
 * Checks the synthesiser in two ways: by measuring sounds made here from a minimal recipe, and by
 * examining the shipped recipes and the finished sound files. Tone supplies a recipe with a single
 * note, and Amplitude measures how much of one frequency a result holds. The shipped files are
 * read as raw samples and tested for length, level and clicks.
 */
#include "sounds/Synthesis.h"

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <numbers>

#include "platform/audio/AudioClip.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

namespace {

// One note in one layer: 0.9 seconds and a release of 0.1 fill the one-second sound. The default
// is a single partial with default values, whereas passing {} leaves no partials at all.
Recipe Tone(double frequency, std::vector<Partial> partials = {{}}) {
    const Instrument instrument{
        .partials = std::move(partials), .attack = 0.01, .decay = 1, .sustain = 1, .release = 0.1, .glideTime = 1};
    return {.seconds = 1,
            .loudness = -20,
            .layers = {{.instrument = instrument,
                        .level = 1,
                        .notes = {{.at = 0, .length = 0.9, .frequency = frequency, .level = 1}}}}};
}

// The amplitude of one frequency in the middle half of a sound.
double Amplitude(const Samples& samples, double frequency) {
    double real = 0, imaginary = 0;
    for (size_t i = samples.size() / 4; i < samples.size() * 3 / 4; ++i) {
        const double angle = 2 * std::numbers::pi * frequency * static_cast<double>(i) / kSampleRate;
        real += samples[i] * std::cos(angle);
        imaginary += samples[i] * std::sin(angle);
    }
    // The sum runs over half of the samples, and a sine of amplitude A correlates to A/2 per
    // sample, hence the factor 2 / (size / 2) = 4 / size.
    return std::hypot(real, imaginary) * 4 / static_cast<double>(samples.size());
}

nlohmann::json ShippedRecipes() {
    return nlohmann::json::parse(Files::Read(Files::BesideProgram("sound-recipes.json")).value());
}

}  // namespace

TEST(Synthesis, AToneHasItsPitchAndLoudnessAndNoAliases) {
    // The second partial would lie at 20 * 2000 = 40000 Hz, above half the sample rate. If it were
    // rendered, it would fold back to kSampleRate - 40000, where the last check listens.
    const Samples left = Synthesise(Tone(2000, {{.ratio = 1}, {.ratio = 20}}))[0];
    // A loudness of -20 dB is an RMS level of 0.1, and the peak of a sine is the square root of 2
    // times that, about 0.141.
    EXPECT_NEAR(Amplitude(left, 2000), 0.1 * std::sqrt(2), 0.005);
    EXPECT_LT(Amplitude(left, kSampleRate - 40000), 1e-4);
}

TEST(Synthesis, ANoteAcrossTheEndOfALoopSoundsAsOneInItsMiddle) {
    Recipe recipe = Tone(440);
    recipe.loop = true;
    recipe.seconds = 2;
    recipe.reverb = 0.5;
    const Samples early = Synthesise(recipe)[0];
    // The note now runs from 1.5 to 2.4 seconds in a loop of 2, so its last 0.4 seconds must
    // continue at the start.
    recipe.layers[0].notes[0].at = 1.5;
    const Samples late = Synthesise(recipe)[0];
    for (size_t i = 0; i < early.size(); ++i) {
        // Shifting by 1.5 seconds of samples, wrapped at the loop's length, must give the early
        // version back, reverb included.
        ASSERT_NEAR(late[(i + kSampleRate * 3 / 2) % late.size()], early[i], 1e-3) << i;
    }
}

TEST(Synthesis, RecipesThatWouldClickOrStaySilentAreRefused) {
    // Starts from a shipped recipe so that the missing attack is the one thing wrong with it.
    nlohmann::json abrupt = ShippedRecipes()["Coin_Collect"];
    abrupt["layers"][0]["instrument"]["attack"] = 0;
    EXPECT_THROW((void)ReadRecipe(abrupt), std::runtime_error);
    EXPECT_THROW((void)Synthesise(Tone(440, {})), std::runtime_error);
}

using ShippedSounds = EngineTest;

TEST_F(ShippedSounds, EachIsAsLongAsItsClipAudibleAndFreeOfClippingAndClicks) {
    // Size of the plain PCM WAV header; the samples are taken to follow it directly.
    constexpr size_t kHeaderBytes = 44;
    const nlohmann::json recipes = ShippedRecipes();
    for (const auto& [name, recipe] : recipes.items()) {
        SCOPED_TRACE(name);
        const std::string file = Files::Read(Files::BesideProgram("sounds/" + name + ".wav")).value();
        std::vector<int16_t> samples((file.size() - kHeaderBytes) / sizeof(int16_t));
        std::memcpy(samples.data(), file.data() + kHeaderBytes, samples.size() * sizeof(int16_t));
        const size_t frames = samples.size() / 2;
        // Left samples are the even ones of the interleaved pairs. The wrap lets a loop be read
        // across its end: frame number frames is frame 0 again.
        const auto left = [&](size_t frame) { return samples[frame % frames * 2] / double(INT16_MAX); };

        EXPECT_NEAR(double(frames) / kSampleRate, Content::Load<AudioClip>("sounds/" + name)->seconds, 1e-3);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Negating an int16_t happens in int, so a lowest sample of -32768 becomes 32768 without
        // overflow.
        EXPECT_THAT(std::max<int>(-lowest, highest) / double(INT16_MAX),
                    testing::AllOf(testing::Gt(0.05), testing::Lt(kPeakCeiling + 1e-3)));
        if (recipe["loop"]) {
            // The second difference: zero on a straight line and large at a jump or a sharp
            // corner.
            const auto bend = [&](size_t at) { return std::abs(left(at - 1) - 2 * left(at) + left(at + 1)); };
            double nearby = 0;
            // Starts at 2 because bend(frames - 1) already reaches across the seam. The seam may
            // bend no more than the sound does around it.
            for (size_t away = 2; away < 200; ++away)
                nearby = std::max({nearby, bend(frames + away), bend(frames - away)});
            EXPECT_LE(bend(frames), nearby);
        } else {
            EXPECT_NEAR(left(0), 0, 1e-3);
            EXPECT_NEAR(left(frames - 1), 0, 1e-3);
        }
    }
}
