/*
 * Registers the entity list, prototype creator and entity provider with the type registry.
 */
#include "base/GameTypes.h"
#include "base/factories/CreateEntList.h"
#include "platform/content/TypeRegistry.h"

void RegisterFactoriesTypes(TypeRegistry& types) {
    types.Add<CreateEntList>();
    types.Add<CreateEntProto>();
    types.Add<EntityProvider>();
}
