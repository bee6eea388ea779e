#include "platform/PlatformTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/Scenery.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Trail.h"

void RegisterGraphicsTypes(TypeRegistry& types) {
    types.Add<Mesh>("Mesh");
    types.Add<Material>("Material");
    types.Add<ModelSprite>("ModelSprite");

    types.Add<Camera>("Camera");
    types.Add<DirectionalLight>("DirectionalLight");
    types.Add<MeshRenderer>("MeshRenderer");
    types.Add<Palette>("Palette");
    types.Add<ParticleSystem>("ParticleSystem");
    types.Add<Scenery>("Scenery");
    types.Add<SpinAndBob>("SpinAndBob");
    types.Add<Trail>("Trail");

    types.Operation("Play", &ParticleSystem::Play);
    types.Operation("Restart", &ParticleSystem::Restart);
    types.Operation("Stop", &ParticleSystem::StopEmitting);
    types.Operation("Clear", &Trail::Clear);
}
