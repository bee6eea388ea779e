#include "fight/hits/FallHits.h"

#include <algorithm>

#include "fight/Fighters.h"
#include "fight/hits/Dash.h"
#include "fight/hits/FallTimelines.h"
#include "game/views/TimelineDirectorExtensions.h"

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
float AppendSwing(Sequence sequence, const GameEntity& hero, const GameEntity& enemy, float speed) {
    const Ref<TimelineDirector> swing = Rewound(hero, GameObjProviderIds::Anim_HitRegular_Fall);
    CfCmd_Prepare_HitRegular_Fall::Prepare(swing);

    const Ease ease = services().Config->Enemy_Hit_Ease();
    const float seconds = AppendDash(sequence, hero, enemy, speed, ease);
    sequence.Join(Scrub(swing, seconds, ease));
    return seconds;
}

void ShiftTimeTo(float timeScale) {
    services().Time->ShiftTimeScaleInSec(timeScale, services().Config->Enemy_Hit_ReturnTimescaleRealSec());
}

void FallOn(GameEntity& hero) { hero.ReplaceStat_MoveSpeed(services().Config->Player_Speed()); }

// Ends a perfect series with one more dash: at the same enemy if it still lives, else at the next.
void FinishPerfectSeries(Contexts& contexts) {
    const bool hasKilled = !FindLivingCurEnemy();
    if (hasKilled) services().CurMap->PlaceNextEnemy(contexts, /*isPerfectLong=*/true);

    const GameEntity* enemy = services().Helper->GetCurEnemyEnt();
    if (!enemy || IsEnemyType(*enemy, EnemyTypeIds::MegaBoss)) return FallOn(CurHero());

    // The new enemy's timescale point must not hold the dash up.
    if (hasKilled) contexts.gameState.ReplaceCheck_TimescalePoint(false);
    Utils::Append_HitPerfect_Fall(Tweens::NewSequence(), contexts, CurHero(), PerfectDamageAgainst(*enemy), hasKilled,
                                  hasKilled ? SoundIds::Hit_Perfect_Long : SoundIds::Hit_Perfect_Series);
}

}  // namespace

Sequence Utils::Append_HitRegular_Fall(Sequence sequence, Contexts& contexts, GameEntity& hero, GameEntity& enemy,
                                       float damage, bool isSlowdownOnPreAttack, const std::string& hitSoundId) {
    const IGameConfigService& config = *services().Config;
    const Blow blow(contexts, hero, enemy, damage);

    AppendStep(sequence, [] { SetPlayerState(PlayerState::Hit); });
    AppendSwing(sequence, hero, enemy, config.Enemy_Hit_Speed());
    AppendStep(sequence, [blow, hitSoundId] {
        const bool kills = blow.LandRegular();
        services().AudioUi->Play(hitSoundId, /*isForce=*/true);
        SetPlayerState(kills ? PlayerState::Fall : PlayerState::PreAttack);
    });
    AppendReturn(sequence, hero, ReturnPoint(hero, enemy),
                 blow.isLethal() ? config.Enemy_Hit_ReturnSec_Dead() : config.Enemy_Hit_ReturnSec());
    AppendStep(sequence, [blow, isSlowdownOnPreAttack] {
        if (isSlowdownOnPreAttack && !blow.isLethal()) ShiftTimeTo(services().Config->TimeScale_Reach());
    });
    return sequence;
}

Sequence Utils::Append_HitPerfect_Fall(Sequence sequence, Contexts& contexts, GameEntity& hero, float damage,
                                       bool isLong, const std::string& startSoundId) {
    const IGameConfigService& config = *services().Config;
    const GameEntity& enemy = CurEnemy();
    const Blow blow(contexts, hero, enemy, damage);
    const bool isKill = blow.isLethal();

    AppendStep(sequence, [startSoundId] {
        SetPlayerState(PlayerState::SuperHit);
        services().AudioUi->Play(startSoundId, /*isForce=*/true);
        CurHero().ReplaceState_Perfect(true);
    });
    const float seconds = AppendSwing(sequence, hero, enemy, config.Enemy_Hit_PerfectSpeed());
    AppendStep(sequence, [blow, isKill] {
        const bool kills = blow.LandPerfect();
        // A long dash skips the approach, which would have done this.
        if (!kills) blow.enemy()->isEnemy_Focused(true);
        SetPlayerState(kills ? PlayerState::Fall : PlayerState::PreAttack);
        if (!isKill) return;
        services().Time->timeScale(services().Config->TimeScale_Reach());
        ShiftTimeTo(1);
    });
    AppendReturn(sequence, hero, ReturnPoint(hero, enemy),
                 isKill ? config.Enemy_HitPerfect_ReturnSec_Dead() : config.Enemy_Hit_ReturnSec());
    if (!isKill) AppendStep(sequence, [] { ShiftTimeTo(services().Config->TimeScale_Reach()); });
    Append_Check_EnemyDead_Fall(sequence, contexts, hero);

    if (isLong) {
        const Ref<TimelineDirector> camera = Rewound(hero, GameObjProviderIds::Anim_Cam_PerfectLong);
        CfCmd_Prepare_CamPerfectFall_Long::Prepare(camera);
        sequence.Insert(
            0, Scrub(camera, config.Enemy_CamPerfectLong_SecMult() * seconds, config.Enemy_CamPerfectLong_Ease()));
    }
    return sequence;
}

Sequence Utils::Append_Check_EnemyDead_Fall(Sequence sequence, Contexts& contexts, GameEntity& hero) {
    AppendStep(sequence, [&contexts, heroId = hero.id().Value] {
        if (FindLivingCurEnemy()) {
            contexts.gameState.ReplaceInput_PowerBar_On(true);
            contexts.gameState.ReplaceCheck_MissPoint(true);
            return;
        }
        services().CurMap->PlaceNextEnemy(contexts, /*isPerfectLong=*/false);
        if (GameEntity* striker = contexts.game.GetEntityWithId(heroId)) FallOn(*striker);
        contexts.gameState.ReplaceCheck_TimescalePoint(true);
    });
    return sequence;
}

void OnHit_Regular_Fall_System::Execute(Batch<CmdEntity>) {
    if (!IsFighting(FightModeIds::Fall)) return;
    GameEntity& hero = CurHero();
    hero.ReplaceStat_MoveSpeed(0);

    const Sequence sequence = Tweens::NewSequence();
    Utils::Append_HitRegular_Fall(sequence, _contexts, hero, CurEnemy(), services().Config->Player_DamageGive(),
                                  /*isSlowdownOnPreAttack=*/true, SoundIds::Hit_Regular);
    Utils::Append_Check_EnemyDead_Fall(sequence, _contexts, hero);
}

void OnHit_Perfect_Fall_System::Execute(Batch<CmdEntity>) {
    if (!IsFighting(FightModeIds::Fall)) return;
    GameEntity& hero = CurHero();
    GameEntity& enemy = CurEnemy();
    _contexts.gameState.ReplaceCheck_MissPoint(false);
    _contexts.gameState.ReplaceCheck_TimescalePoint(false);
    hero.ReplaceStat_MoveSpeed(0);

    // The last of the hits is kept for the finish.
    const float damage = PerfectDamageAgainst(enemy);
    const int dashCount =
        std::min(Math::CeilToInt(enemy.hp().Value / damage), services().Config->Player_PerfectHitCount() - 1);
    const Sequence sequence = Tweens::NewSequence();
    for (int i = 0; i < dashCount; ++i) {
        Utils::Append_HitRegular_Fall(sequence, _contexts, hero, enemy, damage, /*isSlowdownOnPreAttack=*/false,
                                      SoundIds::Hit_Perfect_Series);
    }
    AppendStep(sequence, [&contexts = _contexts] { FinishPerfectSeries(contexts); });
}

void OnHit_Miss_Fall_System::Execute(Batch<CmdEntity>) {
    if (!IsFighting(FightModeIds::Fall)) return;
    const IGameConfigService& config = *services().Config;
    GameEntity& hero = CurHero();
    services().AudioUi->Play(SoundIds::Hit_Miss, /*isForce=*/true);
    SetPlayerState(PlayerState::Loose);
    hero.ReplaceStat_MoveSpeed(0);
    services().Time->ShiftTimeScale(1, config.TimeScale_Reach_Speed());

    const Sequence sequence = Tweens::NewSequence();
    AppendDash(sequence, hero, CurEnemy(), config.Enemy_Hit_MissSpeed(), config.Enemy_Hit_MissEase());
    AppendStep(sequence, [] { CurHero().isDead(true); });
}
