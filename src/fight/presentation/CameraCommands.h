// Commands that choose how a fight is seen.
#pragma once

#include <vector>

#include "base/picture/CameraService.h"
#include "base/wiring/Commands.h"
#include "platform/animation/Timeline.h"
#include "platform/animation/cameras/VirtualCamera.h"

using IVirtualCameraProvider = IProvider<Ref<VirtualCamera>>;

// Draws one of an enemy's cameras, and provides it from then on. The tutorial always gets the first.
struct CfCmd_CamEnemy_Base : CfCmd_Game_Base, IVirtualCameraProvider {
    std::vector<Ref<VirtualCamera>> _cams;
    FIELDS(_cams)

    Ref<VirtualCamera> CamCur;

    Ref<VirtualCamera> Get() override { return CamCur; }

protected:
    // Sets CamCur and answers with its index.
    int ChooseCam(Contexts& contexts);
};

template <class Command>
struct CfCmd_CamEnemy_T_MBeh : CfCmd_Base_T_MBeh<Command>, IVirtualCameraProvider {
    Ref<VirtualCamera> Get() override { return this->Cmd().Get(); }
};

struct CfCmd_CamEnemy_ActivateRandom : CfCmd_CamEnemy_Base {
    int _priority = 0;
    FIELDS(_priority, _cams)

    void Run(Contexts& contexts) override;
};
struct CfCmd_CamEnemy_ActivateRandom_MBeh : CfCmd_CamEnemy_T_MBeh<CfCmd_CamEnemy_ActivateRandom> {};

// Plays the camera's timeline instead of raising its priority.
struct CfCmd_CamEnemy_ActivateRandom_Timeline : CfCmd_CamEnemy_Base {
    std::vector<Ref<TimelineDirector>> _directors;  // One for each camera.
    FIELDS(_cams, _directors)

    void Run(Contexts& contexts) override;
};
struct CfCmd_CamEnemy_ActivateRandom_Timeline_MBeh : CfCmd_CamEnemy_T_MBeh<CfCmd_CamEnemy_ActivateRandom_Timeline> {};

struct CfCmd_CamGame_Refresh : CfCmd_Game_Base {
    Ref<Cam_Game_MBeh> _cam;
    FIELDS(_cam)

    void Run(Contexts& contexts) override { _cam->Refresh(contexts); }
};
struct CfCmd_CamGame_Refresh_MBeh : CfCmd_Base_T_MBeh<CfCmd_CamGame_Refresh> {};
