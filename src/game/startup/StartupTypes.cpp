/*
 * Adds GameController, the one startup type, to the type registry.
 */
#include "game/GameTypes.h"
#include "game/startup/GameController.h"
#include "platform/content/TypeRegistry.h"

void RegisterStartupTypes(TypeRegistry& types) { types.Add<GameController>(); }
