#include "platform/core/PerRun.h"

#include <vector>

namespace engine {

namespace {

std::vector<void (*)()>& Drops() {
    static std::vector<void (*)()> drops;
    return drops;
}

}  // namespace

void detail::AtEndOfRun(void (*drop)()) { Drops().push_back(drop); }

void detail::EndRun() {
    // A destructor may bring an instance back; that one is dropped in its turn.
    while (!Drops().empty()) {
        const auto drop = Drops().back();
        Drops().pop_back();
        drop();
    }
}

}  // namespace engine
