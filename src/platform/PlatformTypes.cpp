#include "platform/PlatformTypes.h"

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
