/*
 * Applies one operation to each child of a scene object: hand it to the prefab pool, destroy it,
 * or shift it against its parent's move.
 */
#include "base/views/ObjectHelpers.h"

#include "schema/Contexts.h"

namespace {

// Copies the handles, since releasing or destroying a child can change the parent's own list
// during the loop.
std::vector<Ref<SceneObject>> ChildrenLastFirst(const SceneObject& parent) {
    return {parent.children().rbegin(), parent.children().rend()};
}

}  // namespace

namespace TransformExtensions {

void ReleaseChildren(SceneObject& parent, Contexts& contexts) {
    for (const Ref<SceneObject>& child : ChildrenLastFirst(parent))
        contexts.Services.PrefabPool->Release(contexts, child);
}

void DestroyChildren(SceneObject& parent) {
    for (const Ref<SceneObject>& child : ChildrenLastFirst(parent)) child->Destroy();
}

void MoveSelfLocalNotChildren(SceneObject& object, Vec3 offset) {
    object.SetLocalPosition(object.localPosition() + offset);
    for (const Ref<SceneObject>& child : ChildrenLastFirst(object))
        child->SetLocalPosition(child->localPosition() - offset);
}

}  // namespace TransformExtensions
