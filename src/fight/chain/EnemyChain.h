// A level's enemies in the order in which the hero meets them. Each waits where content left it until its turn comes,
// and is then put in the hero's way.
#pragma once

#include <vector>

#include "base/wiring/Commands.h"
#include "base/wiring/Entries.h"
#include "platform/entities/EntityLink.h"
#include "schema/Contexts.h"

using EntLinkList = std::vector<Ref<EntityLink>>;

// The chain of the game it was made for: the running game's, unless it is given another.
class CurMapService_MBeh : public GameBehaviour, public ICurMapService {
public:
    CurMapService_MBeh() = default;
    explicit CurMapService_MBeh(Contexts& contexts) : _contexts(contexts) {}

    EntLinkList _enemies;
    CommandList _enemy_Commands;             // May add enemies; run before anything else touches the chain.
    Ref<CfCmd_Base_MBeh> _megaBoss_Command;  // Optional; what it adds ends the chain.
    FIELDS(_enemies, _enemy_Commands, _megaBoss_Command)

    // With no living enemy left, the level is won.
    void PlaceNextEnemy(Contexts& contexts, bool isPerfectLong) override;
    const EntLinkList& GetEnemyEntLinks() override;
    void AddEnemy(Ref<EntityLink> entLink) override;
    // All but bosses and mega-bosses, as counted when the chain was prepared.
    int GetEnemyRegularCount() override { return _enemyRegularCount; }

    static void Win(Contexts& contexts);

protected:
    void OnCreate() override { _contexts.Services.CurMap = this; }
    void OnStart() override { Init(); }
    void OnDestroy() override;

private:
    // Prepares the chain, once.
    void Init();
    void Beginner_RemoveFirstEnemies();
    void TryAddMegaBoss() { CfCmd_Extensions::RunIfSet(_megaBoss_Command); }
    void ReplaceEnemyIndex();
    void SetEnemyRegularCount();
    void ReplaceEnemyPower();

    [[nodiscard]] GameEntity* FirstLivingEnemy() const;

    Contexts& _contexts = RunningGame();
    int _enemyRegularCount = 0;
    bool _isInit = false;
};
