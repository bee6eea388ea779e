#include "platform/PlatformTypes.h"
#include "platform/content/Prefetcher.h"
#include "platform/content/TypeRegistry.h"
#include "platform/scene/Physics.h"
#include "platform/scene/SceneObject.h"

void RegisterSceneTypes(TypeRegistry& types) {
    types.Add<Prefetcher>("Prefetcher");
    types.Add<RigidBody>("RigidBody");
    types.Add<Collider>("Collider");
    types.Operation("SetActive", &SceneObject::SetActive);
    types.Operation("SetEnabled", &Behaviour::SetEnabled);
}
