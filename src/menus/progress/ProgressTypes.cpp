/*
 * Adds the component types of the shop, equipment, fortune wheel, trophy and mission screens to
 * the type registry it is given, one block for each screen.
 */
#include "menus/MenusTypes.h"
#include "menus/progress/FortuneWheel.h"
#include "menus/progress/MissionScreen.h"
#include "menus/progress/Shop.h"
#include "menus/progress/TrophyPages.h"
#include "menus/progress/UpgradeCards.h"
#include "platform/content/TypeRegistry.h"

// Commands are listed by their wrappers, not by the structs that do the work:
// CfCmd_Achieve_Claim_MBeh is here, CfCmd_Achieve_Claim is not.
void RegisterProgressScreenTypes(TypeRegistry& types) {
    types.Add<Shop_MBeh>();
    types.Add<Shop_Item_MBeh>();
    types.Add<Ui_Toggle_RandomHelmet_MBeh>();
    types.Add<Button_Shop_MBeh>();
    types.Add<ShopToyPrefabs>();

    types.Add<Ui_Equip>();
    types.Add<Ui_EquipItem_MBeh>();
    types.Add<Button_EquipBuy_MBeh>();
    types.Add<CfCmd_UiEquipItem_Refresh_MBeh>();

    types.Add<FortuneWheel_MBeh>();
    types.Add<FortuneWheel_Item_MBeh>();
    types.Add<CfCmd_FortuneWheel_Spin_MBeh>();
    types.Add<UiModal_MBeh>();

    types.Add<Ui_Trophies_MBeh>();
    types.Add<Ui_Trophies_Page_MBeh>();
    types.Add<Ui_Trophies_ItemPart_MBeh>();
    types.Add<Button_Trophies_MBeh>();

    types.Add<Ui_Achieve_Window_MBeh>();
    types.Add<Ui_Achieve_Item_MBeh>();
    types.Add<StringFormat_AchieveEnt_MBeh>();
    types.Add<Button_Achievements_MBeh>();
    types.Add<CfCmd_Achieve_Claim_MBeh>();
    types.Add<CfCmd_AchieveWindow_Refresh_MBeh>();
}
