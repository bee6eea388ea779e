// The system that tells listeners of the changes to one component: late, and once for each entity, with the value
// that the component has by then.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/entities/System.h"

namespace engine {

enum class ChangeEventKind {
    Self,     // Added or replaced; heard by the listeners on the changed entity.
    Any,      // Added or replaced; heard by the listeners on every entity of the context.
    Removed,  // Removed; heard by the listeners on the changed entity.
};

struct ChangeEventInfo {
    std::string_view systemName;
    ChangeEventKind kind;
    int componentIndex;
    int listenersIndex;
    // Calls the listener's one operation. The component is null for a flag and for a removal.
    void (*announce)(void* listener, Entity& entity, const void* component);
};

class ChangeEventSystem final : public ReactiveSystemBase {
public:
    ChangeEventSystem(ContextBase& context, const ChangeEventInfo& info);

    std::string_view name() const { return _info.systemName; }

private:
    bool Accepts(const Entity& entity) const override;
    void React(std::span<Entity* const> entities) override;
    void CallListenersOn(const Entity& holder, Entity& changed);

    ChangeEventInfo _info;
    const ComponentType& _type;
    GroupBase* _listeners = nullptr;  // The entities that hold listeners; Any events only.

    // Listeners may change anything, so they are called from copies and with a copy of the value.
    HeldEntities _entityBuffer;
    std::vector<ListenerEntry> _listenerBuffer;
    std::unique_ptr<void, void (*)(void*)> _value;
};

}  // namespace engine
