// How an attempt ends. A win banks the level's coins and leads to the next level; a loss costs the coins and the
// score and leads to the same level again. Each session offers one revive.
#pragma once

#include "fight/flow/FlowSystem.h"

namespace Utils {
void ReloadCurLevel(Contexts& contexts);
// Ends a won or skipped level.
void GoToNextLevel(Contexts& contexts, bool isSkip);
// Ends the attempt as lost.
void AfterFullPlayerDeath(Contexts& contexts);
// Jumps to a level index; the running attempt counts as lost.
void GoToLevelI(Contexts& contexts, int newI);
// Moves the level's purse into the balance.
void TransferCollectedCoins(Contexts& contexts);
}  // namespace Utils

// Waits for the finish animation. In the arena it hands over to the arena's own ending, which issues GameWin_End.
struct GameWin_BeginSystem : FlowSystem<GameWin_BeginComponent> {
    using FlowSystem::FlowSystem;
    void Handle(CmdEntity&) override;
};

// Shows the victory window, fades out and loads the next level.
struct GameWin_EndSystem : FlowSystem<GameWin_EndComponent> {
    using FlowSystem::FlowSystem;
    void Handle(CmdEntity&) override;
};

// A loss without the offer of a revive.
struct GameLose_BeginSystem : FlowSystem<GameLose_BeginComponent> {
    using FlowSystem::FlowSystem;
    void Handle(CmdEntity&) override;
};

struct GameLose_EndSystem : FlowSystem<GameLose_EndComponent> {
    using FlowSystem::FlowSystem;
    void Handle(CmdEntity&) override { Utils::AfterFullPlayerDeath(_contexts); }
};

struct OnPlayerDied_Show_ReviveOrRestartLayer_System : FlowSystem<PlayerDiedComponent> {
    using FlowSystem::FlowSystem;
    void Handle(CmdEntity&) override;
};
