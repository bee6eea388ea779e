/*
 * Registers the types of this layer by handing one registry to each folder's own function; a
 * folder left out here stays unknown to it.
 */
#include "base/GameTypes.h"

void RegisterGameTypes(TypeRegistry& types) {
    RegisterAudioServiceTypes(types);
    RegisterCataloguesTypes(types);
    RegisterConfigTypes(types);
    RegisterFactoriesTypes(types);
    RegisterGameplayTypes(types);
    RegisterInterfaceTypes(types);
    RegisterLocalizationTypes(types);
    RegisterOnlineTypes(types);
    RegisterPictureTypes(types);
    RegisterStartupTypes(types);
    RegisterViewsTypes(types);
    RegisterWiringTypes(types);
}
