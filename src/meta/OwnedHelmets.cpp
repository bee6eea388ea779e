/*
 * Loads the worn helmet, the unlocked ones and the random switch at start, and writes them back
 * whenever the game saves. Saved indexes are read against the number of helmets in the catalogue.
 */
#include "meta/OwnedHelmets.h"

#include <set>

#include "base/config/SavedValues.h"
#include "base/ids/PrefIds.h"
#include "base/startup/GameController.h"
#include "base/util/ValueHelpers.h"
#include "fight/EntityLookups.h"
#include "meta/Upgrades.h"
#include "platform/storage/Prefs.h"

Shop_Init_System::Shop_Init_System(Contexts& contexts) : PlainSystem(contexts) {
    GameController::OnWritePrefs().Add(this, WritePrefs);
}

void Shop_Init_System::Initialize() {
    const auto count = static_cast<int>(std::ssize(_contexts.Services.Equip->GetEquipInfos_Head()));

    _contexts.gameState.ReplaceIsRandomHelmet(SavedValues::ReadSwitch(PrefIds::Equip_Head_Random));
    const int worn = SavedValues::ReadIndex(PrefIds::Equip_Head, count);
    _contexts.Services.GameEnt->AddEquipEnt_Head(_contexts, Utils::StaticPlayer(_contexts), worn);

    // A helmet of a later version is named, and left out.
    std::vector<int> unlocked = SavedValues::ReadIndexes(PrefIds::UnlockedHelmets, count).value_or(std::vector<int>());
    std::set<int> seen;
    // Keeps the first of each index and the order of the rest: 2, 0, 2 becomes 2, 0.
    std::erase_if(unlocked, [&](int helmetI) { return !seen.insert(helmetI).second; });
    // A missing or empty list, or one with no usable index, starts the player with helmets 0 and
    // 1.
    if (unlocked.empty()) unlocked = {0, 1};
    _contexts.gameState.ReplaceUnlockedHelmets(MakeSharedList(std::move(unlocked)));
}

void Shop_Init_System::WritePrefs(Contexts& contexts) {
    // For the head, the visual level is the index of the worn helmet, which Initialize reads back.
    Prefs::SetInt(PrefIds::Equip_Head, PlayerEquipment(contexts, Equip_Group::Head).equip_VisualLevelI().Value);
    SavedValues::WriteList(PrefIds::UnlockedHelmets, *contexts.gameState.unlockedHelmets().Indexes);
    Prefs::SetInt(PrefIds::Equip_Head_Random, contexts.gameState.isRandomHelmet().Value ? 1 : 0);
}
