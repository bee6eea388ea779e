// The tuning values as a service, and the formulas that turn them into prices, powers and rewards. The formulas work
// in single precision, round halves to even, and saturate instead of overflowing.
#pragma once

#include "ecs/services/ConfigService.h"
#include "game/config/GameTuning.h"
#include "game/config/ListAssets.h"

// Answers the config interface from tuning fields that it inherits; the god mode flag is the one
// field declared here. The two developer setters are the only methods that are not const, so
// asking for a price, a power or a reward leaves the config as it was. Most getters return their
// field unchanged, with no clamping or conversion, so a value that is out of range in the tuning
// data reaches the caller as it is.
class GameConfig : public Object, public IGameConfigService, public GameTuning {
public:
    int GetGiftCoinsWait(int giftNum) const override;
    int GetGiftCoinsReward(int giftNum) const override;
    int Boss_RepeatEvery() const override;
    float CalcFog() const override;
    // The loot system passes the current level's index, to which the score adds 1 for the level's
    // number, so index 0 is level 1. The second argument is the map's count of regular enemies,
    // read once for a whole batch of deaths. LootOf chooses between this formula and the next two
    // by enemy type, and a result of 0 or less spawns no coins.
    int Calc_Coins_Loot_Enemy(int levelI, int enemyRegularCount) const override;
    int Calc_Coins_Loot_Boss(int levelI, int enemyRegularCount) const override;
    int Calc_Coins_Loot_MegaBoss(int levelI, int enemyRegularCount) const override;
    int Calc_Coins_SkipCurLevel() const override;
    int Calc_Power(const GameEntity& ent, int levelI) const override;
    // The level is given by the caller here. The private overload of the same name takes the
    // Contexts and a level offset instead.
    int Calc_Equip_Price(int levelI, Equip_Group equipGroup) const override;
    int Calc_Equip_Power(int levelI) const override;
    Color PowerBar_GetColor(HitResult hitResult) const override;
    int Find_Shop_Helmet_Price(int n) const override;
    // Returns a list of the caller's own, which can be changed without touching the config.
    std::vector<int> GetFortuneWheelCoins(int levelI) const override;
    // The chest system asks for this at each hit, not once per chest: three hits spawn three such
    // amounts, and each hit brings its own perfect flag. Unlike the loot of the dead, the result
    // is spawned without a check for 0.
    int GetChestCoins(int levelI, bool isPerfect) const override;
    int GetVisualCoinCount(int coinCount) const override;
    int Calc_Ad_Coins(Contexts& contexts) const override;

    // The two values that the developer menu changes, until the game ends.
    int Minotaur_OpenAtLevelI() const override;
    // Getter and setter share one name, and the argument tells them apart. This one writes an
    // inherited field, whereas god mode is kept in this class.
    void Minotaur_OpenAtLevelI(int value) override { _minotaur_OpenAtLevelI_Debug = value; }
    bool DevMenu_IsGodMode() const override { return _isGodMode; }
    // The flag is only stored here; it takes effect where DevMenu_IsGodMode() is asked.
    void DevMenu_IsGodMode(bool value) override { _isGodMode = value; }

    // Read-outs for whoever tunes the game, at the levels that the Debug fields name.
    int Debug_Coins_Loot_Enemy() const;
    int Debug_Coins_Loot_Boss() const;
    int Debug_Coins_Loot_MegaBoss() const;
    // Shows the price that follows from the level alone, so no equipment group enters into it,
    // unlike in Calc_Equip_Price.
    int _equipPrice_Debug() const { return Calc_Equip_PriceInternal(_equipPrice_DebugLevelI); }
    // Uses the debug level of the price on purpose of comparison: with that field at 10, both
    // read-outs are for level index 10.
    int _equipPower_Debug() const { return Calc_Equip_Power(_equipPrice_DebugLevelI); }

    // The plain values.
    bool IsDebugLogAudio() const override { return _isDebugLogAudio; }
    float Revive_ShowSec() const override { return _revive_ShowSec; }
    float Revive_DelayShowCancel() const override { return _revive_DelayShowCancel; }
    int AddPricePerChar() const override { return _addPricePerChar; }
    int FirstCharPrice() const override { return _firstCharPrice; }
    float Player_Power() const override { return _player_Power; }
    float Player_PerfectZone() const override { return _player_PerfectZone; }
    float Player_Speed() const override { return _player_Speed; }
    float Player_SpeedPerfect() const override { return _player_SpeedPerfect; }
    int Player_PerfectHitCount() const override { return _player_PerfectHitCount; }
    float Enemy_HitPerfect_ReturnSec_Dead() const override { return _enemy_HitPerfect_ReturnSec_Dead; }
    float Enemy_CamPerfectLong_SecMult() const override { return _enemy_CamPerfectLong_SecMult; }
    Ease Enemy_CamPerfectLong_Ease() const override { return _enemy_CamPerfectLong_Ease; }
    float Enemy_Dist() const override { return _enemy_Dist; }
    float Enemy_DistPerfect() const override { return _enemy_DistPerfect; }
    float Enemy_DistReachMin() const override { return _enemy_DistReachMin; }
    float Enemy_PreAttackDistDiff() const override { return _enemy_PreAttackDistDiff; }
    // The getter says RealSec and the field only Sec, but it is the same number with no conversion
    // between them.
    float Enemy_PreAttackTimescaleRealSec() const override { return _enemy_PreAttackTimescaleSec; }
    float Enemy_Hit_ReturnPoint() const override { return _enemy_Hit_ReturnPoint; }
    float Enemy_Hit_Speed() const override { return _enemy_Hit_Speed; }
    Ease Enemy_Hit_Ease() const override { return _enemy_Hit_Ease; }
    float Enemy_Hit_ReturnSec() const override { return _enemy_Hit_ReturnSec; }
    float Enemy_Hit_ReturnSec_Dead() const override { return _enemy_Hit_ReturnSec_Dead; }
    Ease Enemy_Hit_ReturnEase() const override { return _enemy_Hit_ReturnEase; }
    float Enemy_Hit_ReturnTimescaleRealSec() const override { return _enemy_Hit_ReturnTimescaleRealSec; }
    float Enemy_Hit_MissSpeed() const override { return _enemy_Hit_MissSpeed; }
    Ease Enemy_Hit_MissEase() const override { return _enemy_Hit_MissEase; }
    float Enemy_Hit_PerfectSpeed() const override { return _enemy_Hit_PerfectSpeed; }
    float Enemy_SizeGrowStep() const override { return _enemy_SizeGrowStep; }
    float Enemy_SizeStart() const override { return _enemy_SizeStart; }
    float Enemy_SizeMax() const override { return _enemy_SizeMax; }
    // Nothing here puts a Min and Max pair in order. For this pair, as for PowerBar_Speed and
    // FortuneWheel_Spin, the tuning data itself has to keep the minimum at or below the maximum.
    float Cam_Game_DistMin() const override { return _cam_Game_DistMin; }
    float Cam_Game_DistMax() const override { return _cam_Game_DistMax; }
    float TimeScale_Reach() const override { return _timeScale_Reach; }
    float TimeScale_Reach_Speed() const override { return _timeScale_Reach_Speed; }
    float Finish_AnimSec() const override { return _finish_AnimSec; }
    float Finish_AnimDelaySec() const override { return _finish_AnimDelaySec; }
    float Coins_DelayMoveToPlayer() const override { return _coins_DelayMoveToPlayer; }
    float Coins_Speed() const override { return _coins_Speed; }
    float Coins_StartSize() const override { return _coins_StartSize; }
    // The normal and the perfect damage are separate fields, so changing one leaves the other as
    // it was.
    float Player_DamageGive() const override { return _player_DamageGive; }
    float Player_DamageGivePerfect() const override { return _player_DamageGivePerfect; }
    float Enemy_Planet_Hp() const override { return _enemy_Planet_Hp; }
    float Enemy_Boss_Hp() const override { return _enemy_Boss_Hp; }
    float Boss_DamageTake_PowerMult() const override { return _boss_DamageTake_PowerMult; }
    float Fog_Intro() const override { return _fog_Intro; }
    float Fog_TweenSec() const override { return _fog_TweenSec; }
    // Returns a copy of the text, so the caller may keep it longer than the config lives.
    std::string EquipBuy_AdFailed() const override { return _equipBuy_AdFailed; }
    int Equip_Price_FreeEachN() const override { return _equip_Price_FreeEachN; }
    int MegaBoss_EachNLevels() const override { return _megaBoss_EachNLevels; }
    int PowerBar_Speed_LevelBegin() const override { return _powerBar_Speed_LevelBegin; }
    float PowerBar_Speed_Min() const override { return _powerBar_Speed_Min; }
    float PowerBar_Speed_Max() const override { return _powerBar_Speed_Max; }
    float PowerBar_Speed_Chance() const override { return _powerBar_Speed_Chance; }
    float Beginner_PowerBar_Speed() const override { return _Beginner_PowerBar_Speed; }
    int Beginner_PowerBar_Speed_UntilLevelI() const override { return _Beginner_PowerBar_Speed_UntilLevelI; }
    float FortuneWheel_Spin_Min() const override { return _fortuneWheel_Spin_Min; }
    float FortuneWheel_Spin_Max() const override { return _fortuneWheel_Spin_Max; }
    Ease FortuneWheel_Spin_Ease() const override { return _fortuneWheel_Spin_Ease; }
    float FortuneWheel_Spin_Sec() const override { return _fortuneWheel_Spin_Sec; }
    float FortuneWheel_Interval_Sec() const override { return _fortuneWheel_Interval_Sec; }
    Ease FortuneWheel_Return_Ease() const override { return _fortuneWheel_Return_Ease; }
    float FortuneWheel_Return_Sec() const override { return _fortuneWheel_Return_Sec; }
    int Chest_HitTimes() const override { return _chest_HitTimes; }
    bool DevMenu_Available() const override { return _devMenu_Available; }
    Color DevMenu_ChromaKey_Color() const override { return _devMenu_ChromaKey_Color; }
    // Level, attempt and enemy are three separate thresholds. They are handed out one by one, and
    // combining them is left to the caller.
    int Ad_SkipLevel_ShowAtLevelI() const override { return _ad_SkipLevel_ShowAtLevelI; }
    int Ad_SkipLevel_ShowAtLevelAttempt() const override { return _ad_SkipLevel_ShowAtLevelAttempt; }
    int Ad_SkipLevel_ShowAtEnemyI() const override { return _ad_SkipLevel_ShowAtEnemyI; }
    int Ad_Inter_BeginAtLevelI() const override { return _Ad_Inter_BeginAtLevelI; }
    // Returns a reference into this object, not a copy: it is valid only as long as the config
    // lives, and code that needs the list for longer has to copy it.
    const std::vector<int>& Victory_Reward_Mults() const override { return _Victory_Reward_Mults; }
    int Beginner_Enemy_RemoveFirst_UntilLevelI() const override { return _Beginner_Enemy_RemoveFirst_UntilLevelI; }
    int Beginner_Enemy_RemoveFirst() const override { return _Beginner_Enemy_RemoveFirst; }
    // From here to Coins_Loot_MegaBoss_Mult the getters carry no override, so they are meant for
    // code that holds a GameConfig itself. The fog's tween is split by this: its duration can be
    // had through the interface, its ease only from the class.
    Ease Fog_TweenEase() const { return _fog_TweenEase; }
    float Player_HitImpulseMultUp() const { return _player_HitImpulseMultUp; }
    float Player_HitImpulseMultForward() const { return _player_HitImpulseMultForward; }
    float Coins_Loot_Base() const { return _coins_Loot_Base; }
    float Coins_Loot_Enemy_Mult() const { return _coins_Loot_Enemy_Mult; }
    float Coins_Loot_Boss_Mult() const { return _coins_Loot_Boss_Mult; }
    float Coins_Loot_MegaBoss_Mult() const { return _coins_Loot_MegaBoss_Mult; }

private:
    // Takes no level, unlike the three variants below, so a level given to Calc_Power cannot reach
    // the player's power through this call.
    int Calc_Power_Player() const;
    int Calc_Power_Enemy(int levelI) const;
    int Calc_Power_Boss(int levelI) const;
    int Calc_Power_MegaBoss(int levelI) const;
    // Knows neither the Contexts nor an equipment group, which is why the price read-out can call
    // it with just a level.
    int Calc_Equip_PriceInternal(int levelI) const;
    // The first argument selects the overload: an int level picks the public one, the Contexts
    // this one. Being private, it cannot be called from outside the class.
    int Calc_Equip_Price(Contexts& contexts, Equip_Group equipGroup, int equipLevelIOffset) const;

    // Off in each new config object, and not among the inherited tuning fields. Since the other
    // methods are const, only the setter above can switch it.
    bool _isGodMode = false;
};

using GameConfig_SObj = Base_T_SObj<GameConfig>;
