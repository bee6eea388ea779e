// The behaviours, assets and operations of this layer, as content names them.
#pragma once

#include "schema/UsingEngine.h"

namespace engine {
class TypeRegistry;
}

void RegisterGameTypes(TypeRegistry& types);

// Its parts, each in its own folder.
void RegisterAudioServiceTypes(TypeRegistry& types);
void RegisterCataloguesTypes(TypeRegistry& types);
void RegisterConfigTypes(TypeRegistry& types);
void RegisterFactoriesTypes(TypeRegistry& types);
void RegisterGameplayTypes(TypeRegistry& types);
void RegisterInterfaceTypes(TypeRegistry& types);
void RegisterLocalizationTypes(TypeRegistry& types);
void RegisterOnlineTypes(TypeRegistry& types);
void RegisterPictureTypes(TypeRegistry& types);
void RegisterStartupTypes(TypeRegistry& types);
void RegisterViewsTypes(TypeRegistry& types);
void RegisterWiringTypes(TypeRegistry& types);
