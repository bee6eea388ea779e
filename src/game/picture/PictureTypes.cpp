/*
 * Adds the camera, screen flash and colour refresh types to the type registry, each under a name
 * passed as a string. The strings match the class names but are separate from them, so renaming a
 * class in C++ leaves its registered name as it was.
 */
#include "game/GameTypes.h"
#include "game/picture/CameraService.h"
#include "game/picture/ScreenFlash.h"
#include "game/picture/Skins.h"
#include "platform/animation/Animator.h"
#include "platform/content/TypeRegistry.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/ui/Image.h"

void RegisterPictureTypes(TypeRegistry& types) {
    types.Add<EngineCamService>("EngineCamService");
    types.Add<RegisterVirtualCamToService>("RegisterVirtualCamToService");
    types.Add<Cam_Game_MBeh>("Cam_Game_MBeh");
    types.Add<CamShakeService>("CamShakeService");
    // Binds the string to the member function, so this one method can be reached by name.
    types.Operation("DebugShake", &CamShakeService::DebugShake);

    types.Add<ScreenFlashService_MBeh>("ScreenFlashService_MBeh");
    types.Add<ScreenFlashService>("ScreenFlashService");

    types.Add<RefreshCamColor>("RefreshCamColor");
    types.Add<RefreshColorFog>("RefreshColorFog");
    types.Add<RefreshColorImage>("RefreshColorImage");
    types.Add<RefreshColorMaterial>("RefreshColorMaterial");
    types.Add<RefreshColorMaterialProperty>("RefreshColorMaterialProperty");
    types.Add<RefreshSkinI_GameObj>("RefreshSkinI_GameObj");
}
