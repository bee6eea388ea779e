/*
 * Adds the types for view pooling, placing, parenting and animation debugging to the type
 * registry. No operation is bound here, so a method of these classes that has to be reached by
 * name needs an Operation call of its own, as in the other registration functions.
 */
#include "game/GameTypes.h"
#include "game/views/AcquireHooks.h"
#include "game/views/AnimationDebug.h"
#include "game/views/ResView.h"
#include "game/views/TransformController.h"
#include "game/views/ViewParents.h"
#include "game/views/ViewPool.h"
#include "game/views/ViewService.h"
#include "platform/animation/Animator.h"
#include "platform/content/TypeRegistry.h"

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
