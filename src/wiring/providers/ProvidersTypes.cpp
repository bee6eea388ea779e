/*
 * Registers the provider behaviours in three blocks: entities and scene objects, numbers, then
 * texts. The templates of GenericProviders.h have no line here, because they are records held as
 * fields of a behaviour or an asset.
 */
#include "platform/content/TypeRegistry.h"
#include "wiring/CommandsTypes.h"
#include "wiring/providers/EntityProviders.h"
#include "wiring/providers/NumberProviders.h"
#include "wiring/providers/StringProviders.h"

void RegisterProvidersTypes(TypeRegistry& types) {
    types.Add<ProviderGameEntChoose>();
    types.Add<ProviderGameEnt_FromLink>();
    types.Add<ProviderGameEnt_StaticPlayer_EquipEnt_MBeh>();
    types.Add<ProviderIEntity_Choose_MBeh>();
    types.Add<ProviderGameObj_FromGameEnt_MBeh>();
    types.Add<ProviderGameObj_FromGameObjProvider_MBeh>();

    types.Add<ProviderInt32_PlayerCoins_MBeh>();
    types.Add<ProviderInt32_CoinsCollectedInThisLevel_MBeh>();
    types.Add<ProviderInt32_CurHelmetPrice_MBeh>();
    types.Add<ProviderInt32_EquipPrice_MBeh>();
    types.Add<ProviderInt32_MinotaurOpenAtLevelI_MBeh>();
    types.Add<ProviderInt32_From_ListInt32Count_MBeh>();
    // Stands among the number providers but can also write its value.
    types.Add<GetSet_MaterialProperty_MBeh>();

    types.Add<ProviderString_Format_Int32_MBeh>();
    types.Add<ProviderString_Format_Single_MBeh>();
    types.Add<ProviderString_PlayerViewRes_MBeh>();
    // ProviderString_GameEnt is an abstract template, so its two concrete forms are added in its
    // place.
    types.Add<ProviderString_GameEnt_EnemyType_MBeh>();
    types.Add<ProviderString_GameEnt_FightMode_MBeh>();
    types.Add<Provider_Player_ProjectileCurEntId_MBeh>();
    types.Add<Provider_String_Random_MBeh>();
}
