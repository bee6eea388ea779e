// A match of several players, each of one colour, in which every round puts out the player with the lowest score. The
// game does not offer it: the registry has no match service.
#pragma once

#include "fight/flow/FlowSystem.h"

struct InitRoundPlayerInfos_System : PlainSystem {
    using PlainSystem::PlainSystem;
    void Initialize() override;
};

// A player's score is the worth of all things of his colour.
struct OnMaterialScoreGiver_RefreshPlayerScore_System : ReactTo<GameEntity, MaterialComponent, Score_GiverComponent> {
    using ReactTo::ReactTo;
    bool Filter(const GameEntity& entity) const override;
    void Execute(Batch<GameEntity>) override;
};

// Marks the player who is alone in last place, and the one who is alone in first.
struct OnScore_SetPlayerScoreState_System : ReactTo<GameEntity, ScoreComponent, MaterialComponent, PlayerComponent> {
    using ReactTo::ReactTo;
    bool Filter(const GameEntity& entity) const override;
    void Execute(Batch<GameEntity>) override;
};

// Ends a round.
struct OnGameOverCheck_GameWinBegin_System : FlowSystem<GameOver_CheckComponent> {
    using FlowSystem::FlowSystem;
    void Handle(CmdEntity&) override;
};
