// A dynamic_cast that remembers its answer for each class. Searches for a behaviour mostly ask those that are something
// else, and that is the case in which the language's own cast is slow.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Ref.h"

namespace engine {

// Null when the object is no T. Main thread only.
template <class T>
[[nodiscard]] T* Cast(Object& object) {
    struct Answer {
        const std::type_info* type;
        int offset;
        bool fits;
    };
    // Facts about classes, not state of a run. Open addressing keeps every class that has been asked about, since two
    // that took turns in one place would each pay for a dynamic_cast every time. Beyond the limit, classes just ask.
    constexpr std::size_t kSize = 256, kLimit = kSize * 3 / 4;
    static std::array<Answer, kSize> answers;
    static std::size_t known = 0;

    const std::type_info* type = &typeid(object);
    char* start = reinterpret_cast<char*>(&object);
    std::size_t i = (reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 56;
    while (answers[i].type != type) {
        if (answers[i].type == nullptr) {
            T* found = dynamic_cast<T*>(&object);
            if (known < kLimit) {
                ++known;
                const auto offset = found ? reinterpret_cast<char*>(found) - start : 0;
                answers[i] = {type, static_cast<int>(offset), found != nullptr};
            }
            return found;
        }
        i = (i + 1) % kSize;
    }
    return answers[i].fits ? reinterpret_cast<T*>(start + answers[i].offset) : nullptr;
}

}  // namespace engine
