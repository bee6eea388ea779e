// The game's tuning values and the formulas over them. The plain values are declared in src/base/config/
// GameConfig.tuning, which the build turns into IGameConfigValues; what is written here does more than read a field.
#pragma once

#include <string>
#include <vector>

#include "schema/generated/GameConfigValues.h"

struct IGameConfigService : IGameConfigValues {
    // Gifts, levels, fog and loot
    virtual int GetGiftCoinsWait(int giftNum) const = 0;
    virtual int GetGiftCoinsReward(int giftNum) const = 0;
    virtual int Boss_RepeatEvery(Contexts& contexts) const = 0;
    // The fog's density around an enemy of this size.
    virtual float CalcFog(float enemySize) const = 0;
    virtual int Calc_Coins_Loot_Enemy(int levelI, int enemyRegularCount) const = 0;
    virtual int Calc_Coins_Loot_Boss(int levelI, int enemyRegularCount) const = 0;
    virtual int Calc_Coins_Loot_MegaBoss(int levelI, int enemyRegularCount) const = 0;
    virtual int Calc_Coins_SkipCurLevel(Contexts& contexts) const = 0;
    virtual int Minotaur_OpenAtLevelI() const = 0;
    virtual void Minotaur_OpenAtLevelI(int value) = 0;

    // Power and equipment
    virtual int Calc_Power(Contexts& contexts, const GameEntity& ent, int levelI) const = 0;
    // 0 while an advertisement pays for the level: up to the equipment's advertisement level (`Equip_AdI`).
    virtual int Calc_Equip_Price(int levelI, int adLevelI) const = 0;
    virtual int Calc_Equip_Power(int levelI) const = 0;

    // Tables
    virtual Color PowerBar_GetColor(HitResult hitResult) const = 0;
    virtual int Find_Shop_Helmet_Price(int n) const = 0;
    virtual std::vector<int> GetFortuneWheelCoins(int levelI) const = 0;
    virtual int GetChestCoins(int levelI, bool isPerfect) const = 0;
    virtual int GetVisualCoinCount(int coinCount) const = 0;

    // The developer menu
    virtual bool DevMenu_IsGodMode() const = 0;
    virtual void DevMenu_IsGodMode(bool value) = 0;

    virtual int Calc_Ad_Coins(Contexts& contexts) const = 0;
};
