// The levels of the hero's arm, shoulder and leg. They are bought with coins; after every n-th purchase the next level
// of the piece just bought is offered for an advertisement instead.
#pragma once

#include "schema/SystemBases.h"

// Loads the levels and offers at start, and saves them with the game.
struct Equip_Init_System : PlainSystem {
    explicit Equip_Init_System(Contexts& contexts);

    void Initialize() override;
    static void WritePrefs(Contexts& contexts);
};

// The same for whether the upgrade tutorial has been shown.
struct Equip_Tut_Init_System : PlainSystem {
    explicit Equip_Tut_Init_System(Contexts& contexts);

    void Initialize() override;
    static void WritePrefs(Contexts& contexts);
};

class OnEquipBuy_IncreaseEquipLevelI_System : public ReactTo<CmdEntity, Equip_BuyComponent> {
public:
    using ReactTo::ReactTo;

private:
    void Execute(Batch<CmdEntity> commands) override;
    void BuyForCoins(Equip_Group group, int levelI, int price);
    void BuyForAd(Equip_Group group, int levelI);
    void OnAdSuccess();
    void OnAdFailed();
    void ResetEquip_AdI(Equip_Group group);

    // The purchase whose advertisement is running.
    Equip_Group _adEquipGroup = Equip_Group::Undefined;
    int _adEquipLevelI = 0;
};

// Lets the owner's power follow every change of a level.
struct OnEquipI_ReplaceEquipValues_System : ReactTo<GameEntity, Equip_LevelIComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<GameEntity> pieces) override;
};
