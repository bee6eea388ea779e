// The three ways into play: a start and a restart open a new session, a revive goes on with the present one.
#pragma once

#include "fight/flow/FlowSystem.h"

class GameStart_BeginSystem : public FlowSystem<GameStart_BeginComponent> {
public:
    using FlowSystem::FlowSystem;

    // What the three have in common; the command says which one it is.
    static void StartRestCont(Contexts& contexts, CmdEntity& cmd);

    // For matches and bought characters, which the game does not offer. Defined in dormant/.
    static void PreparePlayer(Contexts& contexts, GameEntity* playerEnt);
    static void AddOtherPlayer(Contexts& contexts);
    static void AddPlayersFromRoundPlayerInfos(Contexts& contexts);
    static void SetRandomColor(Contexts& contexts);
    static void SetRandomChar(Contexts& contexts);
    static void AdvanceGiftCoins(Contexts& contexts);

private:
    void Handle(CmdEntity& cmd) override;

    static void StartingRestarting(Contexts& contexts, CmdEntity& cmd);
    static void Continue(Contexts& contexts);
};

template <class Command>
struct ResumePlaySystem : FlowSystem<Command> {
    using FlowSystem<Command>::FlowSystem;
    void Handle(CmdEntity& cmd) override { GameStart_BeginSystem::StartRestCont(this->_contexts, cmd); }
};

using GameRestart_BeginSystem = ResumePlaySystem<GameRestart_BeginComponent>;
using GameContinue_BeginSystem = ResumePlaySystem<GameContinue_BeginComponent>;

// The factories of this pair leave its running flag to the systems.
struct GameStart_EndSystem : FlowSystem<GameStart_EndComponent> {
    using FlowSystem::FlowSystem;
    void Handle(CmdEntity&) override { _contexts.gameState.isGameStart_Running(false); }
};

using GameRestart_EndSystem = FlowEndSystem<GameRestart_EndComponent>;
using GameContinue_EndSystem = FlowEndSystem<GameContinue_EndComponent>;
