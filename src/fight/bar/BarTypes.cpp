#include "fight/FightTypes.h"
#include "fight/bar/Mover.h"
#include "fight/bar/PowerBar.h"
#include "platform/content/TypeRegistry.h"

void RegisterBarTypes(TypeRegistry& types) {
    types.Add<PowerBar_Mover_MBeh>("PowerBar_Mover_MBeh");
    types.Add<PlayerInput_MBeh>("PlayerInput_MBeh");
    types.Add<CfCmd_PowerBarValue_ToPointerAngle_MBeh>("CfCmd_PowerBarValue_ToPointerAngle_MBeh");
    types.Add<CfCmd_PowerBarValue_ToPointerPos_MBeh>("CfCmd_PowerBarValue_ToPointerPos_MBeh");
    types.Add<CfCmd_PowerBar_IsMoving_MBeh>("CfCmd_PowerBar_IsMoving_MBeh");
    types.Add<PowerBar_Zone_MBeh>("PowerBar_Zone_MBeh");
    types.Add<PowerBar_Service_MBeh>("PowerBar_Service_MBeh");
    types.Add<PowerBar_MBeh>("PowerBar_MBeh");
    types.Add<CfCmd_PowerBar_Refresh_MBeh>("CfCmd_PowerBar_Refresh_MBeh");
}
