// Every number that shapes the game, as the configuration asset sets it. Distances are scene units, speeds are units a
// second, and times are seconds of game time unless the name says RealSec. An unset table acts as an empty one.
#pragma once

#include <string>
#include <vector>

#include "game/config/ThresholdTables.h"
#include "platform/tween/Ease.h"

// The colour of a zone of the power bar.
struct HitResultToColor {
    ::HitResult HitResult = ::HitResult::Undefined;
    ::Color Color;
    FIELDS(HitResult, Color)
};

struct GameTuning {
    // Fog density
    float _fog_Intro = 0.006f;  // On the menu, before play starts.
    float _fog_Begin = 0.006f;  // At the smallest enemy size.
    float _fog_End = 0.0002f;   // At the largest.
    float _fog_TweenSec = 0.5f;
    Ease _fog_TweenEase = Ease::InOutSine;

    // Character prices
    int _firstCharPrice = 200;
    int _addPricePerChar = 50;

    // The hero
    float _player_Power = 50;          // Until the equipment has been counted.
    float _player_PerfectZone = 0.2f;  // The perfect zone's share of the power bar.
    float _player_HitImpulseMultUp = 200;
    float _player_HitImpulseMultForward = 200;
    float _player_Speed = 10;  // Of his fall.
    float _player_SpeedPerfect = 20;
    int _player_PerfectHitCount = 3;  // Enemies that one perfect dash goes through.

    // Slow motion
    float _timeScale_Reach = 0.01f;    // While the power bar swings.
    float _timeScale_Reach_Speed = 5;  // Of the return to normal after a miss, per real second.

    // Distances to enemies
    float _enemy_Dist = 250;              // To the next one.
    float _enemy_DistPerfect = 500;       // To the next one, after a long perfect dash.
    float _enemy_DistReachMin = 70;       // Closer than this, times the enemy's size, no tap is a miss.
    float _enemy_PreAttackDistDiff = 20;  // How far ahead of the slow motion the hero winds up.
    float _enemy_PreAttackTimescaleSec = 1;

    // The first levels lose enemies from the start of their chain
    int _Beginner_Enemy_RemoveFirst_UntilLevelI = 1;
    int _Beginner_Enemy_RemoveFirst = 1;

    // The motion of a blow
    float _enemy_Hit_ReturnPoint = 0.7f;  // Where the hero bounces to: 0 is the land point, 1 the timescale point.
    float _enemy_Hit_Speed = 5;
    Ease _enemy_Hit_Ease = Ease::Linear;
    float _enemy_Hit_ReturnSec = 0.2f;
    float _enemy_Hit_ReturnSec_Dead = 1;
    float _enemy_HitPerfect_ReturnSec_Dead = 2;
    float _enemy_CamPerfectLong_SecMult = 1.1f;
    Ease _enemy_CamPerfectLong_Ease = Ease::Linear;
    float _enemy_Hit_ReturnTimescaleRealSec = 1.2f;
    Ease _enemy_Hit_ReturnEase = Ease::Linear;
    float _enemy_Hit_MissSpeed = 5;
    Ease _enemy_Hit_MissEase = Ease::InSine;
    float _enemy_Hit_PerfectSpeed = 5;

    // Damage and hit points
    float _player_DamageGive = 1;
    float _player_DamageGivePerfect = 3;
    float _enemy_Planet_Hp = 0.5f;
    float _enemy_Boss_Hp = 4;
    float _boss_DamageTake_PowerMult = 1.1f;  // A boss's power changes by this factor with each blow.

    // Enemy size, and the camera's distance at the smallest and the largest
    float _enemy_SizeGrowStep = 0.009f;  // For each enemy placed.
    float _enemy_SizeStart = 0.35f;
    float _enemy_SizeMax = 2.35f;
    float _cam_Game_DistMin = -50;
    float _cam_Game_DistMax = -100;

    // Finish and revive
    float _finish_AnimSec = 1;
    float _finish_AnimDelaySec = 0.5f;
    float _revive_ShowSec = 5;
    float _revive_DelayShowCancel = 2.5f;
    int _megaBoss_EachNLevels = 2;

    // Gift coins
    std::vector<int> _giftCoinsFirstWaits{0, 4};
    int _giftCoinsDefaultWait = 15;
    int _giftCoinsFirstAmount = 100;
    int _giftCoinsDiffAmount = -10;
    int _giftCoinsLimitAmount = 40;

    // Loot
    float _coins_Loot_Base = 5;            // Shared among the regular enemies of a level.
    float _coins_Loot_Enemy_Mult = 1.08f;  // Growth for each level.
    float _coins_Loot_Boss_Mult = 2;       // In regular enemies.
    float _coins_Loot_MegaBoss_Mult = 3;
    int _coins_Loot_DebugLevelI = 0;
    int _coins_Loot_DebugEnemyRegularCount = 5;

    // The hero's third look
    int _minotaur_OpenAtLevelI = 0;
    int _minotaur_OpenAtLevelI_Debug = -1;  // Wins unless negative.

    // Power
    float _power_Player_Base = 5;
    float _power_Enemy_Base = 10;
    float _power_Enemy_Mult = 1.08f;  // Growth for each level.
    float _power_Enemy_Mult2 = 1;     // From the second level on.
    float _power_Boss_Mult = 1.5f;
    float _power_MegaBoss_Mult = 2;
    int _Beginner_MegaBoss_PowerMult_UntilKillCount = 3;
    float _Beginner_MegaBoss_PowerMult = 0.5f;

    // Equipment
    float _equip_Power_Base = 5;
    float _equip_Power_Mult = 1.2f;
    float _equip_Price_Base = 5;
    Ref<EquipLevel_To_EquipPowerDiff_SObj> _powerDiffs;
    float _equip_Price_Mult = 1.08f;
    int _equip_Price_FreeEachN = 3;  // How often an upgrade is offered for an advertisement.
    std::string _equipBuy_AdFailed = "Ad Failed";
    int _equipPrice_DebugLevelI = 0;

    // The power bar
    int _powerBar_Speed_LevelBegin = 5;  // The first level number with random speeds.
    float _powerBar_Speed_Chance = 0.3f;
    float _powerBar_Speed_Min = 1;
    float _powerBar_Speed_Max = 3;
    float _Beginner_PowerBar_Speed = 0.75f;
    int _Beginner_PowerBar_Speed_UntilLevelI = 2;
    std::vector<HitResultToColor> _colors;

    // Shop, chest and coin flight
    Ref<IntToInt_SObj> _shop_Helmet_Price;  // By the number of helmets owned.
    int _chest_HitTimes = 3;
    Ref<ChestCoins_SObj> _chest_Coins;
    float _coins_DelayMoveToPlayer = 1;
    float _coins_Speed = 50;
    float _coins_StartSize = 10;
    Ref<CoinParticlesConfig_SObj> _coinParticles;

    // The developer menu
    bool _devMenu_Available = false;
    Color _devMenu_ChromaKey_Color{0, 1, 0, 1};
    bool _isDebugLogAudio = false;

    // Advertisements. The skip button needs all three of its conditions
    int _ad_SkipLevel_ShowAtLevelI = 9;
    int _ad_SkipLevel_ShowAtLevelAttempt = 2;
    int _ad_SkipLevel_ShowAtEnemyI = 2;
    int _Ad_Inter_BeginAtLevelI = 3;
    float _ad_Coins_Mult = 0.6f;  // Of the price of the cheapest upgrade.
    int _ad_Coins_Add = 0;
    int _ad_Coins_Min = 20;
    int _ad_Coins_Max = 999999;
    std::vector<int> _Victory_Reward_Mults{2, 3};

    // The fortune wheel
    float _fortuneWheel_Spin_Min = 3;  // In turns.
    float _fortuneWheel_Spin_Max = 4;
    Ease _fortuneWheel_Spin_Ease = Ease::Unset;
    float _fortuneWheel_Spin_Sec = 3;
    float _fortuneWheel_Interval_Sec = 0.2f;
    Ease _fortuneWheel_Return_Ease = Ease::Unset;
    float _fortuneWheel_Return_Sec = 1;
    Ref<LevelToFortuneWheelCoins_SObj> _fortuneWheelCoins;

    FIELDS(_fog_Intro, _fog_Begin, _fog_End, _fog_TweenSec, _fog_TweenEase, _firstCharPrice, _addPricePerChar,
           _player_Power, _player_PerfectZone, _player_HitImpulseMultUp, _player_HitImpulseMultForward, _player_Speed,
           _player_SpeedPerfect, _player_PerfectHitCount, _timeScale_Reach, _timeScale_Reach_Speed, _enemy_Dist,
           _enemy_DistPerfect, _enemy_DistReachMin, _enemy_PreAttackDistDiff, _enemy_PreAttackTimescaleSec,
           _Beginner_Enemy_RemoveFirst_UntilLevelI, _Beginner_Enemy_RemoveFirst, _enemy_Hit_ReturnPoint,
           _enemy_Hit_Speed, _enemy_Hit_Ease, _enemy_Hit_ReturnSec, _enemy_Hit_ReturnSec_Dead,
           _enemy_HitPerfect_ReturnSec_Dead, _enemy_CamPerfectLong_SecMult, _enemy_CamPerfectLong_Ease,
           _enemy_Hit_ReturnTimescaleRealSec, _enemy_Hit_ReturnEase, _enemy_Hit_MissSpeed, _enemy_Hit_MissEase,
           _enemy_Hit_PerfectSpeed, _player_DamageGive, _player_DamageGivePerfect, _enemy_Planet_Hp, _enemy_Boss_Hp,
           _boss_DamageTake_PowerMult, _enemy_SizeGrowStep, _enemy_SizeStart, _enemy_SizeMax, _cam_Game_DistMin,
           _cam_Game_DistMax, _finish_AnimSec, _finish_AnimDelaySec, _revive_ShowSec, _revive_DelayShowCancel,
           _megaBoss_EachNLevels, _giftCoinsFirstWaits, _giftCoinsDefaultWait, _giftCoinsFirstAmount,
           _giftCoinsDiffAmount, _giftCoinsLimitAmount, _coins_Loot_Base, _coins_Loot_Enemy_Mult, _coins_Loot_Boss_Mult,
           _coins_Loot_MegaBoss_Mult, _coins_Loot_DebugLevelI, _coins_Loot_DebugEnemyRegularCount,
           _minotaur_OpenAtLevelI, _minotaur_OpenAtLevelI_Debug, _power_Player_Base, _power_Enemy_Base,
           _power_Enemy_Mult, _power_Enemy_Mult2, _power_Boss_Mult, _power_MegaBoss_Mult,
           _Beginner_MegaBoss_PowerMult_UntilKillCount, _Beginner_MegaBoss_PowerMult, _equip_Power_Base,
           _equip_Power_Mult, _equip_Price_Base, _powerDiffs, _equip_Price_Mult, _equip_Price_FreeEachN,
           _equipBuy_AdFailed, _equipPrice_DebugLevelI, _powerBar_Speed_LevelBegin, _powerBar_Speed_Chance,
           _powerBar_Speed_Min, _powerBar_Speed_Max, _Beginner_PowerBar_Speed, _Beginner_PowerBar_Speed_UntilLevelI,
           _colors, _shop_Helmet_Price, _chest_HitTimes, _chest_Coins, _coins_DelayMoveToPlayer, _coins_Speed,
           _coins_StartSize, _coinParticles, _devMenu_Available, _devMenu_ChromaKey_Color, _isDebugLogAudio,
           _ad_SkipLevel_ShowAtLevelI, _ad_SkipLevel_ShowAtLevelAttempt, _ad_SkipLevel_ShowAtEnemyI,
           _Ad_Inter_BeginAtLevelI, _ad_Coins_Mult, _ad_Coins_Add, _ad_Coins_Min, _ad_Coins_Max, _Victory_Reward_Mults,
           _fortuneWheel_Spin_Min, _fortuneWheel_Spin_Max, _fortuneWheel_Spin_Ease, _fortuneWheel_Spin_Sec,
           _fortuneWheel_Interval_Sec, _fortuneWheel_Return_Ease, _fortuneWheel_Return_Sec, _fortuneWheelCoins)
};
