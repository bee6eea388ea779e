// The behaviours and assets of the fight and the levels that content can name.
#pragma once

#include "schema/UsingEngine.h"

namespace engine {
class TypeRegistry;
}

void RegisterFightTypes(TypeRegistry& types);

// One for each folder.
void RegisterArenaTypes(TypeRegistry& types);
void RegisterBarTypes(TypeRegistry& types);
void RegisterChainTypes(TypeRegistry& types);
void RegisterHitsTypes(TypeRegistry& types);
void RegisterLevelsTypes(TypeRegistry& types);
void RegisterPresentationTypes(TypeRegistry& types);
