#include "fight/hits/FallTimelines.h"

#include "fight/Fighters.h"
#include "game/views/TimelineDirectorExtensions.h"
#include "platform/animation/cameras/VirtualCamera.h"
#include "platform/graphics/Camera.h"

using namespace TimelineDirectorExtensions;

namespace {

bool IsMinotaur() { return StaticPlayer().player_ViewRes().Value == ResIds::Res_Player_Minotaur; }

void PrepareReturn(Ref<TimelineDirector> director, std::string_view animTrack) {
    const GameEntity& hero = CurHero();
    const GameEntity& enemy = CurEnemy();
    const Ref<SceneObject> marker = GetViewPart(enemy, GameObjProviderIds::Point_HitTween_Begin);
    marker->SetPosition(ReturnPoint(hero, enemy));
    SetTrTweenValues(director, TimelineIds::Player_Move, TimelineIds::Tween,
                     GetViewPart(enemy, GameObjProviderIds::LandPoint), marker);
    Bind(director, animTrack, GetViewPart(hero, GameObjProviderIds::Anim));
    Bind(director, TimelineIds::Player_Move, hero.view().GameObj);
}

}  // namespace

void CfCmd_Prepare_HitRegular_Fall::Prepare(Ref<TimelineDirector> director) {
    Bind(director, IsMinotaur() ? TimelineIds::Player_Anim_Minotaur : TimelineIds::Player_Anim,
         GetViewPart(CurHero(), GameObjProviderIds::Anim));
}

void CfCmd_Prepare_CamPerfectFall_Long::Prepare(Ref<TimelineDirector> director) {
    Bind(director, TimelineIds::Cam_Brain, services().Cam->Main());
    SetCamClip(director, TimelineIds::Cam_Brain, 0, services().Cam->GetCamGObj(CamIds::Perfect)->Get<VirtualCamera>());
    SetCamClip(director, TimelineIds::Cam_Brain, 1,
               GetViewPart(CurEnemy(), GameObjProviderIds::Cam_Enemy_Perfect)->Get<VirtualCamera>());
    director->Rebuild();
}

void CfCmd_Prepare_HitReturn_Fall::Prepare(Ref<TimelineDirector> director) {
    PrepareReturn(director, TimelineIds::Player_Anim);
}

void CfCmd_Prepare_HitReturn_PreAttack::Prepare(Ref<TimelineDirector> director) {
    PrepareReturn(director, IsMinotaur() ? TimelineIds::Player_Anim : TimelineIds::Player_Anim_Minotaur);
}
