/*
 * Sells random characters, keeps the bought ones and the chosen name in the game state, and loads
 * and saves them. ValidateBuyCharSystem answers a request with NoMoneyEvnt or BuyCharCmd;
 * BuyCharCmdSystem then picks a character, charges for it and announces it. The steps of
 * GameStart_BeginSystem defined here change the character, the skin and the wait for gift coins.
 */
#include "fight/dormant/Characters.h"

#include <algorithm>

#include "base/config/SavedValues.h"
#include "base/ids/PrefIds.h"
#include "base/startup/GameController.h"
#include "base/util/ValueHelpers.h"
#include "fight/EntityLookups.h"
#include "fight/flow/Start.h"
#include "fight/rewards/Loot.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"

namespace {

// How the random-character switch is saved. 0, what a store without it reads as, is off too.
constexpr int kSavedOn = 1;
constexpr int kSavedOff = 2;

}  // namespace

void ValidateBuyCharSystem::Execute(Batch<PreEntity>) {
    if (_contexts.Services.CharData->HasBoughtAllChars(_contexts)) return;
    const int price = _contexts.gameState.toyPrice().Value;
    // A free toy passes however few coins the player has.
    if (Utils::StaticPlayer(_contexts).coins().Value < price && !_contexts.gameState.isFreeToy()) {
        _contexts.Services.CmdEnt->NoMoneyEvnt(_contexts, price);
    } else {
        _contexts.Services.CmdEnt->BuyCharCmd(_contexts);
    }
}

void BuyCharCmdSystem::Handle(CmdEntity&) {
    const std::optional<int> charI = ListExtensions::GetRandom(CalcNonBoughtCharsI());
    // Tested before payment, so that nothing is charged when no character is left.
    if (!charI) return;

    PayForToy();
    const SharedList<int> bought = _contexts.gameState.boughtToys().Indexes;
    // The list is shared, so this already changes the one the state holds; the call below sets the
    // component again with that same list.
    bought->push_back(*charI);
    _contexts.gameState.ReplaceBoughtToys(bought);
    _contexts.Services.CmdEnt->BoughtCharIEvnt(_contexts, *charI);
}

void BuyCharCmdSystem::PayForToy() {
    // A free toy costs nothing and leaves the price alone. Otherwise, at a price of 100 and a step
    // of 50, the player pays 100 and the next toy costs 150.
    if (_contexts.gameState.isFreeToy()) return;
    const int price = _contexts.gameState.toyPrice().Value;
    AddCoins(_contexts, -price);
    _contexts.gameState.ReplaceToyPrice(Math::SaturatingAdd(price, _contexts.Services.Config->AddPricePerChar()));
}

std::vector<int> BuyCharCmdSystem::CalcNonBoughtCharsI() const {
    const SharedList<int> bought = _contexts.gameState.boughtToys().Indexes;
    std::vector<int> left;
    for (int charI = 0; charI < _contexts.Services.CharData->GetCount(); ++charI) {
        if (std::ranges::count(*bought, charI) == 0) left.push_back(charI);
    }
    return left;
}

PlayerCharName_Init_System::PlayerCharName_Init_System(Contexts& contexts) : PlainSystem(contexts) {
    GameController::OnWritePrefs().Add(this, WritePrefs);
}

void PlayerCharName_Init_System::Initialize() {
    GameStateContext& state = _contexts.gameState;
    // The bound is one past kSavedOff, so 0, 1 and 2 all lie below it; only 1 turns the switch on.
    state.ReplaceIsRandomChar(SavedValues::ReadIndex(PrefIds::IsRandomChar, kSavedOff + 1) == kSavedOn);

    ICharDataService& catalogue = *_contexts.Services.CharData;
    const std::string saved = Prefs::GetString(PrefIds::PlayerCharName);
    const bool isKnown = std::ranges::count(catalogue.GetCharNames(), saved) > 0;
    // A saved name that the catalogue does not list gives way to character 0, which therefore has
    // to exist.
    Utils::StaticPlayer(_contexts).ReplaceCharacterName(isKnown ? saved : catalogue.GetCharData(0).CharPrefab()->name);

    // Without a usable saved list the player owns character 0 alone.
    state.ReplaceBoughtToys(
        MakeSharedList(SavedValues::ReadIndexes(PrefIds::BoughtToysI, catalogue.GetCount()).value_or(std::vector{0})));
    // WritePrefs does not store the price, so it is worked out anew here.
    state.ReplaceToyPrice(_contexts.Services.Helper->CalcToyPrice(_contexts));
}

void PlayerCharName_Init_System::WritePrefs(Contexts& contexts) {
    Prefs::SetInt(PrefIds::IsRandomChar, contexts.gameState.isRandomChar().Value ? kSavedOn : kSavedOff);
    Prefs::SetString(PrefIds::PlayerCharName, Utils::StaticPlayer(contexts).characterName().Value);
    SavedValues::WriteList(PrefIds::BoughtToysI, *contexts.gameState.boughtToys().Indexes);
}

void GameStart_BeginSystem::SetRandomChar(Contexts& contexts) {
    if (!contexts.gameState.isRandomChar().Value) return;
    // With nothing bought, the character stays as it was. The bought indexes must fit the list of
    // names, since at() throws past its end.
    if (const std::optional<int> charI = ListExtensions::GetRandom(*contexts.gameState.boughtToys().Indexes)) {
        Utils::StaticPlayer(contexts).ReplaceCharacterName(contexts.Services.CharData->GetCharNames().at(*charI));
    }
}

void GameStart_BeginSystem::SetRandomColor(Contexts& contexts) {
    contexts.gameState.ReplaceGameSkin_Index(Random::Range(0, contexts.gameState.gameSkin_Count().Value));
}

void GameStart_BeginSystem::AdvanceGiftCoins(Contexts& contexts) {
    const int waitLeft = contexts.gameState.giftCoinsWaitLeft().Value;
    // Goes down one step per call and stops at zero: 2, 1, 0, 0.
    if (waitLeft > 0) contexts.gameState.ReplaceGiftCoinsWaitLeft(waitLeft - 1);
}
