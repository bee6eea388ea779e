// Errors are exceptions. The engine catches them around each callback, logs and counts them, and goes on.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/Ref.h"

namespace engine {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An operation, or a case of one, that has no meaning here.
struct NotImplementedError : Error {
    explicit NotImplementedError(const std::string& what = "Not implemented") : Error(what) {}
};

// A bad index, key or enumeration value.
struct OutOfRangeError : Error {
    using Error::Error;
};

namespace detail {
void LogCaught(const std::exception& error, const Object* context);
}

// Runs one callback. An error that it raises is logged under the name of `context`, and the answer is false.
template <class Callback>
bool Guarded(Ref<const Object> context, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        detail::LogCaught(error, context.object());
        return false;
    }
}

}  // namespace engine
