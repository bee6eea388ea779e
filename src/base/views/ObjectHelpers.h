// Small operations on scene objects and their children.
#pragma once

#include "platform/scene/SceneObject.h"
#include "schema/UsingEngine.h"

class Contexts;

[[nodiscard]] constexpr Keep KeepWorldIf(bool worldPositionStays) {
    return worldPositionStays ? Keep::World : Keep::Local;
}

namespace GameObjectExtensions {

inline void DestroyGameObj(SceneObject& object) { object.Destroy(); }

template <class T>
Ref<T> GetOrAddComponent(SceneObject& object) {
    return object.GetOrAdd<T>();
}

// Does not search the object itself.
template <class T>
[[nodiscard]] Ref<T> GetComponentInClosestParent(const SceneObject& object) {
    return object.parent() ? object.parent()->FindInParents<T>() : nullptr;
}

}  // namespace GameObjectExtensions

// Each goes from the last child to the first.
namespace TransformExtensions {
// Gives the children back to their pools; those that have none are destroyed.
void ReleaseChildren(SceneObject& parent, Contexts& contexts);
void DestroyChildren(SceneObject& parent);
// Moves the object, and its children back by as much.
void MoveSelfLocalNotChildren(SceneObject& object, Vec3 offset);
}  // namespace TransformExtensions
