/*
 * Adds the game config, the bot service, the lookup tables and the list assets to the registry.
 */
#include "game/GameTypes.h"
#include "game/config/BotNames.h"
#include "game/config/GameConfig.h"
#include "game/config/ListAssets.h"
#include "game/config/ThresholdTables.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

void RegisterConfigTypes(TypeRegistry& types) {
    // The name is a string literal, so renaming a class does not change the name it is registered
    // under. Each string here equals the C++ name of its type, and a new entry should keep to
    // that.
    types.Add<GameConfig_SObj>("GameConfig_SObj");
    types.Add<BotService>("BotService");

    types.Add<ChestCoins_SObj>("ChestCoins_SObj");
    types.Add<CoinParticlesConfig_SObj>("CoinParticlesConfig_SObj");
    types.Add<EquipLevel_To_EquipPowerDiff_SObj>("EquipLevel_To_EquipPowerDiff_SObj");
    types.Add<IntToInt_SObj>("IntToInt_SObj");
    types.Add<LevelToFortuneWheelCoins_SObj>("LevelToFortuneWheelCoins_SObj");
    types.Add<LevelToRating_SObj>("LevelToRating_SObj");

    types.Add<Color32ListObj>("Color32ListObj");
    types.Add<ColorListObj>("ColorListObj");
    types.Add<ListObjAudioClip>("ListObjAudioClip");
    types.Add<ListObjGameObject>("ListObjGameObject");
    types.Add<ListObjPrefabIds>("ListObjPrefabIds");
    types.Add<ListObjString>("ListObjString");
}
