// The content types of the windows and screens.
#pragma once

#include "schema/UsingEngine.h"

namespace engine {
class TypeRegistry;
}

void RegisterMenuTypes(TypeRegistry& types);

void RegisterWindowTypes(TypeRegistry& types);
void RegisterButtonTypes(TypeRegistry& types);
void RegisterProgressScreenTypes(TypeRegistry& types);
