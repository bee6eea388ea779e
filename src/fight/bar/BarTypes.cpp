/*
 * Registers the behaviours of the power bar and the wrappers of its commands, so that content can
 * name them.
 */
#include "fight/FightTypes.h"
#include "fight/bar/Mover.h"
#include "fight/bar/PowerBar.h"
#include "platform/content/TypeRegistry.h"

void RegisterBarTypes(TypeRegistry& types) {
    types.Add<PowerBar_Mover_MBeh>();
    types.Add<PlayerInput_MBeh>();
    types.Add<CfCmd_PowerBarValue_ToPointerAngle_MBeh>();
    types.Add<CfCmd_PowerBarValue_ToPointerPos_MBeh>();
    // Wraps CfCmd_PowerBar_Move, although the names differ.
    types.Add<CfCmd_PowerBar_IsMoving_MBeh>();
    types.Add<PowerBar_Zone_MBeh>();
    types.Add<PowerBar_Service_MBeh>();
    types.Add<PowerBar_MBeh>();
    types.Add<CfCmd_PowerBar_Refresh_MBeh>();
}
