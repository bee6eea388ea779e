// The older game's content types. Their names begin with "legacy.", since several are also names of the platform's.
#pragma once

#include "schema/UsingEngine.h"

namespace engine {
class TypeRegistry;
}

void RegisterOlderTypes(TypeRegistry& types);
