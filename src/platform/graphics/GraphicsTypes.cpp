/*
 * Enters the graphics assets and behaviours in the type registry, along with the operations that
 * can be called on them by name.
 */
#include "platform/PlatformTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/Scenery.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Trail.h"

namespace engine {

void RegisterGraphicsTypes(TypeRegistry& types) {
    types.Add<Mesh>();
    types.Add<Material>();
    types.Add<ModelSprite>();

    types.Add<Camera>();
    types.Add<DirectionalLight>();
    types.Add<MeshRenderer>();
    types.Add<Palette>();
    types.Add<ParticleSystem>();
    types.Add<Scenery>();
    types.Add<SpinAndBob>();
    types.Add<Trail>();

    types.Operation("Play", &ParticleSystem::Play);
    types.Operation("Restart", &ParticleSystem::Restart);
    // A pointer to a member function carries no default argument, so the parameterless
    // StopEmitting is entered instead of Stop.
    types.Operation("Stop", &ParticleSystem::StopEmitting);
    types.Operation("Clear", &Trail::Clear);
}

}  // namespace engine
