// The behaviours of one class that are enabled now, in the order they were enabled. The class calls Join from OnEnable
// and Leave from OnDisable.
#pragma once

#include <vector>

#include "platform/core/PerRun.h"
#include "platform/core/Ref.h"

namespace engine {

template <class T>
class Roster {
public:
    static void Join(T& member) { PerRun<Roster>()._members.push_back(member); }
    static void Leave(T& member) { std::erase(PerRun<Roster>()._members, Ref<T>(member)); }

    // Copy the list to walk it while enabling or disabling members.
    [[nodiscard]] static const std::vector<Ref<T>>& members() { return PerRun<Roster>()._members; }

private:
    std::vector<Ref<T>> _members;
};

}  // namespace engine
