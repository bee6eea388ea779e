/*
 * Turns hit commands in Fall mode into tween sequences that move the hero, play his swing, strike
 * and bring him back. Each system zeroes the hero's move speed and then builds its sequence in one
 * go, while the steps inside read the game again as they run. A regular hit and the last dash of a
 * perfect series end in the same check, which either readies the bar for the living enemy or
 * places the next one and lets the hero fall. The earlier dashes of a perfect series have no such
 * check; a closing step decides how the series goes on.
 */
#include "fight/hits/FallHits.h"

#include <algorithm>

#include "base/views/TimelineDirectorExtensions.h"
#include "fight/Fighters.h"
#include "fight/hits/Dash.h"
#include "fight/hits/FallTimelines.h"

namespace {

// Rewinds one of the hero's timelines.
Ref<TimelineDirector> Rewound(const GameEntity& hero, std::string_view key) {
    const Ref<TimelineDirector> director = GetViewPart(hero, key)->Get<TimelineDirector>();
    TimelineDirectorExtensions::PlaceAtDeferred(director, 0);
    return director;
}

// Shows the whole timeline in that time. It begins at 0 whatever an earlier dash of the series left behind.
Tween Scrub(Ref<TimelineDirector> director, float seconds, Ease ease) {
    const auto place = [director](float time) { TimelineDirectorExtensions::PlaceAtDeferred(director, time); };
    const auto duration = static_cast<float>(director->duration());
    return Tweens::To(
               director, [] { return 0.f; }, place, duration, seconds)
        .SetEase(ease);
}

// The dash, with the hero's swing timed to end at the impact.
float AppendSwing(Sequence sequence, Contexts& contexts, const GameEntity& hero, const GameEntity& enemy, float speed) {
    const Ref<TimelineDirector> swing = Rewound(hero, GameObjProviderIds::Anim_HitRegular_Fall);
    CfCmd_Prepare_HitRegular_Fall::Prepare(contexts, swing);

    const Ease ease = contexts.Services.Config->Enemy_Hit_Ease();
    const float seconds = AppendDash(sequence, hero, enemy, speed, ease);
    // The swing runs beside the move just appended. With the same length and ease, it is 30%
    // through when the hero has covered 30% of the way.
    sequence.Join(Scrub(swing, seconds, ease));
    return seconds;
}

void ShiftTimeTo(Contexts& contexts, float timeScale) {
    contexts.Services.Time->ShiftTimeScaleInSec(timeScale,
                                                contexts.Services.Config->Enemy_Hit_ReturnTimescaleRealSec());
}

// Gives back the speed that the hit systems set to 0 for the length of their sequences.
void FallOn(Contexts& contexts, GameEntity& hero) {
    hero.ReplaceStat_MoveSpeed(contexts.Services.Config->Player_Speed());
}

// Ends a perfect series with one more dash: at the same enemy if it still lives, else at the next.
void FinishPerfectSeries(Contexts& contexts) {
    const bool hasKilled = !FindLivingCurEnemy(contexts);
    if (hasKilled) contexts.Services.CurMap->PlaceNextEnemy(contexts, /*isPerfectLong=*/true);

    const GameEntity* enemy = contexts.Services.Helper->GetCurEnemyEnt(contexts);
    // With no enemy left, or with a MegaBoss in front, no dash follows and no end check runs, so
    // the hero's speed has to be restored here.
    if (!enemy || IsEnemyType(*enemy, EnemyTypeIds::MegaBoss)) return FallOn(contexts, CurHero(contexts));

    // The new enemy's timescale point must not hold the dash up.
    if (hasKilled) contexts.gameState.ReplaceCheck_TimescalePoint(false);
    // This dash gets a sequence of its own because its target is known only now. The damage is
    // worked out afresh too, since the new enemy may ignore the perfect bonus.
    Utils::Append_HitPerfect_Fall(Tweens::NewSequence(), contexts, CurHero(contexts),
                                  PerfectDamageAgainst(contexts, *enemy), hasKilled,
                                  hasKilled ? SoundIds::Hit_Perfect_Long : SoundIds::Hit_Perfect_Series);
}

}  // namespace

Sequence Utils::Append_HitRegular_Fall(Sequence sequence, Contexts& contexts, GameEntity& hero, GameEntity& enemy,
                                       float damage, bool isSlowdownOnPreAttack, const std::string& hitSoundId) {
    const IGameConfigService& config = *contexts.Services.Config;
    const Blow blow(contexts, hero, enemy, damage);

    AppendStep(sequence, contexts, [&contexts] { SetPlayerState(contexts, PlayerState::Hit); });
    AppendSwing(sequence, contexts, hero, enemy, config.Enemy_Hit_Speed());
    AppendStep(sequence, contexts, [&contexts, blow, hitSoundId] {
        const bool kills = blow.LandRegular();
        contexts.Services.AudioUi->Play(hitSoundId, /*isForce=*/true);
        SetPlayerState(contexts, kills ? PlayerState::Fall : PlayerState::PreAttack);
    });
    // The length of the return is chosen while the sequence is built. In a series of 10 damage
    // against 30 hit points, all three dashes are measured against 30, so even the third, which
    // kills, gets the ordinary return time.
    AppendReturn(sequence, contexts, hero, ReturnPoint(contexts, hero, enemy),
                 blow.isLethal() ? config.Enemy_Hit_ReturnSec_Dead() : config.Enemy_Hit_ReturnSec());
    // Here the blow is asked again, after the damage has come off. With 10 damage, an enemy that
    // had 25 has 15 left and time slows down; one that had 15 has 5 left and it does not.
    AppendStep(sequence, contexts, [&contexts, blow, isSlowdownOnPreAttack] {
        if (isSlowdownOnPreAttack && !blow.isLethal())
            ShiftTimeTo(contexts, contexts.Services.Config->TimeScale_Reach());
    });
    return sequence;
}

// The target is the current enemy at the time of building, so a caller that wants the next enemy
// must place it first, as FinishPerfectSeries does.
Sequence Utils::Append_HitPerfect_Fall(Sequence sequence, Contexts& contexts, GameEntity& hero, float damage,
                                       bool isLong, const std::string& startSoundId) {
    const IGameConfigService& config = *contexts.Services.Config;
    const GameEntity& enemy = CurEnemy(contexts);
    const Blow blow(contexts, hero, enemy, damage);
    // Settled before the dash, this sets the pacing: the return time and which way the timescale
    // shifts. The player's state follows the answer that the blow gives at the impact.
    const bool isKill = blow.isLethal();

    AppendStep(sequence, contexts, [&contexts, startSoundId] {
        SetPlayerState(contexts, PlayerState::SuperHit);
        contexts.Services.AudioUi->Play(startSoundId, /*isForce=*/true);
        // Blow::Land takes this down again at the impact.
        CurHero(contexts).ReplaceState_Perfect(true);
    });
    const float seconds = AppendSwing(sequence, contexts, hero, enemy, config.Enemy_Hit_PerfectSpeed());
    AppendStep(sequence, contexts, [&contexts, blow, isKill] {
        // A false answer also means that the enemy still exists, since Land answers true for one
        // that is gone. The line below relies on this when it uses the pointer unchecked.
        const bool kills = blow.LandPerfect();
        // A long dash skips the approach, which would have done this.
        if (!kills) blow.enemy()->isEnemy_Focused(true);
        SetPlayerState(contexts, kills ? PlayerState::Fall : PlayerState::PreAttack);
        if (!isKill) return;
        // On a kill the timescale jumps to the reach value at the impact and shifts back to 1 from
        // there. If the enemy lives, the shift goes towards the reach value instead, and only
        // after the return.
        contexts.Services.Time->timeScale(contexts.Services.Config->TimeScale_Reach());
        ShiftTimeTo(contexts, 1);
    });
    AppendReturn(sequence, contexts, hero, ReturnPoint(contexts, hero, enemy),
                 isKill ? config.Enemy_HitPerfect_ReturnSec_Dead() : config.Enemy_Hit_ReturnSec());
    if (!isKill)
        AppendStep(sequence, contexts,
                   [&contexts] { ShiftTimeTo(contexts, contexts.Services.Config->TimeScale_Reach()); });
    Append_Check_EnemyDead_Fall(sequence, contexts, hero);

    if (isLong) {
        const Ref<TimelineDirector> camera = Rewound(hero, GameObjProviderIds::Anim_Cam_PerfectLong);
        CfCmd_Prepare_CamPerfectFall_Long::Prepare(contexts, camera);
        // Placed at 0, the camera starts with the sequence and not after the return, so the
        // sequence passed in must hold nothing before this dash. Its length is a multiple of the
        // dash alone: 0.5 seconds with a multiplier of 3 gives 1.5, which reaches into the return.
        sequence.Insert(
            0, Scrub(camera, config.Enemy_CamPerfectLong_SecMult() * seconds, config.Enemy_CamPerfectLong_Ease()));
    }
    return sequence;
}

Sequence Utils::Append_Check_EnemyDead_Fall(Sequence sequence, Contexts& contexts, GameEntity& hero) {
    // The step keeps the hero's id and not the reference, because he may be gone by the time it
    // runs.
    AppendStep(sequence, contexts, [&contexts, heroId = hero.id().Value] {
        // While the enemy lives, the bar and the miss check that the tap switched off come back,
        // and the hero's speed stays at 0.
        if (FindLivingCurEnemy(contexts)) {
            contexts.gameState.ReplaceInput_PowerBar_On(true);
            contexts.gameState.ReplaceCheck_MissPoint(true);
            return;
        }
        contexts.Services.CurMap->PlaceNextEnemy(contexts, /*isPerfectLong=*/false);
        if (GameEntity* striker = contexts.game.GetEntityWithId(heroId)) FallOn(contexts, *striker);
        contexts.gameState.ReplaceCheck_TimescalePoint(true);
    });
    return sequence;
}

void OnHit_Regular_Fall_System::Execute(Batch<CmdEntity>) {
    if (!IsFighting(_contexts, FightModeIds::Fall)) return;
    GameEntity& hero = CurHero(_contexts);
    hero.ReplaceStat_MoveSpeed(0);

    const Sequence sequence = Tweens::NewSequence();
    Utils::Append_HitRegular_Fall(sequence, _contexts, hero, CurEnemy(_contexts),
                                  _contexts.Services.Config->Player_DamageGive(),
                                  /*isSlowdownOnPreAttack=*/true, SoundIds::Hit_Regular);
    Utils::Append_Check_EnemyDead_Fall(sequence, _contexts, hero);
}

void OnHit_Perfect_Fall_System::Execute(Batch<CmdEntity>) {
    if (!IsFighting(_contexts, FightModeIds::Fall)) return;
    GameEntity& hero = CurHero(_contexts);
    GameEntity& enemy = CurEnemy(_contexts);
    _contexts.gameState.ReplaceCheck_MissPoint(false);
    _contexts.gameState.ReplaceCheck_TimescalePoint(false);
    hero.ReplaceStat_MoveSpeed(0);

    // The last of the hits is kept for the finish.
    const float damage = PerfectDamageAgainst(_contexts, enemy);
    // With 50 hit points, 20 damage and 3 hits, 3 dashes would be needed but only 2 are built
    // here; the finish strikes the third. With 20 hit points one dash kills, and the finish goes
    // to the next enemy. A hit count of 1 builds none and leaves everything to the finish.
    const int dashCount =
        std::min(Math::CeilToInt(enemy.hp().Value / damage), _contexts.Services.Config->Player_PerfectHitCount() - 1);
    const Sequence sequence = Tweens::NewSequence();
    for (int i = 0; i < dashCount; ++i) {
        Utils::Append_HitRegular_Fall(sequence, _contexts, hero, enemy, damage, /*isSlowdownOnPreAttack=*/false,
                                      SoundIds::Hit_Perfect_Series);
    }
    AppendStep(sequence, _contexts, [&contexts = _contexts] { FinishPerfectSeries(contexts); });
}

void OnHit_Miss_Fall_System::Execute(Batch<CmdEntity>) {
    if (!IsFighting(_contexts, FightModeIds::Fall)) return;
    const IGameConfigService& config = *_contexts.Services.Config;
    GameEntity& hero = CurHero(_contexts);
    _contexts.Services.AudioUi->Play(SoundIds::Hit_Miss, /*isForce=*/true);
    SetPlayerState(_contexts, PlayerState::Loose);
    hero.ReplaceStat_MoveSpeed(0);
    _contexts.Services.Time->ShiftTimeScale(1, config.TimeScale_Reach_Speed());

    const Sequence sequence = Tweens::NewSequence();
    AppendDash(sequence, hero, CurEnemy(_contexts), config.Enemy_Hit_MissSpeed(), config.Enemy_Hit_MissEase());
    // The hero's death is set directly, without a Blow, so no damage command is sent and no
    // killer's id is noted by this step.
    AppendStep(sequence, _contexts, [&contexts = _contexts] { CurHero(contexts).isDead(true); });
}
