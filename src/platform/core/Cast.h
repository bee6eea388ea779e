// A dynamic_cast that remembers its answer for each class. Searches for a behaviour mostly ask those that are something
// else, and that is the case in which the language's own cast is slow.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Ref.h"

// Null when the object is no T. Main thread only.
template <class T>
[[nodiscard]] T* Cast(Object& object) {
    struct Answer {
        const std::type_info* type;
        int offset;
        bool fits;
    };
    // Facts about classes, not state of a run. A class whose place is taken just asks again.
    static std::array<Answer, 251> answers;

    const std::type_info* type = &typeid(object);
    Answer& answer = answers[reinterpret_cast<uintptr_t>(type) / alignof(std::type_info) % answers.size()];
    char* start = reinterpret_cast<char*>(&object);
    if (answer.type != type) {
        const auto* found = reinterpret_cast<const char*>(dynamic_cast<T*>(&object));
        answer = {type, found ? static_cast<int>(found - start) : 0, found != nullptr};
    }
    return answer.fits ? reinterpret_cast<T*>(start + answer.offset) : nullptr;
}
