/*
 * Enters three types in the registry that World::CopyShape asks for a new behaviour when it copies
 * an object, and two operations by name.
 */
#include "platform/PlatformTypes.h"
#include "platform/content/Prefetcher.h"
#include "platform/content/TypeRegistry.h"
#include "platform/scene/Physics.h"
#include "platform/scene/SceneObject.h"

namespace engine {

void RegisterSceneTypes(TypeRegistry& types) {
    types.Add<Prefetcher>();
    types.Add<RigidBody>();
    types.Add<Collider>();
    types.Operation("SetActive", &SceneObject::SetActive);
    types.Operation("SetEnabled", &Behaviour::SetEnabled);
}

}  // namespace engine
