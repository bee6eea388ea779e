// What each named kind of game entity is made of.
#pragma once

#include <string>
#include <string_view>

#include "schema/Contexts.h"

namespace Prototypes {

// Gives a new entity its components.
using Builder = void (*)(Contexts& contexts, GameEntity& ent);

// Null for a name that is no prototype's; the case of letters counts.
[[nodiscard]] Builder Find(std::string_view name);

void MapSlot(Contexts& contexts, GameEntity& ent);
void MapPivot(Contexts& contexts, GameEntity& ent);
void PooledView(GameEntity& ent, const std::string& prefabId);

}  // namespace Prototypes

namespace Utils {
// The entity dies with the running attempt at the level. It is an error if there is none.
void DestroyWithGameSession(Contexts& contexts, GameEntity& ent);
}  // namespace Utils
