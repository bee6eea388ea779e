/*
 * Tracks which trophies are claimed and whether the next one can be folded from the parts found so
 * far. The progress is two components of the game state, a part count and a shared list of claimed
 * indexes. Trophies_InitSystem sets both from the preferences and writes them back, so Initialize
 * must run before a claim, a query or a save.
 */
#include "base/catalogues/Trophies.h"

#include "base/config/SavedValues.h"
#include "base/ids/Ids.h"
#include "base/localization/Texts.h"
#include "base/startup/GameController.h"
#include "platform/storage/Prefs.h"

namespace {

bool IsClaimed(GameStateContext& gameState, int index) {
    const std::vector<int>& claimed = *gameState.trophies_ItemsClaimedIndexes().Values;
    return std::ranges::find(claimed, index) != claimed.end();
}

}  // namespace

const std::vector<TrophyPartInfo>& TrophiesService_SObj::PartInfos() {
    // Joined at the first call and then kept, so later changes to _infos do not show.
    if (_partInfos.empty()) {
        for (const TrophyInfo& info : _infos) _partInfos.insert(_partInfos.end(), info.Parts.begin(), info.Parts.end());
    }
    return _partInfos;
}

void TrophiesService_SObj::ClaimTrophy(Contexts& contexts, int index) {
    GameStateContext& gameState = contexts.gameState;
    if (IsClaimed(gameState, index)) return;
    // Throws for an index outside the catalogue, before the claimed list is touched.
    const TrophyInfo& trophy = _infos.at(index);

    // This is the stored list itself, changed in place and then set again.
    const SharedList<int> claimed = gameState.trophies_ItemsClaimedIndexes().Values;
    claimed->push_back(index);
    std::ranges::sort(*claimed);
    gameState.ReplaceTrophies_ItemsClaimedIndexes(claimed);

    contexts.Services.Analytics->Send_trophy_folded(LangDicts::Eng().at(trophy.Localize_Title));
}

bool TrophiesService_SObj::HasTrophiesToFold(Contexts& contexts) {
    GameStateContext& gameState = contexts.gameState;
    int partsNeeded = 0;
    for (int index = 0; index < std::ssize(_infos); ++index) {
        // Parts of claimed trophies count too, as a claim takes none away: with trophies of 3 and
        // 4 parts and the first one claimed, the second needs 7 collected.
        partsNeeded += static_cast<int>(_infos[index].Parts.size());
        if (IsClaimed(gameState, index)) continue;
        return gameState.trophies_PartsCollected().Value >= partsNeeded;
    }
    return false;
}

Trophies_InitSystem::Trophies_InitSystem(Contexts& contexts) : PlainSystem(contexts) {
    GameController::OnWritePrefs().Add(this, &WritePrefs);
}

void Trophies_InitSystem::Initialize() {
    _contexts.gameState.ReplaceTrophies_PartsCollected(SavedValues::ReadCount(PrefIds::TrophiesParts));
    const auto count = static_cast<int>(_contexts.Services.Trophies->Infos().size());
    // Without a saved list the player starts with nothing claimed.
    _contexts.gameState.ReplaceTrophies_ItemsClaimedIndexes(
        MakeSharedList<int>(SavedValues::ReadIndexes(PrefIds::TrophiesClaimed, count).value_or(std::vector<int>())));
}

void Trophies_InitSystem::WritePrefs(Contexts& contexts) {
    Prefs::SetInt(PrefIds::TrophiesParts, contexts.gameState.trophies_PartsCollected().Value);
    SavedValues::WriteList(PrefIds::TrophiesClaimed, *contexts.gameState.trophies_ItemsClaimedIndexes().Values);
}
