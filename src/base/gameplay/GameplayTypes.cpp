/*
 * Registers the behaviours of the hero, the coins, the enemies and their panel with the given
 * registry. Types are listed by hand, so a new behaviour of this group needs its own line.
 */
#include "base/GameTypes.h"
#include "base/gameplay/CoinFlight.h"
#include "base/gameplay/EnemyPanel.h"
#include "base/gameplay/EnemyViews.h"
#include "base/gameplay/Hero.h"
#include "platform/animation/Timeline.h"
#include "platform/content/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

void RegisterGameplayTypes(TypeRegistry& types) {
    types.Add<GamePosRoot_MBeh>();
    types.Add<PlayerMover_MBeh>();
    types.Add<PlayerStartPos_MBeh>();
    types.Add<CoinsMover_MBeh>();

    types.Add<BossHands_MBeh>();
    types.Add<EntCollision_MBeh>();
    types.Add<MegaBoss_MBeh>();

    types.Add<EnemyInfo_MBeh>();
    types.Add<EnemyInfo_BossView_MBeh>();
    types.Add<EnemyInfo_PlanetView_MBeh>();
}
