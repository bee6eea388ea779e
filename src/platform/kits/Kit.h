// Kits are the game's doors to services outside it. Each is an interface whose `current()` is a local implementation
// until another is put in its place for the run.
#pragma once

#include <memory>

#include "platform/core/PerRun.h"

namespace engine {

namespace kits {

template <class Kit>
struct Slot {
    std::unique_ptr<Kit> kit;
};

// Makes a new Implementation this run's Kit. Call it before the game subscribes to the kit's events.
template <class Kit, class Implementation, class... Arguments>
Implementation& Install(Arguments&&... arguments) {
    auto made = std::make_unique<Implementation>(std::forward<Arguments>(arguments)...);
    Implementation& installed = *made;
    PerRun<Slot<Kit>>().kit = std::move(made);
    return installed;
}

template <class Kit, class Default>
Kit& InstalledOr() {
    const std::unique_ptr<Kit>& kit = PerRun<Slot<Kit>>().kit;
    return kit ? *kit : Install<Kit, Default>();
}

}  // namespace kits

}  // namespace engine
