/*
 * Enters the camera, screen flash and skin types in the type registry, together with one named
 * operation that is bound to a method of CamShakeService. The bases RefreshGameSkinI and
 * RefreshSkinColor are not entered: neither implements Refresh, so neither can be instantiated.
 */
#include "base/GameTypes.h"
#include "base/picture/CameraService.h"
#include "base/picture/ScreenFlash.h"
#include "base/picture/Skins.h"
#include "platform/animation/Animator.h"
#include "platform/content/TypeRegistry.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/ui/Image.h"

void RegisterPictureTypes(TypeRegistry& types) {
    types.Add<EngineCamService>();
    types.Add<RegisterVirtualCamToService>();
    types.Add<Cam_Game_MBeh>();
    types.Add<CamShakeService>();
    types.Operation("DebugShake", &CamShakeService::DebugShake);

    types.Add<ScreenFlashService_MBeh>();
    types.Add<ScreenFlashService>();

    types.Add<RefreshCamColor>();
    types.Add<RefreshColorFog>();
    types.Add<RefreshColorImage>();
    types.Add<RefreshColorMaterial>();
    types.Add<RefreshColorMaterialProperty>();
    types.Add<RefreshSkinI_GameObj>();
}
