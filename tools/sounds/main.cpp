// arvend-sounds RECIPES.json FOLDER: writes FOLDER/<name>.wav for each recipe that has changed since the last run, and
// removes the files of recipes that are gone.
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "sounds/Synthesis.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Each value goes out as its raw bytes with no padding, so the width of a field is that of the
// argument's type. Callers must pass the exact integer types.
template <class... Values>
void Put(std::ostream& out, Values... values) {
    static_assert(std::endian::native == std::endian::little);
    (out.write(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

// 16-bit stereo.
void WriteWave(const fs::path& path, const Stereo& sound) {
    std::vector<int16_t> samples;
    for (size_t i = 0; i < sound[0].size(); ++i) {
        // Samples stay within kPeakCeiling, so the cast cannot overflow: 0.6 * 32767 rounds to
        // 19660.
        for (const Samples& side : sound) samples.push_back(static_cast<int16_t>(std::lround(side[i] * INT16_MAX)));
    }
    constexpr uint16_t kPlainSamples = 1, kChannels = 2, kFrameBytes = 4, kSampleBits = 16;
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 8 + 16 for the format chunk and 8 for
    // the data chunk's head make 36.
    constexpr uint32_t kFormatBytes = 16, kHeaderBytes = 36, kRate = kSampleRate;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));

    std::ofstream out(path, std::ios::binary);
    Put(out << "RIFF", kHeaderBytes + dataBytes);
    Put(out << "WAVEfmt ", kFormatBytes, kPlainSamples, kChannels, kRate, kRate * kFrameBytes, kFrameBytes,
        kSampleBits);
    Put(out << "data", dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
    // A failed open or write leaves the stream in error, so this one check covers them all.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// Whether all went well.
bool Build(const Json& recipes, const fs::path& folder) {
    fs::create_directories(folder);
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".wav" && !recipes.contains(file.stem().string())) fs::remove(file);
    }

    const fs::path record = folder / ".fingerprints";
    // A missing or damaged record parses to a discarded value, which contains nothing, so every
    // recipe is built again.
    const Json before = Json::parse(std::ifstream(record), nullptr, /*allow_exceptions=*/false);
    // A rebuilt synthesiser may make something else of the same recipe.
    const auto version = std::to_string(fs::last_write_time("/proc/self/exe").time_since_epoch().count());
    Json fingerprints = Json::object();
    std::map<std::string, std::future<void>> jobs;
    for (const auto& entry : recipes.items()) {
        const std::string& name = entry.key();
        const Json& recipe = entry.value();
        const fs::path file = folder / (name + ".wav");
        // dump() sorts the keys and drops the layout, so reformatting the recipes rebuilds
        // nothing.
        fingerprints[name] = std::hash<std::string>()(version + recipe.dump());
        if (before.contains(name) && before[name] == fingerprints[name] && fs::exists(file)) continue;
        // The job copies the path, which ends with this iteration, but refers to the recipe, which
        // belongs to the caller and outlives the futures.
        jobs[name] =
            std::async(std::launch::async, [file, &recipe] { WriteWave(file, Synthesise(ReadRecipe(recipe))); });
    }

    for (auto& [name, job] : jobs) {
        try {
            // Waits for the job and rethrows what it threw, so one bad recipe does not stop the
            // others.
            job.get();
        } catch (const std::exception& error) {
            std::cerr << name << ": " << error.what() << '\n';
            // Without a fingerprint the recipe is tried again on the next run, and the count below
            // falls short.
            fingerprints.erase(name);
        }
    }
    std::ofstream(record) << fingerprints;
    return fingerprints.size() == recipes.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: arvend-sounds RECIPES.json FOLDER\n";
        return 2;
    }
    try {
        return Build(Json::parse(std::ifstream(argv[1])), argv[2]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
