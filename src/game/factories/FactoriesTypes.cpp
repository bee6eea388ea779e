/*
 * Adds the types used to create entities to the registry passed in.
 */
#include "game/GameTypes.h"
#include "game/factories/CreateEntList.h"
#include "platform/content/TypeRegistry.h"

void RegisterFactoriesTypes(TypeRegistry& types) {
    types.Add<CreateEntList>();
    types.Add<CreateEntProto>();
    types.Add<EntityProvider>();
}
