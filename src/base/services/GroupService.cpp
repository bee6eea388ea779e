/*
 * Looks up the shared entity groups once, at construction, and keeps references for the accessors
 * in the header. Most of them come from Staying, so entities flagged Destroy are left out.
 */
#include "base/services/GroupService.h"

namespace {

// Those that have all the components and are not about to be destroyed.
template <class... Components>
Group<GameEntity>& Staying(Contexts& contexts) {
    return contexts.game.GetGroup(GameMatcher::Of<Components...>().NoneOf(GameMatcher::Destroy()));
}

}  // namespace

// Reference members have to be bound here. The enemy group leaves out Dead besides Destroy, and
// the command group has no exclusion at all.
GroupService::GroupService(Contexts& contexts)
    : _mapSlots(Staying<MapSection_SlotComponent>(contexts)),
      _mapPivots(Staying<MapSection_PivotComponent>(contexts)),
      _players(Staying<PlayerComponent>(contexts)),
      _currentPlayer(Staying<PlayerComponent, Player_CurComponent>(contexts)),
      _placedPlayers(Staying<PlayerComponent, Tr_PosLocal>(contexts)),
      _equipment(Staying<Equip_GroupComponent, OwnerComponent>(contexts)),
      _livingEnemies(contexts.game.GetGroup(GameMatcher::Enemy().NoneOf(GameMatcher::Dead(), GameMatcher::Destroy()))),
      _colouredScoreGivers(Staying<MaterialComponent, Score_GiverComponent>(contexts)),
      _session(Staying<GameSessionComponent>(contexts)),
      _startAndRestart(contexts.cmd.GetGroup(CmdMatcher::Of<GameStart_BeginComponent, GameRestart_BeginComponent>())) {}
