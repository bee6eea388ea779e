/*
 * Prepares the level's enemies once and then puts them before the hero one at a time. Init runs
 * from OnStart or from an earlier call that needs the list, and it numbers, counts and powers the
 * enemies after commands and removals have settled who is in the chain. PlaceNextEnemy takes the
 * first living enemy, records it as current, sizes it, moves it into place and arms
 * check_TimescalePoint if the hero has to fall, or wins the level when nobody is left.
 */
#include "fight/chain/EnemyChain.h"

#include <algorithm>

#include "base/wiring/GameObjProvider.h"
#include "fight/Fighters.h"
#include "fight/flow/Session.h"
#include "platform/core/Log.h"

namespace {

GameEntity* EntityOf(const Ref<EntityLink>& link) { return link ? link->entityAs<GameEntity>() : nullptr; }

// Each enemy is a little bigger than the one before, through all levels of a run.
void GiveNextSize(Contexts& contexts, GameEntity& enemy) {
    const IGameConfigService& config = *contexts.Services.Config;
    // This enemy gets the stored size, and the next size is stored in its place. From 1, with a
    // step of 0.1 and a maximum of 1.25, enemies get 1, 1.1, 1.2, 1.25 and 1.25 again.
    const float size = contexts.gameState.enemy_Size().Value;
    enemy.ReplaceSize(size);
    contexts.gameState.ReplaceEnemy_Size(std::min(size + config.Enemy_SizeGrowStep(), config.Enemy_SizeMax()));

    const Ref<SceneObject> view = enemy.view().GameObj;
    GameObjProvider& parts = *view->Get<GameObjProvider>();
    const Ref<SceneObject> scaled = parts.Has(GameObjProviderIds::Size) ? parts.Get(GameObjProviderIds::Size) : view;
    if (scaled) scaled->SetLocalScale(Vec3(size));
}

// How far below the hero the enemy's origin goes.
float DepthOf(Contexts& contexts, const GameEntity& enemy, bool isPerfectLong) {
    const IGameConfigService& config = *contexts.Services.Config;
    // The reach runs from the enemy's origin to its timescale point. If the point is straight
    // above the origin, a reach of 2 and a distance of 10 put the origin at 38 and the point at 40
    // for a hero at 50, so he has 10 to fall.
    const float reach = glm::distance(GetViewPart(enemy, GameObjProviderIds::TimescalePoint)->position(),
                                      enemy.view().GameObj->position());
    const bool isDashedAt = isPerfectLong && !IsEnemyType(enemy, EnemyTypeIds::MegaBoss);
    return reach + (isDashedAt ? config.Enemy_DistPerfect() : config.Enemy_Dist());
}

void MoveToHeight(Contexts& contexts, const GameEntity& enemy, float y) {
    const Ref<SceneObject> placer = FindViewPart(enemy, GameObjProviderIds::Game_Placer);
    const Vec3 root = contexts.gameState.game_RootPos().Value;
    (placer ? placer : enemy.view().GameObj)->SetPosition({root.x, y, root.z});
}

}  // namespace

void CurMapService_MBeh::OnDestroy() {
    // Another chain may have taken the slot since, and must keep it.
    if (_contexts.Services.CurMap.object() == this) _contexts.Services.CurMap = nullptr;
}

void CurMapService_MBeh::Init() {
    if (_isInit) return;
    _isInit = true;  // First, since the commands below call AddEnemy.
    _contexts.Services.CurMap = this;

    CfCmd_Extensions::Run(_enemy_Commands);
    // Removal comes before the mega-boss is added, so that it cannot be among those removed, and
    // numbering comes after both, so that index 0 is the first entry left.
    Beginner_RemoveFirstEnemies();
    TryAddMegaBoss();
    ReplaceEnemyIndex();
    SetEnemyRegularCount();
    ReplaceEnemyPower();
}

void CurMapService_MBeh::Beginner_RemoveFirstEnemies() {
    const IGameConfigService& config = *_contexts.Services.Config;
    if (_contexts.Services.Helper->GetLevelCurI(_contexts) >= config.Beginner_Enemy_RemoveFirst_UntilLevelI()) return;
    // The clamp keeps the erase within the list: asked to remove 3 of 2 enemies, it removes 2.
    const int count = Math::Clamp(config.Beginner_Enemy_RemoveFirst(), 0, static_cast<int>(_enemies.size()));
    _enemies.erase(_enemies.begin(), _enemies.begin() + count);
}

void CurMapService_MBeh::ReplaceEnemyIndex() {
    for (size_t i = 0; i < _enemies.size(); ++i) {
        if (GameEntity* enemy = EntityOf(_enemies[i])) enemy->ReplaceEnemy_Index(static_cast<int>(i));
    }
}

void CurMapService_MBeh::SetEnemyRegularCount() {
    for (const Ref<EntityLink>& link : _enemies) {
        const GameEntity* enemy = EntityOf(link);
        if (!enemy || IsEnemyType(*enemy, EnemyTypeIds::Boss) || IsEnemyType(*enemy, EnemyTypeIds::MegaBoss)) continue;
        ++_enemyRegularCount;
    }
}

void CurMapService_MBeh::ReplaceEnemyPower() {
    const int levelI = _contexts.Services.Helper->GetLevelCurI(_contexts);
    for (const Ref<EntityLink>& link : _enemies) {
        GameEntity* enemy = EntityOf(link);
        if (enemy)
            enemy->ReplacePower(static_cast<float>(_contexts.Services.Config->Calc_Power(_contexts, *enemy, levelI)));
    }
}

const EntLinkList& CurMapService_MBeh::GetEnemyEntLinks() {
    Init();
    return _enemies;
}

void CurMapService_MBeh::AddEnemy(Ref<EntityLink> entLink) {
    Init();
    // Index, count and power are given out in Init, so an enemy that joins after it gets none of
    // them here.
    _enemies.push_back(entLink);
}

GameEntity* CurMapService_MBeh::FirstLivingEnemy() const {
    for (const Ref<EntityLink>& link : _enemies) {
        GameEntity* enemy = EntityOf(link);
        if (enemy && !enemy->isDead() && !enemy->isDestroy()) return enemy;
    }
    return nullptr;
}

void CurMapService_MBeh::PlaceNextEnemy(Contexts& contexts, bool isPerfectLong) {
    Init();
    StaticPlayer(contexts).ReplacePlayer_ReachedEnemy(-1);

    GameEntity* enemy = FirstLivingEnemy();
    // Saved before Enemy_Cur changes, since the fight mode of the previous enemy is needed below.
    contexts.game.ReplaceEnemy_Prev(contexts.game.enemy_Cur().Id_GameEnt);
    contexts.game.ReplaceEnemy_Cur(enemy ? enemy->id().Value : -1);
    if (!enemy) {
        Log::Info("No enemies left");
        Win(contexts);
        return;
    }

    // A hero who stands in the arena has nowhere to fall, so the enemy is brought to him.
    const bool staysStanding = IsFightMode(contexts.Services.Helper->GetPrevEnemyEnt(contexts), FightModeIds::Stand) &&
                               IsFightMode(enemy, FightModeIds::Stand);
    // Scaling comes first, because DepthOf measures the enemy's reach at its new size.
    GiveNextSize(contexts, *enemy);
    const float heroY = CurHero(contexts).tr().Value->PosWorld().y;
    MoveToHeight(contexts, *enemy, staysStanding ? heroY : heroY - DepthOf(contexts, *enemy, isPerfectLong));

    contexts.gameState.ReplaceCheck_TimescalePoint(!staysStanding);
    // With the height check off, the arrival is written directly, in place of the -1 set above.
    if (staysStanding) StaticPlayer(contexts).ReplacePlayer_ReachedEnemy(enemy->id().Value);
}

void CurMapService_MBeh::Win(Contexts& contexts) {
    // A command made during a pass could be gone before the win systems have seen it.
    CallDelayedInSession(contexts, 1e-8f, [&contexts] { contexts.Services.CmdEnt->GameWin_Begin(contexts); });
}
