#include "platform/PlatformTypes.h"

namespace engine {

void RegisterPlatformTypes(TypeRegistry& types) {
    // In no order that matters.
    RegisterAudioTypes(types);
    RegisterEntitiesTypes(types);
    RegisterGraphicsTypes(types);
    RegisterAnimationTypes(types);
    RegisterKitsTypes(types);
    RegisterSceneTypes(types);
    RegisterUiTypes(types);
}

}  // namespace engine
