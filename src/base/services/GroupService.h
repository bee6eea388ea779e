// The entity groups that several systems and services share.
#pragma once

#include "schema/Contexts.h"

// The accessors return references that the constructor bound, so a call costs no look-up. The
// service does not own the groups and must not be used after the contexts are gone.
class GroupService : public Object, public IGroupService {
public:
    explicit GroupService(Contexts& contexts);

    Group<GameEntity>& Game_MapSlot_None_Destroy() const override { return _mapSlots; }
    Group<GameEntity>& Game_MapPivot_None_Destroy() const override { return _mapPivots; }
    Group<GameEntity>& Game_Player_None_Destroy() const override { return _players; }
    // Narrower than the group of players, as the entity needs Player_CurComponent too.
    // HelperService::GetCurPlayerEnt takes its single entity.
    Group<GameEntity>& Game_Player_PlayerCur_None_Destroy() const override { return _currentPlayer; }
    Group<GameEntity>& Game_Player_PosLocal_None_Destroy() const { return _placedPlayers; }
    Group<GameEntity>& Game_EquipGroup_Owner_None_Destroy() const override { return _equipment; }
    // HelperService::FindClosestEntToPlayer walks this group, which keeps dead enemies out of its
    // choice.
    Group<GameEntity>& Game_Enemy_None_Dead_Destroy() const override { return _livingEnemies; }
    Group<GameEntity>& Game_Material_ScoreGiver_None_Destroy() const override { return _colouredScoreGivers; }
    Group<GameEntity>& Game_GameSession_None_Destroy() const override { return _session; }
    Group<CmdEntity>& Cmd_GameStart_Begin_GameRestart_Begin() const override { return _startAndRestart; }

private:
    // A const method can still return these as mutable, because const does not reach through a
    // reference member.
    Group<GameEntity>& _mapSlots;
    Group<GameEntity>& _mapPivots;
    Group<GameEntity>& _players;
    Group<GameEntity>& _currentPlayer;
    Group<GameEntity>& _placedPlayers;
    Group<GameEntity>& _equipment;
    Group<GameEntity>& _livingEnemies;
    Group<GameEntity>& _colouredScoreGivers;
    Group<GameEntity>& _session;
    Group<CmdEntity>& _startAndRestart;
};
