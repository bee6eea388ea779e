// Everything that the fields of components may name. The generated headers start from here.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/entities/Context.h"
#include "schema/Enums.h"

class Contexts;
class Material;
class SceneObject;
struct EntConfig_Base_SObj;
struct IEntityAction;
struct ITransformController;
