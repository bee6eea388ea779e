/*
 * Watches the group of one component and, for each collected entity, checks that the change still
 * stands, copies the value and calls the listeners. They are found on the entity itself or, for
 * Any events, on each member of the listeners' group.
 */
#include "platform/entities/ChangeEventSystem.h"

namespace engine {

ChangeEventSystem::ChangeEventSystem(ContextBase& context, const ChangeEventInfo& info)
    : _info(info), _type(context.info().componentTypes[info.componentIndex]), _value(nullptr, _type.destroy) {
    const bool isRemoval = info.kind == ChangeEventKind::Removed;
    Watch(context.GroupOfComponent(info.componentIndex), isRemoval ? GroupEvent::Removed : GroupEvent::Added);
    if (info.kind == ChangeEventKind::Any) _listeners = &context.GroupOfComponent(info.listenersIndex);
    // Flags and removals have no value to show, so listeners get null.
    if (!_type.isFlag() && !isRemoval) _value.reset(_type.create());
}

bool ChangeEventSystem::Accepts(const Entity& entity) const {
    // A removal counts while the component is still absent, an addition while it is still present.
    const bool isRemoval = _info.kind == ChangeEventKind::Removed;
    return entity.HasComponent(_info.componentIndex) != isRemoval &&
           (_listeners || entity.HasComponent(_info.listenersIndex));
}

void ChangeEventSystem::React(std::span<Entity* const> entities) {
    for (Entity* changed : entities) {
        // The listeners of an earlier entity may have undone this one's change, or destroyed it.
        if (!Accepts(*changed)) continue;
        // Copied once per entity, so a listener that replaces the component does not alter what
        // the next one hears.
        if (_value) _type.copy(_value.get(), changed->GetComponent(_info.componentIndex));

        if (_listeners) {
            const HeldEntities::ReleaseAtExit release{_entityBuffer};
            _listeners->HoldMembers(_entityBuffer);
            for (const Entity* holder : _entityBuffer.entities()) CallListenersOn(*holder, *changed);
        } else {
            CallListenersOn(*changed, *changed);
        }
    }
}

void ChangeEventSystem::CallListenersOn(const Entity& holder, Entity& changed) {
    // A listener called earlier may have taken this holder's listeners away.
    if (!holder.HasComponent(_info.listenersIndex)) return;
    _listenerBuffer = *static_cast<const ListenerList*>(holder.GetComponent(_info.listenersIndex))->value;
    for (const ListenerEntry& entry : _listenerBuffer) {
        // Tested at each turn, since an earlier listener may have destroyed this one.
        if (entry.object) _info.announce(entry.listener, changed, _value.get());
    }
}

}  // namespace engine
