/*
 * Computes loot, powers and prices from the tuned values. Enemy loot and power grow as a
 * multiplier raised to the level, and the boss and mega boss figures are scaled from the rounded
 * figure of a regular enemy, so tuning that one moves all three. The player's power is instead
 * summed from the equipment entities, whose shares come from Calc_Equip_Power(int) when a level is
 * written. Where a formula needs the running game, it reaches it through the services.
 */
#include "base/config/GameConfig.h"

#include <climits>

#include "base/services/HelperService.h"
#include "platform/core/Log.h"

namespace {

constexpr int kDefaultHelmetPrice = 100;

// The cast selects the float overload of std::pow; with an int exponent it would compute in double
// and could round differently.
float Power(float base, int exponent) { return std::pow(base, static_cast<float>(exponent)); }

// Levels are indexed from 0 but raise the multiplier from 1 on, so index 0 gives exponent 1.
int LevelNumber(int levelI) { return Math::SaturatingAdd(levelI, 1); }

// Powers are kept as floats on the entities, so they saturate where a float still holds them as an int.
int Scaled(float factor, int value) { return Math::RoundToFloatInt(factor * static_cast<float>(value)); }

// Answers the query from the table, or from an empty one when it is unset.
template <class Table, class Query, class... Arguments>
auto LookUp(const Ref<Table>& table, Query query, Arguments... arguments) {
    return table ? ((*table).*query)(arguments...) : (Table().*query)(arguments...);
}

// Turns a missing piece into an error, so that callers can use the reference unchecked.
GameEntity& PlayerEquipEnt(Contexts& contexts, Equip_Group equipGroup) {
    GameEntity* equipEnt = contexts.Services.Equip->FindPlayerEquipEnt(contexts, equipGroup);
    if (!equipEnt) throw Error("The player has no equipment of this group");
    return *equipEnt;
}

}  // namespace

int GameConfig::GetGiftCoinsWait(int giftNum) const {
    // Gifts count from 1. With three listed waits, gift 3 takes the last of them, while gifts 0
    // and 4 get the default.
    const bool isListed = giftNum >= 1 && giftNum <= std::ssize(_giftCoinsFirstWaits);
    return isListed ? _giftCoinsFirstWaits[giftNum - 1] : _giftCoinsDefaultWait;
}

int GameConfig::GetGiftCoinsReward(int giftNum) const {
    // Sorting the two bounds lets the limit lie below the first amount, for rewards that shrink.
    // From 100 with a step of -20 and a limit of 50, gift 4 comes to 40 and is raised to 50.
    const auto [lowest, highest] = std::minmax(_giftCoinsFirstAmount, _giftCoinsLimitAmount);
    // The 64-bit factor widens the product before it can overflow an int; Saturate then brings the
    // sum back into range.
    const int amount = Math::Saturate(_giftCoinsFirstAmount + _giftCoinsDiffAmount * (int64_t{giftNum} - 1));
    return Math::Clamp(amount, lowest, highest);
}

int GameConfig::Boss_RepeatEvery(Contexts& contexts) const {
    return contexts.Services.MapSectionPrefabs->Boss_RepeatEvery();
}

int GameConfig::Minotaur_OpenAtLevelI() const {
    // A negative debug value means no override, so 0 is a real choice: open from the first level.
    return _minotaur_OpenAtLevelI_Debug >= 0 ? _minotaur_OpenAtLevelI_Debug : _minotaur_OpenAtLevelI;
}

float GameConfig::CalcFog(float enemySize) const {
    // A size halfway between start and maximum gives fog halfway between begin and end.
    return Math::Lerp(_fog_Begin, _fog_End, Math::InverseLerp(_enemy_SizeStart, _enemy_SizeMax, enemySize));
}

// Coins

int GameConfig::Calc_Coins_Loot_Enemy(int levelI, int enemyRegularCount) const {
    // This is the loot of all regular enemies of the level together. With a multiplier of 2 and a
    // base of 10, index 2 gives 2^3 * 10 = 80, so each of 4 enemies is worth 20.
    const float levelLoot = Power(_coins_Loot_Enemy_Mult, LevelNumber(levelI)) * _coins_Loot_Base;
    // The lower bound of 1 avoids a division by zero on a level without regular enemies.
    return Math::RoundToInt(levelLoot / static_cast<float>(std::max(enemyRegularCount, 1)));
}

int GameConfig::Calc_Coins_Loot_Boss(int levelI, int enemyRegularCount) const {
    // Scales the loot of one enemy, not of the level, so more regular enemies also make the boss
    // worth less.
    return Scaled(_coins_Loot_Boss_Mult, Calc_Coins_Loot_Enemy(levelI, enemyRegularCount));
}

int GameConfig::Calc_Coins_Loot_MegaBoss(int levelI, int enemyRegularCount) const {
    return Scaled(_coins_Loot_MegaBoss_Mult, Calc_Coins_Loot_Enemy(levelI, enemyRegularCount));
}

int GameConfig::Calc_Coins_SkipCurLevel(Contexts& contexts) const {
    const int levelI = contexts.Services.Helper->GetLevelCurI(contexts);
    const int count = contexts.Services.CurMap->GetEnemyRegularCount();
    // Multiplies the rounded share, so the total can differ from the level's loot: 80 among 3
    // enemies is 27 each, or 81.
    const int regularLoot = Math::SaturatingMultiply(count, Calc_Coins_Loot_Enemy(levelI, count));
    return Math::SaturatingAdd(Calc_Coins_Loot_Boss(levelI, count), regularLoot);
}

int GameConfig::Calc_Ad_Coins(Contexts& contexts) const {
    int cheapest = INT_MAX;
    for (const Equip_Group group : {Equip_Group::Arm, Equip_Group::Leg, Equip_Group::Shoulder}) {
        const int price = Calc_Equip_Price(contexts, group, /*equipLevelIOffset=*/1);
        // A price of 0 marks a level already covered by ads and must not count as the cheapest. If
        // all three are free, cheapest stays INT_MAX and the clamp below is what bounds the
        // result.
        if (price > 0) cheapest = std::min(cheapest, price);
    }
    // With prices of 300, 0 and 200, a multiplier of 0.25 and an addition of 5, this is 50 and the
    // sum 55, before the clamp.
    const int share = Math::CeilToInt(_ad_Coins_Mult * static_cast<float>(cheapest));
    return Math::Clamp(Math::SaturatingAdd(share, _ad_Coins_Add), _ad_Coins_Min, _ad_Coins_Max);
}

int GameConfig::Debug_Coins_Loot_Enemy() const {
    return Calc_Coins_Loot_Enemy(_coins_Loot_DebugLevelI, _coins_Loot_DebugEnemyRegularCount);
}

int GameConfig::Debug_Coins_Loot_Boss() const {
    return Calc_Coins_Loot_Boss(_coins_Loot_DebugLevelI, _coins_Loot_DebugEnemyRegularCount);
}

int GameConfig::Debug_Coins_Loot_MegaBoss() const {
    return Calc_Coins_Loot_MegaBoss(_coins_Loot_DebugLevelI, _coins_Loot_DebugEnemyRegularCount);
}

// Power

int GameConfig::Calc_Power(Contexts& contexts, const GameEntity& ent, int levelI) const {
    // Comes first, so that the enemy type is never read from a player. The level plays no part in
    // a player's power.
    if (ent.isPlayer() || ent.isStaticPlayer()) return Calc_Power_Player(contexts);

    const std::string& type = ent.enemy_Type().Value;
    if (type == EnemyTypeIds::Regular) return Calc_Power_Enemy(levelI);
    if (type == EnemyTypeIds::Boss) return Calc_Power_Boss(levelI);
    if (type == EnemyTypeIds::Chest) return 0;
    if (type != EnemyTypeIds::MegaBoss) throw NotImplementedError("No power formula for the enemy type " + type);

    const int power = Calc_Power_MegaBoss(levelI);
    const int kills = contexts.gameState.megaBoss_DeadCount().Value;
    // The comparison is strict: with a limit of 3, the mega bosses met after 0, 1 and 2 kills are
    // scaled, and the next has full power.
    return kills < _Beginner_MegaBoss_PowerMult_UntilKillCount ? Scaled(_Beginner_MegaBoss_PowerMult, power) : power;
}

int GameConfig::Calc_Power_Player(Contexts& contexts) const {
    const float equipment =
        contexts.Services.Equip->Calc_Equip_Power(contexts, Utils::StaticPlayer(contexts).id().Value);
    return Math::RoundToFloatInt(equipment + _power_Player_Base);
}

int GameConfig::Calc_Power_Enemy(int levelI) const {
    // The first level skips both multipliers. With a base of 10 and multipliers of 1.5 and 2,
    // index 0 gives 10 and index 1 already 1.5^2 * 10 * 2 = 45.
    if (levelI <= 0) return Math::RoundToFloatInt(_power_Enemy_Base);
    return Math::RoundToFloatInt(Power(_power_Enemy_Mult, LevelNumber(levelI)) * _power_Enemy_Base *
                                 _power_Enemy_Mult2);
}

int GameConfig::Calc_Power_Boss(int levelI) const { return Scaled(_power_Boss_Mult, Calc_Power_Enemy(levelI)); }

int GameConfig::Calc_Power_MegaBoss(int levelI) const { return Scaled(_power_MegaBoss_Mult, Calc_Power_Enemy(levelI)); }

// Equipment

int GameConfig::Calc_Equip_Power(int levelI) const {
    if (levelI == 0) return 0;
    // Level 1 is the plain base; the multiplier and the table of extras start at level 2. With a
    // base of 4, a multiplier of 1.5 and an extra of 1, level 2 gives 1 + 2.25 * 4 = 10.
    if (levelI <= 1) return Math::RoundToFloatInt(_equip_Power_Base);
    const float extra = LookUp(_powerDiffs, &EquipLevel_To_EquipPowerDiff_SObj::GetValue, levelI);
    return Math::RoundToFloatInt(extra + Power(_equip_Power_Mult, levelI) * _equip_Power_Base);
}

int GameConfig::Calc_Equip_PriceInternal(int levelI) const {
    // Level 1 costs the base and level 2 the base times the multiplier squared, so 100 and 1.5
    // give 100, then 225.
    return Math::RoundToInt(levelI > 1 ? _equip_Price_Base * Power(_equip_Price_Mult, levelI) : _equip_Price_Base);
}

int GameConfig::Calc_Equip_Price(int levelI, int adLevelI) const {
    // Levels up to and including adLevelI are free.
    return adLevelI >= levelI ? 0 : Calc_Equip_PriceInternal(levelI);
}

int GameConfig::Calc_Equip_Price(Contexts& contexts, Equip_Group equipGroup, int equipLevelIOffset) const {
    const GameEntity& equipEnt = PlayerEquipEnt(contexts, equipGroup);
    // The offset counts from the level owned now, so 1 asks for the next level's price.
    return Calc_Equip_Price(Math::SaturatingAdd(equipEnt.equip_LevelI().Value, equipLevelIOffset),
                            equipEnt.equip_AdI().Value);
}

// Tables

Color GameConfig::PowerBar_GetColor(HitResult hitResult) const {
    for (const HitResultToColor& row : _colors) {
        if (row.HitResult == hitResult) return row.Color;
    }
    // A result without a row is logged and shown in white, not thrown.
    Log::Error("Color not found");
    return Math::kWhite;
}

int GameConfig::Find_Shop_Helmet_Price(int n) const {
    return LookUp(_shop_Helmet_Price, &IntToInt_SObj::FindValue, n, kDefaultHelmetPrice);
}

std::vector<int> GameConfig::GetFortuneWheelCoins(int levelI) const {
    const std::vector<int>* coins = LookUp(_fortuneWheelCoins, &LevelToFortuneWheelCoins_SObj::GetCoinList, levelI);
    // The caller gets its own copy, and an empty list stands for no coins found.
    return coins ? *coins : std::vector<int>();
}

int GameConfig::GetChestCoins(int levelI, bool isPerfect) const {
    return LookUp(_chest_Coins, &ChestCoins_SObj::GetCoins, levelI, isPerfect);
}

int GameConfig::GetVisualCoinCount(int coinCount) const {
    return LookUp(_coinParticles, &CoinParticlesConfig_SObj::GetVisualCoinCount, coinCount);
}
