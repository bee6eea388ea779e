/*
 * Picks an enemy's camera, then brings it into view by priority or by playing a timeline.
 */
#include "fight/presentation/CameraCommands.h"

#include "base/ids/Ids.h"
#include "base/views/TimelineDirectorExtensions.h"
#include "platform/core/Random.h"
#include "platform/graphics/Camera.h"

int CfCmd_CamEnemy_Base::ChooseCam(Contexts& contexts) {
    const bool isTutorial = !contexts.tut.isTutorFinishedComp();
    const int index = isTutorial ? 0 : Random::Range(0, static_cast<int>(_cams.size()));
    // Throws when the camera list is empty, in the tutorial too.
    CamCur = _cams.at(index);
    return index;
}

void CfCmd_CamEnemy_ActivateRandom::Run(Contexts& contexts) {
    ChooseCam(contexts);
    CamCur->priority = _priority;
}

void CfCmd_CamEnemy_ActivateRandom_Timeline::Run(Contexts& contexts) {
    // The camera's index also picks the director, so both lists must keep the same order.
    const Ref<TimelineDirector> director = _directors.at(ChooseCam(contexts));
    TimelineDirectorExtensions::Bind(director, TimelineIds::Cam_Brain, contexts.Services.Cam->Main());
    director->Play();
}
