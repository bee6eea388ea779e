// The tuning values as a service, and the formulas that turn them into prices, powers and rewards. The values and their
// getters come from GameConfig.tuning. The formulas work in single precision, round halves to even, and saturate
// instead of overflowing.
#pragma once

#include "base/config/ListAssets.h"
#include "base/generated/GameTuning.h"

class GameConfig : public Object, public GameTuning {
public:
    int GetGiftCoinsWait(int giftNum) const override;
    int GetGiftCoinsReward(int giftNum) const override;
    int Boss_RepeatEvery(Contexts& contexts) const override;
    float CalcFog(float enemySize) const override;
    int Calc_Coins_Loot_Enemy(int levelI, int enemyRegularCount) const override;
    int Calc_Coins_Loot_Boss(int levelI, int enemyRegularCount) const override;
    int Calc_Coins_Loot_MegaBoss(int levelI, int enemyRegularCount) const override;
    int Calc_Coins_SkipCurLevel(Contexts& contexts) const override;
    int Calc_Power(Contexts& contexts, const GameEntity& ent, int levelI) const override;
    int Calc_Equip_Price(int levelI, int adLevelI) const override;
    int Calc_Equip_Power(int levelI) const override;
    Color PowerBar_GetColor(HitResult hitResult) const override;
    int Find_Shop_Helmet_Price(int n) const override;
    std::vector<int> GetFortuneWheelCoins(int levelI) const override;
    int GetChestCoins(int levelI, bool isPerfect) const override;
    int GetVisualCoinCount(int coinCount) const override;
    int Calc_Ad_Coins(Contexts& contexts) const override;

    // The two values that the developer menu changes, until the game ends.
    int Minotaur_OpenAtLevelI() const override;
    void Minotaur_OpenAtLevelI(int value) override { _minotaur_OpenAtLevelI_Debug = value; }
    bool DevMenu_IsGodMode() const override { return _isGodMode; }
    void DevMenu_IsGodMode(bool value) override { _isGodMode = value; }

    // Read-outs for whoever tunes the game, at the levels that the Debug fields name.
    int Debug_Coins_Loot_Enemy() const;
    int Debug_Coins_Loot_Boss() const;
    int Debug_Coins_Loot_MegaBoss() const;
    int _equipPrice_Debug() const { return Calc_Equip_PriceInternal(_equipPrice_DebugLevelI); }
    int _equipPower_Debug() const { return Calc_Equip_Power(_equipPrice_DebugLevelI); }

private:
    int Calc_Power_Player(Contexts& contexts) const;
    int Calc_Power_Enemy(int levelI) const;
    int Calc_Power_Boss(int levelI) const;
    int Calc_Power_MegaBoss(int levelI) const;
    int Calc_Equip_PriceInternal(int levelI) const;
    int Calc_Equip_Price(Contexts& contexts, Equip_Group equipGroup, int equipLevelIOffset) const;

    bool _isGodMode = false;
};

struct GameConfig_SObj : Base_T_SObj<GameConfig> {};
