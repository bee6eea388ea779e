// Colours along a line from 0 to 1.
#pragma once

#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace engine {

struct Gradient {
    struct Key {
        float time = 0;
        Color color{1, 1, 1, 1};
        FIELDS(time, color)
    };

    std::vector<Key> keys;  // in rising order of time
    FIELDS(keys)

    // White when there are no keys.
    Color Evaluate(float time) const;
};

}  // namespace engine
