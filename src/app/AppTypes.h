// Makes everything known that content can name.
#pragma once

#include "schema/UsingEngine.h"

namespace engine {
class TypeRegistry;
}

// The types of every layer. Also assembles the game, so that the scene "Manager" can be loaded next.
void RegisterAllTypes(TypeRegistry& types);
