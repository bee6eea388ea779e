/*
 * Ties a scene object to an entity by pointer and creation index, so that a link lapses by itself
 * once the entity is destroyed or its object reused.
 */
#include "platform/entities/EntityLink.h"

#include "platform/scene/SceneObject.h"

namespace engine {

Entity* EntityLink::entity() const {
    return _entity && _entity->isEnabled() && _entity->creationIndex() == _creationIndex ? _entity : nullptr;
}

void EntityLink::Link(Entity& target) {
    // Asks entity() and not the pointer, so a link whose entity is gone can be linked anew.
    if (const Entity* linked = entity()) throw EntityError(Describe() + " is already linked to " + linked->ToString());
    _entity = &target;
    _creationIndex = target.creationIndex();
}

EntityLink& LinkEntity(SceneObject& object, Entity& entity) {
    EntityLink& link = *object.GetOrAdd<EntityLink>();
    link.Link(entity);
    return link;
}

void UnlinkEntity(SceneObject& object) {
    if (const Ref<EntityLink> link = object.Find<EntityLink>()) link->Unlink();
}

Entity* FindLinkedEntity(SceneObject& object) {
    const Ref<EntityLink> link = object.Find<EntityLink>();
    return link ? link->entity() : nullptr;
}

}  // namespace engine
