/*
 * Points the tracks and clips of the hero's timelines at the objects of the present fight. Each
 * command looks up the current hero, enemy or cameras at the moment it is called, so it has to be
 * called again when one of them changes.
 */
#include "fight/hits/FallTimelines.h"

#include "base/views/TimelineDirectorExtensions.h"
#include "fight/Fighters.h"
#include "platform/animation/cameras/VirtualCamera.h"
#include "platform/graphics/Camera.h"

using namespace TimelineDirectorExtensions;

namespace {

bool IsMinotaur(Contexts& contexts) {
    return StaticPlayer(contexts).player_ViewRes().Value == ResIds::Res_Player_Minotaur;
}

void PrepareReturn(Contexts& contexts, Ref<TimelineDirector> director, std::string_view animTrack) {
    const GameEntity& hero = CurHero(contexts);
    const GameEntity& enemy = CurEnemy(contexts);
    // The tween clip takes objects as its two ends, while the return point is a bare position. So
    // a marker in the enemy's view is moved there first and then serves as the end of the way from
    // the land point.
    const Ref<SceneObject> marker = GetViewPart(enemy, GameObjProviderIds::Point_HitTween_Begin);
    marker->SetPosition(ReturnPoint(contexts, hero, enemy));
    SetTrTweenValues(director, TimelineIds::Player_Move, TimelineIds::Tween,
                     GetViewPart(enemy, GameObjProviderIds::LandPoint), marker);
    Bind(director, animTrack, GetViewPart(hero, GameObjProviderIds::Anim));
    Bind(director, TimelineIds::Player_Move, hero.view().GameObj);
}

}  // namespace

void CfCmd_Prepare_HitRegular_Fall::Prepare(Contexts& contexts, Ref<TimelineDirector> director) {
    Bind(director, IsMinotaur(contexts) ? TimelineIds::Player_Anim_Minotaur : TimelineIds::Player_Anim,
         GetViewPart(CurHero(contexts), GameObjProviderIds::Anim));
}

void CfCmd_Prepare_CamPerfectFall_Long::Prepare(Contexts& contexts, Ref<TimelineDirector> director) {
    ICameraService& cameras = *contexts.Services.Cam;
    Bind(director, TimelineIds::Cam_Brain, cameras.Main());
    SetCamClip(director, TimelineIds::Cam_Brain, 0, cameras.GetCamGObj(CamIds::Perfect)->Get<VirtualCamera>());
    // For a long dash the next enemy must already be the current one, or this clip would get the
    // camera of the last.
    SetCamClip(director, TimelineIds::Cam_Brain, 1,
               GetViewPart(CurEnemy(contexts), GameObjProviderIds::Cam_Enemy_Perfect)->Get<VirtualCamera>());
    // Comes last so that it covers the binding and both clips.
    director->Rebuild();
}

void CfCmd_Prepare_HitReturn_Fall::Prepare(Contexts& contexts, Ref<TimelineDirector> director) {
    PrepareReturn(contexts, director, TimelineIds::Player_Anim);
}

void CfCmd_Prepare_HitReturn_PreAttack::Prepare(Contexts& contexts, Ref<TimelineDirector> director) {
    PrepareReturn(contexts, director,
                  IsMinotaur(contexts) ? TimelineIds::Player_Anim : TimelineIds::Player_Anim_Minotaur);
}
