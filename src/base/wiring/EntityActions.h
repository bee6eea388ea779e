// Entity actions are like commands, but are told which game entity to act on.
#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "schema/EntityInterfaces.h"

// An action that is also given a value, such as that of the event which it answers.
template <class T>
struct IEntActionT {
    virtual ~IEntActionT() = default;
    virtual void Act(Contexts& contexts, GameEntity& ent, T value) = 0;
};

struct EntAction_Base_MBeh : Behaviour, IEntityAction {};

template <class T>
struct EntActionT_Base_MBeh : EntAction_Base_MBeh, IEntActionT<T> {
    using EntAction_Base_MBeh::Act;
    using IEntActionT<T>::Act;
};

using EntActionList = std::vector<Ref<EntAction_Base_MBeh>>;

// In order. An error ends the list, and an unset element is one.
namespace EntityActionExtensions {
void Run(const EntActionList& actions, Contexts& contexts, GameEntity& ent);
// For the lists in components: an action that is appended meanwhile runs too.
void Run(const std::vector<Ref<IEntityAction>>& actions, Contexts& contexts, GameEntity& ent);
}  // namespace EntityActionExtensions
