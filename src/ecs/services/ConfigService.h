// The game's tuning values and the formulas over them. Distances are scene units and times are seconds of game time,
// unless the name says RealSec.
#pragma once

#include <string>
#include <vector>

#include "ecs/generated/Entities.h"

// A scoped enum that is declared without a base type has int beneath it, so it can be returned by
// value here without the header that lists its values. The full definition must not name a
// different underlying type, or the two declarations conflict.
enum class Ease;

// All reads are const. The two setters, Minotaur_OpenAtLevelI(int) and DevMenu_IsGodMode(bool),
// are not, so a caller that holds a const reference can read the tuning but not change it.
// Everything is pure virtual: a new member has to be added to every implementation before that can
// be created.
struct IGameConfigService {
    // Virtual, so that an implementation can be destroyed through a pointer to this interface.
    virtual ~IGameConfigService() = default;

    virtual bool IsDebugLogAudio() const = 0;
    virtual float Revive_ShowSec() const = 0;
    virtual float Revive_DelayShowCancel() const = 0;
    virtual int AddPricePerChar() const = 0;
    virtual int FirstCharPrice() const = 0;

    // The hero
    virtual float Player_Power() const = 0;
    virtual float Player_PerfectZone() const = 0;
    virtual float Player_Speed() const = 0;
    virtual float Player_SpeedPerfect() const = 0;
    virtual int Player_PerfectHitCount() const = 0;

    // Enemies and the blows against them
    virtual float Enemy_HitPerfect_ReturnSec_Dead() const = 0;
    virtual float Enemy_CamPerfectLong_SecMult() const = 0;
    virtual Ease Enemy_CamPerfectLong_Ease() const = 0;
    virtual float Enemy_Dist() const = 0;
    virtual float Enemy_DistPerfect() const = 0;
    virtual float Enemy_DistReachMin() const = 0;
    virtual float Enemy_PreAttackDistDiff() const = 0;
    // Real time, so slow motion does not stretch it: 0.5 stays half a second at a time scale of
    // 0.1, whereas 0.5 seconds of game time would then last 5 real seconds.
    virtual float Enemy_PreAttackTimescaleRealSec() const = 0;
    virtual float Enemy_Hit_ReturnPoint() const = 0;
    virtual float Enemy_Hit_Speed() const = 0;
    virtual Ease Enemy_Hit_Ease() const = 0;
    virtual float Enemy_Hit_ReturnSec() const = 0;
    virtual float Enemy_Hit_ReturnSec_Dead() const = 0;
    virtual Ease Enemy_Hit_ReturnEase() const = 0;
    // Real time as well, unlike Enemy_Hit_ReturnSec above, so the two cannot be added or compared
    // while the time scale is not 1.
    virtual float Enemy_Hit_ReturnTimescaleRealSec() const = 0;
    virtual float Enemy_Hit_MissSpeed() const = 0;
    virtual Ease Enemy_Hit_MissEase() const = 0;
    virtual float Enemy_Hit_PerfectSpeed() const = 0;
    virtual float Enemy_SizeGrowStep() const = 0;
    virtual float Enemy_SizeStart() const = 0;
    virtual float Enemy_SizeMax() const = 0;

    // Camera, slow motion, finish and coin flight
    virtual float Cam_Game_DistMin() const = 0;
    virtual float Cam_Game_DistMax() const = 0;
    virtual float TimeScale_Reach() const = 0;
    virtual float TimeScale_Reach_Speed() const = 0;
    virtual float Finish_AnimSec() const = 0;
    virtual float Finish_AnimDelaySec() const = 0;
    virtual float Coins_DelayMoveToPlayer() const = 0;
    virtual float Coins_Speed() const = 0;
    virtual float Coins_StartSize() const = 0;

    // Damage and hit points
    virtual float Player_DamageGive() const = 0;
    virtual float Player_DamageGivePerfect() const = 0;
    virtual float Enemy_Planet_Hp() const = 0;
    virtual float Enemy_Boss_Hp() const = 0;
    virtual float Boss_DamageTake_PowerMult() const = 0;

    // Gifts, levels, fog and loot
    virtual int GetGiftCoinsWait(int giftNum) const = 0;
    virtual int GetGiftCoinsReward(int giftNum) const = 0;
    virtual int Boss_RepeatEvery() const = 0;
    virtual float Fog_Intro() const = 0;
    virtual float Fog_TweenSec() const = 0;
    // Takes no arguments, so anything that the result depends on has to come from the
    // implementation itself.
    virtual float CalcFog() const = 0;
    // This and the next two share one signature, with two ints side by side. Swapping the level
    // and the enemy count still compiles, so mind the order.
    virtual int Calc_Coins_Loot_Enemy(int levelI, int enemyRegularCount) const = 0;
    virtual int Calc_Coins_Loot_Boss(int levelI, int enemyRegularCount) const = 0;
    virtual int Calc_Coins_Loot_MegaBoss(int levelI, int enemyRegularCount) const = 0;
    virtual int Calc_Coins_SkipCurLevel() const = 0;
    virtual int Minotaur_OpenAtLevelI() const = 0;
    virtual void Minotaur_OpenAtLevelI(int value) = 0;

    // Power and equipment
    virtual int Calc_Power(const GameEntity& ent, int levelI) const = 0;
    virtual int Calc_Equip_Price(int levelI, Equip_Group equipGroup) const = 0;
    virtual int Calc_Equip_Power(int levelI) const = 0;
    // Returned by value, so the caller's text stays valid whatever happens to the service.
    virtual std::string EquipBuy_AdFailed() const = 0;
    virtual int Equip_Price_FreeEachN() const = 0;
    virtual int MegaBoss_EachNLevels() const = 0;

    // The power bar
    virtual int PowerBar_Speed_LevelBegin() const = 0;
    virtual float PowerBar_Speed_Min() const = 0;
    virtual float PowerBar_Speed_Max() const = 0;
    virtual float PowerBar_Speed_Chance() const = 0;
    // The result has no form for "no colour", so an implementation needs an answer for whichever
    // HitResult it can be given.
    virtual Color PowerBar_GetColor(HitResult hitResult) const = 0;
    virtual float Beginner_PowerBar_Speed() const = 0;
    virtual int Beginner_PowerBar_Speed_UntilLevelI() const = 0;

    // Shop, fortune wheel and chest
    virtual int Find_Shop_Helmet_Price(int n) const = 0;
    virtual float FortuneWheel_Spin_Min() const = 0;
    virtual float FortuneWheel_Spin_Max() const = 0;
    virtual Ease FortuneWheel_Spin_Ease() const = 0;
    virtual float FortuneWheel_Spin_Sec() const = 0;
    virtual float FortuneWheel_Interval_Sec() const = 0;
    virtual Ease FortuneWheel_Return_Ease() const = 0;
    virtual float FortuneWheel_Return_Sec() const = 0;
    // Each call hands over a list of its own. Store it before looping with iterators, since
    // begin() and end() taken from two calls would belong to two different vectors.
    virtual std::vector<int> GetFortuneWheelCoins(int levelI) const = 0;
    virtual int Chest_HitTimes() const = 0;
    virtual int GetChestCoins(int levelI, bool isPerfect) const = 0;
    virtual int GetVisualCoinCount(int coinCount) const = 0;

    // The developer menu
    virtual bool DevMenu_Available() const = 0;
    virtual Color DevMenu_ChromaKey_Color() const = 0;
    virtual bool DevMenu_IsGodMode() const = 0;
    // Differs from the getter by its argument alone: DevMenu_IsGodMode(true) writes and
    // DevMenu_IsGodMode() reads. Forgetting the argument still compiles and changes nothing.
    virtual void DevMenu_IsGodMode(bool value) = 0;

    // Advertisements and help for beginners
    virtual int Ad_SkipLevel_ShowAtLevelI() const = 0;
    virtual int Ad_SkipLevel_ShowAtLevelAttempt() const = 0;
    virtual int Ad_SkipLevel_ShowAtEnemyI() const = 0;
    virtual int Ad_Inter_BeginAtLevelI() const = 0;
    // The game is handed in, so the formula can work on the caller's game and need not look one
    // up.
    virtual int Calc_Ad_Coins(Contexts& contexts) const = 0;
    // A reference, unlike GetFortuneWheelCoins: the list stays with the service, so copy it if it
    // must outlive that.
    virtual const std::vector<int>& Victory_Reward_Mults() const = 0;
    virtual int Beginner_Enemy_RemoveFirst_UntilLevelI() const = 0;
    virtual int Beginner_Enemy_RemoveFirst() const = 0;
};
