// A number that stands for a name, the same in every run.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

[[nodiscard]] constexpr int HashName(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

}  // namespace engine
