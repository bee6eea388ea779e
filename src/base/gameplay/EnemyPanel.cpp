/*
 * Keeps the enemy panel in step with the chain of enemies. Reset rebuilds the icons from the
 * current map and stores the counts of regular enemies and bosses, which later decide the commands
 * to run. OnFirstEnemy and OnContinueBegin both start with a Reset; the other events build on the
 * icons and counts it left. Icons are matched to enemies by entity id.
 */
#include "base/gameplay/EnemyPanel.h"

#include "base/ids/Ids.h"
#include "platform/animation/Timeline.h"
#include "platform/entities/EntityLink.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"
#include "schema/Contexts.h"

void EnemyInfo_PlanetView_MBeh::SetIsDead(bool isDead) { _icon->color = isDead ? _color_Dead : _color_Alive; }

void EnemyInfo_MBeh::OnCreate() {
    _keepRestores = _keepRestoreParent->FindAllInChildren<KeepRestore_Base_MBeh>();
    // The state kept here, at creation, is what each Reset goes back to.
    for (const Ref<KeepRestore_Base_MBeh>& snapshot : _keepRestores) snapshot->Keep();
}

void EnemyInfo_MBeh::Reset(Contexts& contexts) {
    _icon_Boss->object().SetActive(false);
    for (const Ref<EnemyInfo_PlanetView_MBeh>& icon : _planetIcons) {
        // No icon keeps the id of an enemy from an earlier chain, so a later death cannot animate
        // the wrong one.
        icon->EntId = -1;
        icon->object().SetActive(false);
    }
    // Restoring comes before the icons are filled in, as it could otherwise undo what is set
    // below.
    for (const Ref<KeepRestore_Base_MBeh>& snapshot : _keepRestores) snapshot->Restore();

    const std::vector<GameEntity*> planets = CountChain(contexts);
    const bool showPlanets = contexts.Services.Helper->IsEnemy_CurType(contexts, EnemyTypeIds::Regular);
    for (int i = 0; i < _planetsCount; ++i) {
        // With three regular enemies, the first in the chain goes to icon 2, the next to 1 and the
        // last to 0. Icons past the count stay hidden.
        EnemyInfo_PlanetView_MBeh& icon = *_planetIcons.at(_planetsCount - 1 - i);
        icon.SetIsDead(planets[i]->isDead());
        icon.EntId = planets[i]->id().Value;
        // Icons are bound to their enemies even when the current enemy is not a regular one; they
        // just stay hidden.
        icon.object().SetActive(showPlanets);
    }
}

std::vector<GameEntity*> EnemyInfo_MBeh::CountChain(Contexts& contexts) {
    std::vector<GameEntity*> planets;
    _bossCount = 0;
    for (const Ref<EntityLink>& link : contexts.Services.CurMap->GetEnemyEntLinks()) {
        GameEntity* enemy = link ? link->entityAs<GameEntity>() : nullptr;
        if (!enemy) continue;
        if (enemy->isEnemy_Boss()) {
            ++_bossCount;
            _icon_Boss->EntId = enemy->id().Value;
            _icon_Boss->object().SetActive(true);
        } else if (enemy->enemy_Index().Value < std::ssize(_planetIcons) &&
                   enemy->enemy_Type().Value == EnemyTypeIds::Regular) {
            // With five icons, an enemy of index 5 or more gets none, which keeps the list within
            // the icons as long as indexes are distinct. Chests fail the test of type.
            planets.push_back(enemy);
        }
    }
    _planetsCount = static_cast<int>(planets.size());
    return planets;
}

void EnemyInfo_MBeh::OnFirstEnemy(Contexts& contexts) {
    Reset(contexts);
    _uiView->Show();
    if (_planetsCount > 0) _command_PlanetsShow->Run();
    if (_bossCount == 0) return;
    // A chain without regular enemies has no later moment to move from planets to the boss, so
    // that is done here.
    if (_planetsCount == 0) _command_FromPlanetsToBoss->Run();
    _command_BossIcons_Show->Run();
}

void EnemyInfo_MBeh::OnPlayerReachedEnemy(Contexts& contexts, int enemyId) {
    // -1 stands for no enemy and is ignored, while an id that is not found is an error.
    if (enemyId == -1) return;
    GameEntity* enemy = contexts.game.GetEntityWithId(enemyId);
    if (!enemy) throw Error("There is no enemy " + std::to_string(enemyId));

    const bool isBoss = enemy->isEnemy_Boss();
    _barHp->SetActive(isBoss);
    if (isBoss) {
        _subHp->Sub(*enemy);
        for (const Ref<EnemyInfo_PlanetView_MBeh>& icon : _planetIcons) icon->object().SetActive(false);
    }

    // The index is tested first, so a boss who opens the chain goes through OnFirstEnemy alone and
    // the change to the boss runs once.
    if (enemy->enemy_Index().Value == 0) {
        OnFirstEnemy(contexts);
    } else if (isBoss && _planetsCount > 0) {
        _command_FromPlanetsToBoss->Run();
    }
}

void EnemyInfo_MBeh::OnEnemy_Died(int enemyId) {
    for (const Ref<EnemyInfo_PlanetView_MBeh>& icon : _planetIcons) {
        // An enemy without an icon, such as a boss, matches nothing here and is passed over.
        if (icon->EntId == enemyId) return icon->Anim_Dead()->Play();
    }
}

void EnemyInfo_MBeh::OnContinueBegin(Contexts& contexts) {
    Reset(contexts);
    _uiView->Show();

    IHelperService& helper = *contexts.Services.Helper;
    if (helper.IsEnemy_CurType(contexts, EnemyTypeIds::Regular)) {
        _command_PlanetsShow->Run();
    } else if (helper.IsEnemy_CurType(contexts, EnemyTypeIds::Boss) ||
               helper.IsEnemy_CurType(contexts, EnemyTypeIds::MegaBoss)) {
        _command_BossIcons_Show->Run();
        // The hero is already at the boss after a revive, so the bar is shown here without waiting
        // for OnPlayerReachedEnemy.
        _barHp->SetActive(true);
        _barHp->SetLocalScale(Vec3(1));
    }
}
