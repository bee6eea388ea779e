/*
 * Adds the configuration asset types to the registry: first the two assets that wrap a service,
 * then the tables, several of which GameConfig reads through LookUp, and last the plain lists.
 */
#include "base/GameTypes.h"
#include "base/config/BotNames.h"
#include "base/config/GameConfig.h"
#include "base/config/ListAssets.h"
#include "base/config/ThresholdTables.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

void RegisterConfigTypes(TypeRegistry& types) {
    types.Add<GameConfig_SObj>();
    types.Add<BotService>();

    types.Add<ChestCoins_SObj>();
    types.Add<CoinParticlesConfig_SObj>();
    types.Add<EquipLevel_To_EquipPowerDiff_SObj>();
    types.Add<IntToInt_SObj>();
    types.Add<LevelToFortuneWheelCoins_SObj>();
    types.Add<LevelToRating_SObj>();

    types.Add<Color32ListObj>();
    types.Add<ColorListObj>();
    types.Add<ListObjAudioClip>();
    types.Add<ListObjGameObject>();
    types.Add<ListObjPrefabIds>();
    types.Add<ListObjString>();
}
