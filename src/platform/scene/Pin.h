// While a pin is held, the objects of one scene or one copy of a template stay in memory after they are destroyed.
// Their handles test false but can still be used, which lets a delayed command run after its object has gone.
#pragma once

#include <memory>

namespace engine {

using Pin = std::shared_ptr<const void>;

namespace detail {
// The objects that were loaded or copied together, and so are pinned together.
struct Family {
    std::weak_ptr<const void> pin;
};
}  // namespace detail

}  // namespace engine
