// The link from a scene object to the entity whose view it is.
#pragma once

#include "platform/entities/Entity.h"
#include "platform/scene/Behaviour.h"

namespace engine {

// Content may put one on an object in advance, to refer to it before the entity exists.
class EntityLink : public Behaviour {
public:
    // Null while unlinked and once the entity is destroyed.
    [[nodiscard]] Entity* entity() const;

    // Null also for an entity of another context.
    template <class E>
    [[nodiscard]] E* entityAs() const {
        return dynamic_cast<E*>(entity());
    }

    // Linking an object that still has a living entity is an error.
    void Link(Entity& target);
    void Unlink() { _entity = nullptr; }

private:
    Entity* _entity = nullptr;
    int _creationIndex = 0;
};

// Adds the link behaviour when the object has none.
EntityLink& LinkEntity(SceneObject& object, Entity& entity);
void UnlinkEntity(SceneObject& object);
[[nodiscard]] Entity* FindLinkedEntity(SceneObject& object);

template <class E>
[[nodiscard]] E* FindLinkedEntity(SceneObject& object) {
    return dynamic_cast<E*>(FindLinkedEntity(object));
}

}  // namespace engine
