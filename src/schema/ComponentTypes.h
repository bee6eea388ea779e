// Everything that the fields of components may name. The generated headers start from here.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/entities/Context.h"
#include "schema/Enums.h"
#include "schema/UsingEngine.h"

class Contexts;
namespace engine {
class Material;
class SceneObject;
}  // namespace engine
struct EntConfig_Base_SObj;
struct IEntityAction;
struct ITransformController;
