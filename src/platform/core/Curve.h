// A value over time, drawn through keys. In content: a number, or [[time, value], ...] for straight lines; a key
// [time, value, slope] bends the curve to that slope there.
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace engine {

struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> slope = std::nullopt;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    // Holds the first and last value beyond the ends; 0 without keys.
    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] bool empty() const { return keys.empty(); }

    std::vector<Key> keys;  // In order of time.
};

}  // namespace engine
