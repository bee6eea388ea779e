// Buying characters, also called toys. The game does not offer it: the registry has no character catalogue.
#pragma once

#include <vector>

#include "fight/flow/FlowSystem.h"

// Passes a request on if a character is left and the player can pay.
struct ValidateBuyCharSystem : ReactTo<PreEntity, BuyCharComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<PreEntity>) override;
};

// Sells a random character; each sale raises the price.
class BuyCharCmdSystem : public FlowSystem<BuyCharComponent> {
public:
    using FlowSystem::FlowSystem;

private:
    void Handle(CmdEntity&) override;
    void PayForToy();
    [[nodiscard]] std::vector<int> CalcNonBoughtCharsI() const;
};

// Loads the bought and the chosen characters at start, and saves them with the game.
struct PlayerCharName_Init_System : PlainSystem {
    explicit PlayerCharName_Init_System(Contexts& contexts);

    void Initialize() override;
    static void WritePrefs(Contexts& contexts);
};

struct OnChangeLevelCurI_RefreshSkinISystem : ReactTo<GameEntity, Level_CurIComponent, StaticPlayerComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<GameEntity>) override { _contexts.Services.Helper->RefreshSkinI(_contexts); }
};
