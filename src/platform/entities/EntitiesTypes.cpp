#include "platform/PlatformTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/entities/EntityLink.h"

void RegisterEntitiesTypes(TypeRegistry& types) { types.Add<EntityLink>(); }
