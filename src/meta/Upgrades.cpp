/*
 * Turns purchase commands into higher equipment levels, paid for with coins or by watching an
 * advertisement. Stored levels and offers become components at start, and a write hook puts them
 * back into the preferences. A command raises one piece by one level, and the config's price picks
 * the way of paying: above zero means coins, otherwise an advertisement, whose answer comes back
 * through callbacks. Coin purchases feed a counter that decides when a piece's next level becomes
 * an offer; a watched advertisement clears the counter and the offers.
 */
#include "meta/Upgrades.h"

#include <map>

#include "base/config/SavedValues.h"
#include "base/ids/Ids.h"
#include "base/startup/GameController.h"
#include "fight/EntityLookups.h"
#include "fight/rewards/Loot.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

namespace {

struct Piece {
    Equip_Group group;
    const char* levelKey;
    const char* offerKey;
};

// Loading, saving and the clearing of offers all loop over this table, so a piece missing here
// would be neither stored nor restored.
constexpr Piece kPieces[] = {
    {Equip_Group::Arm, PrefIds::Equip_Arm, PrefIds::Equip_Arm_AdI},
    {Equip_Group::Shoulder, PrefIds::Equip_Shoulder, PrefIds::Equip_Shoulder_AdI},
    {Equip_Group::Leg, PrefIds::Equip_Leg, PrefIds::Equip_Leg_AdI},
};

// Adds the player's piece or overwrites its level, so one call serves both loading and buying. The
// player entity has to exist by then.
GameEntity& SetLevel(Contexts& contexts, Equip_Group group, int levelI) {
    return contexts.Services.GameEnt->AddOrReplaceEquipEnt(contexts, Utils::StaticPlayer(contexts), group, levelI);
}

}  // namespace

Equip_Init_System::Equip_Init_System(Contexts& contexts) : PlainSystem(contexts) {
    GameController::OnWritePrefs().Add(this, WritePrefs);
}

void Equip_Init_System::Initialize() {
    // Starts at 0 for each piece and later holds the level whose advertisement failed. WritePrefs
    // leaves it out, so failures are forgotten at the next start.
    const auto failedLevels = std::make_shared<std::map<Equip_Group, int>>();
    for (const Piece& piece : kPieces) {
        GameEntity& entity = SetLevel(_contexts, piece.group, SavedValues::ReadCount(piece.levelKey));
        // This is the level on offer for an advertisement, not a count of advertisements; 0 stands
        // for no offer.
        entity.ReplaceEquip_AdI(SavedValues::ReadCount(piece.offerKey));
        (*failedLevels)[piece.group] = 0;
    }
    _contexts.gameState.ReplaceEquip_AdFailedIndexes(failedLevels);
    _contexts.gameState.ReplaceEquip_AdBuyCounter(SavedValues::ReadCount(PrefIds::Equip_AdBuyCounter));
}

void Equip_Init_System::WritePrefs(Contexts& contexts) {
    for (const Piece& piece : kPieces) {
        const GameEntity& entity = PlayerEquipment(contexts, piece.group);
        Prefs::SetInt(piece.levelKey, entity.equip_LevelI().Value);
        Prefs::SetInt(piece.offerKey, entity.equip_AdI().Value);
    }
    Prefs::SetInt(PrefIds::Equip_AdBuyCounter, contexts.gameState.equip_AdBuyCounter().Value);
}

Equip_Tut_Init_System::Equip_Tut_Init_System(Contexts& contexts) : PlainSystem(contexts) {
    GameController::OnWritePrefs().Add(this, WritePrefs);
}

void Equip_Tut_Init_System::Initialize() {
    _contexts.tut.isTut_Equip_Finished(SavedValues::ReadSwitch(PrefIds::Tut_Equip_Finished));
}

void Equip_Tut_Init_System::WritePrefs(Contexts& contexts) {
    // An unfinished tutorial writes nothing, so a stored 1 is not turned back into 0 here.
    if (contexts.tut.isTut_Equip_Finished()) Prefs::SetInt(PrefIds::Tut_Equip_Finished, 1);
}

void OnEquipBuy_IncreaseEquipLevelI_System::Execute(Batch<CmdEntity> commands) {
    for (const CmdEntity& cmd : commands) {
        const Equip_Group group = cmd.equip_Buy().EquipGroup;
        const GameEntity& piece = PlayerEquipment(_contexts, group);
        // The price is asked for the level to be bought, not the one owned: a piece at level 4 is
        // priced and bought as 5.
        const int levelI = Math::SaturatingAdd(piece.equip_LevelI().Value, 1);
        const int price = _contexts.Services.Config->Calc_Equip_Price(levelI, piece.equip_AdI().Value);
        if (price > 0) {
            BuyForCoins(group, levelI, price);
        } else {
            BuyForAd(group, levelI);
        }
    }
}

void OnEquipBuy_IncreaseEquipLevelI_System::BuyForCoins(Equip_Group group, int levelI, int price) {
    const bool canPay = Utils::StaticPlayer(_contexts).coins().Value >= price;
    // Sent before the branch, so that a refused purchase gets its answer too.
    _contexts.Services.CmdEnt->Equip_Buy_Result(_contexts, group, canPay);
    if (!canPay) {
        _contexts.Services.WmLayer->SendEvent(EventIds::CoinsForAd_Show);
        Log::Info("Not enough money");
        return;
    }

    AddCoins(_contexts, -price);
    GameEntity& piece = SetLevel(_contexts, group, levelI);
    // With Equip_Price_FreeEachN at 3 and the counter at 2, buying level 5 makes the count 3:
    // level 6 of this piece becomes the offer and the count restarts at 0.
    int purchases = Math::SaturatingAdd(_contexts.gameState.equip_AdBuyCounter().Value, 1);
    if (purchases >= _contexts.Services.Config->Equip_Price_FreeEachN()) {
        piece.ReplaceEquip_AdI(Math::SaturatingAdd(levelI, 1));
        purchases = 0;
    }
    _contexts.gameState.ReplaceEquip_AdBuyCounter(purchases);
    _contexts.Services.Analytics->Send_upgrade_character(price, _contexts.Services.Equip->EquipGroupToStr(group),
                                                         levelI);
}

void OnEquipBuy_IncreaseEquipLevelI_System::BuyForAd(Equip_Group group, int levelI) {
    // The callbacks receive no arguments, so the purchase is stored before the advertisement is
    // requested; an answer given at once would otherwise act on the previous purchase. Skipping
    // counts as failing.
    _adEquipGroup = group;
    _adEquipLevelI = levelI;
    const auto succeed = [self = Ref(this)] { self->OnAdSuccess(); };
    const auto fail = [self = Ref(this)] { self->OnAdFailed(); };
    _contexts.Services.Ad->Rewarded_Show(RewardIds::free_upgrade, succeed, fail, /*onSkip=*/fail);
}

void OnEquipBuy_IncreaseEquipLevelI_System::OnAdSuccess() {
    _contexts.Services.CmdEnt->Equip_Buy_Result(_contexts, _adEquipGroup, true);
    SetLevel(_contexts, _adEquipGroup, _adEquipLevelI);
    // One watched advertisement withdraws the offers of all three pieces, not just the one bought.
    for (const Piece& piece : kPieces) ResetEquip_AdI(piece.group);
    _contexts.gameState.ReplaceEquip_AdBuyCounter(0);
    AddCoins(_contexts, 0);  // Prices have changed, and what shows them listens to the balance.
    // The answer comes after the pass whose end saves a change of the equipment, and the card shows it at once.
    GameController::Save(_contexts);
}

void OnEquipBuy_IncreaseEquipLevelI_System::OnAdFailed() {
    // The map is shared with the component, so the write below already reaches it; the replacement
    // then makes the change a component write as well.
    const SharedMap<Equip_Group, int> failedLevels = _contexts.gameState.equip_AdFailedIndexes().Values;
    (*failedLevels)[_adEquipGroup] = _adEquipLevelI;
    _contexts.gameState.ReplaceEquip_AdFailedIndexes(failedLevels);
    _contexts.Services.CmdEnt->Equip_Buy_Result(_contexts, _adEquipGroup, false);
}

void OnEquipBuy_IncreaseEquipLevelI_System::ResetEquip_AdI(Equip_Group group) {
    GameEntity& piece = PlayerEquipment(_contexts, group);
    // A piece without an offer is left alone, which avoids a needless component write.
    if (piece.equip_AdI().Value > 0) piece.ReplaceEquip_AdI(0);
}

void OnEquipI_ReplaceEquipValues_System::Execute(Batch<GameEntity> pieces) {
    for (const GameEntity& piece : pieces) {
        // The owner is found through the piece's own id, so this does not assume the player. The
        // level passed on is the one the piece already has.
        GameEntity& owner = EntityWithId(_contexts.game, piece.owner().Id_GameEnt);
        _contexts.Services.GameEnt->AddOrReplaceEquipEnt(_contexts, owner, piece.equip_Group().Value,
                                                         piece.equip_LevelI().Value);
    }
}
