/*
 * Adds GameController to the type registry, under its own type.
 */
#include "base/GameTypes.h"
#include "base/startup/GameController.h"
#include "platform/content/TypeRegistry.h"

void RegisterStartupTypes(TypeRegistry& types) { types.Add<GameController>(); }
