/*
 * Builds the moves of a dash as tweens and strikes the blow at its end. A blow looks its enemy up
 * by id each time it is asked, so its answers follow the enemy's present hit points.
 */
#include "fight/hits/Dash.h"

#include "fight/EntityLookups.h"
#include "fight/flow/Session.h"

Blow::Blow(Contexts& contexts, const GameEntity& hero, const GameEntity& enemy, float damage)
    : _contexts(contexts), _heroId(hero.id().Value), _enemyId(enemy.id().Value), _damage(damage) {}

bool Blow::isLethal() const {
    const GameEntity* target = enemy();
    return !target || _damage >= target->hp().Value;
}

bool Blow::Land(bool isPerfect) const {
    if (isPerfect) CurHero(_contexts).ReplaceState_Perfect(false);
    GameEntity* target = enemy();
    if (!target) return true;

    if (isPerfect) target->isHit_PerfectFlag(true);
    _contexts.Services.CmdEnt->Hp_Damage(_contexts, _heroId, _enemyId, _damage);
    // The damage is so far only a command, so the hit points are still those from before the blow:
    // 10 damage against 10 left answers true.
    if (!isLethal()) return false;

    target->ReplaceDead_HitInfo(isPerfect);
    if (isPerfect) target->ReplaceDead_Type(Dead_TypeIds::Explode);
    return true;
}

float PerfectDamageAgainst(Contexts& contexts, const GameEntity& enemy) {
    const IGameConfigService& config = *contexts.Services.Config;
    return enemy.isHp_Damage_IgnorePerfect() ? config.Player_DamageGive() : config.Player_DamageGivePerfect();
}

void AppendStep(Sequence sequence, Contexts& contexts, std::function<void()> step) {
    // The mark is taken while the sequence is being built, not when the step runs.
    sequence.AppendCallback(SessionMark::Now(contexts).Guard(std::move(step)));
}

float AppendDash(Sequence sequence, const GameEntity& hero, const GameEntity& enemy, float speed, Ease ease) {
    const Ref<SceneObject> view = hero.view().GameObj;
    const Vec3 land = GetViewPart(enemy, GameObjProviderIds::LandPoint)->position();
    // A distance of 30 at a speed of 60 takes 0.5 seconds. Dashes built together share this
    // length, since the hero has not moved yet.
    const float seconds = glm::distance(view->position(), land) / speed;
    sequence.Append(Tweens::Move(view, land, seconds).SetEase(ease));
    return seconds;
}

void AppendReturn(Sequence sequence, Contexts& contexts, const GameEntity& hero, Vec3 to, float seconds) {
    const Ease ease = contexts.Services.Config->Enemy_Hit_ReturnEase();
    sequence.Append(Tweens::Move(hero.view().GameObj, to, seconds).SetEase(ease));
}
