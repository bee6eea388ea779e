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
    const auto isUnknown = [count = std::ssize(_contexts.Services.Equip->GetEquipInfos_Head())](int helmetI) {
        return helmetI < 0 || helmetI >= count;
    };

    _contexts.gameState.ReplaceIsRandomHelmet(Prefs::GetInt(PrefIds::Equip_Head_Random) != 0);
    const int worn = Prefs::GetInt(PrefIds::Equip_Head);
    _contexts.Services.GameEnt->AddEquipEnt_Head(_contexts, Utils::StaticPlayer(_contexts), isUnknown(worn) ? 0 : worn);

    std::vector<int> unlocked = SavedValues::ReadList(PrefIds::UnlockedHelmets).value_or(std::vector<int>());
    std::set<int> seen;
    std::erase_if(unlocked, [&](int helmetI) { return isUnknown(helmetI) || !seen.insert(helmetI).second; });
    if (unlocked.empty()) unlocked = {0, 1};
    _contexts.gameState.ReplaceUnlockedHelmets(MakeSharedList(std::move(unlocked)));
}

void Shop_Init_System::WritePrefs(Contexts& contexts) {
    Prefs::SetInt(PrefIds::Equip_Head, PlayerEquipment(contexts, Equip_Group::Head).equip_VisualLevelI().Value);
    SavedValues::WriteList(PrefIds::UnlockedHelmets, *contexts.gameState.unlockedHelmets().Indexes);
    Prefs::SetInt(PrefIds::Equip_Head_Random, contexts.gameState.isRandomHelmet().Value ? 1 : 0);
}
