/*
 * Enters the view types into the registry that the caller hands over, and keeps no state of its
 * own.
 */
#include "base/GameTypes.h"
#include "base/views/AcquireHooks.h"
#include "base/views/AnimationDebug.h"
#include "base/views/ResView.h"
#include "base/views/TransformController.h"
#include "base/views/ViewParents.h"
#include "base/views/ViewPool.h"
#include "base/views/ViewService.h"
#include "platform/animation/Animator.h"
#include "platform/content/TypeRegistry.h"

// The types go in without a name argument, so the class alone identifies each row here. Leaving
// out a row still compiles, because nothing else in this function depends on it.
void RegisterViewsTypes(TypeRegistry& types) {
    types.Add<PrefabHolder>();
    types.Add<PoolId>();
    types.Add<EngineTransformController>();

    types.Add<BeforeAcquire_AnimPlaceAt>();
    types.Add<BeforeAcquire_PlayAnimState>();
    types.Add<BeforeAcquire_ResetLocalTransform>();
    types.Add<PreAfterLink_FlagDeadDontDestroy>();

    types.Add<ResView_MBeh>();
    types.Add<ViewKey_Set_MBeh>();
    types.Add<ViewParentProvider>();
    types.Add<ViewParents>();

    types.Add<Animator_Debug_MBeh>();
    types.Add<TimelineDirector_Debug_MBeh>();
}
