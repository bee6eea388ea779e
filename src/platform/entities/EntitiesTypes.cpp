/*
 * Adds EntityLink to the registry it is given, and nothing else.
 */
#include "platform/PlatformTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/entities/EntityLink.h"

namespace engine {

void RegisterEntitiesTypes(TypeRegistry& types) { types.Add<EntityLink>(); }

}  // namespace engine
