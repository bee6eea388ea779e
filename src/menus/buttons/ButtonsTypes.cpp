/*
 * Adds the level buttons, the settings controls and the command that refreshes the skip button to
 * the type registry; it binds no operations.
 */
#include "menus/MenusTypes.h"
#include "menus/buttons/LevelButtons.h"
#include "menus/buttons/Settings.h"
#include "platform/content/TypeRegistry.h"

void RegisterButtonTypes(TypeRegistry& types) {
    types.Add<Button_Start_MBeh>();
    types.Add<Button_SkipLevel_MBeh>();
    types.Add<CfCmd_ButtonSkipLevel_Refresh_MBeh>();

    types.Add<Button_Music>();
    types.Add<Button_Sound>();
    types.Add<Button_Vibrate>();
    types.Add<Localize_Dropdown_MBeh>();
    types.Add<Button_GodMode_MBeh>();
}
