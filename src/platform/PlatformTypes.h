// The engine's own behaviours, assets and operations, as content names them.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterPlatformTypes(TypeRegistry& types);

// Its parts, each in its own folder.
void RegisterAudioTypes(TypeRegistry& types);
void RegisterEntitiesTypes(TypeRegistry& types);
void RegisterGraphicsTypes(TypeRegistry& types);
void RegisterAnimationTypes(TypeRegistry& types);
void RegisterKitsTypes(TypeRegistry& types);
void RegisterSceneTypes(TypeRegistry& types);
void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine
