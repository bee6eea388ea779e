#include "meta/MissionProgress.h"

#include <nlohmann/json.hpp>

#include "base/config/SavedValues.h"
#include "base/ids/PrefIds.h"
#include "base/startup/GameController.h"
#include "fight/rewards/Loot.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

namespace {

// Saved as {"IsComplete":true,"IsClaimed":false}.
void WriteRecord(const std::string& key, const Achieve_Save& record) {
    const nlohmann::ordered_json json{{"IsComplete", record.IsComplete}, {"IsClaimed", record.IsClaimed}};
    Prefs::SetString(key, json.dump());
}

// An absent or empty record reads as open. Only a complete mission is saved, and one whose record cannot be read may
// have been paid: it reads as claimed, so that it is never paid twice. The copy of the file keeps what it said, and the
// store leaves it out of the next write, so it is written at once as it reads, lest a start after a kill find it open.
Achieve_Save ReadRecord(const std::string& key) {
    constexpr Achieve_Save kUnreadable{.IsComplete = true, .IsClaimed = true};
    if (!Prefs::Has(key)) return {};
    const std::optional<std::string> text = Prefs::FindString(key);
    if (text && text->empty()) return {};
    // A member that may be missing reads as false; one of another name is one whose key was damaged, and its flag lost.
    const nlohmann::json json = text ? SavedValues::ParseText(*text) : nlohmann::json();
    bool isRecord = json.is_object();
    for (const auto& [name, flag] : json.items())
        isRecord = isRecord && (name == "IsComplete" || name == "IsClaimed") && flag.is_boolean();
    if (!isRecord) {
        if (text) Prefs::ReportUnreadable(key, "a mission's record");  // Else the store has named it.
        WriteRecord(key, kUnreadable);
        return kUnreadable;
    }
    return {json.value("IsComplete", false), json.value("IsClaimed", false)};
}

}  // namespace

Achieve_Init_System::Achieve_Init_System(Contexts& contexts)
    : PlainSystem(contexts), _achieveSaveGroup(contexts.achieve.GetGroup(AchieveMatcher::Achieve_SaveId())) {}

void Achieve_Init_System::Initialize() {
    GameController::OnWritePrefs().Add(this, [this](Contexts& contexts) { OnWritePrefs(contexts); });

    for (AchieveEntity* achievement : _contexts.Services.Achieve->CreateEnts(_contexts)) {
        const Achieve_Save record = ReadRecord(achievement->achieve_SaveId().Value);
        achievement->isAchieve_Complete(record.IsComplete);
        achievement->isAchieve_Claimed(record.IsClaimed);
    }
    _contexts.gameState.ReplaceBoss_DeadCount(SavedValues::ReadCount(PrefIds::Boss_DeadCount));
    _contexts.gameState.ReplaceMegaBoss_DeadCount(SavedValues::ReadCount(PrefIds::MegaBoss_DeadCount));
}

void Achieve_Init_System::OnWritePrefs(Contexts& contexts) const {
    for (const AchieveEntity& achievement : _achieveSaveGroup) {
        if (!achievement.isAchieve_Complete()) continue;
        WriteRecord(achievement.achieve_SaveId().Value,
                    {.IsComplete = true, .IsClaimed = achievement.isAchieve_Claimed()});
    }
    Prefs::SetInt(PrefIds::Boss_DeadCount, contexts.gameState.boss_DeadCount().Value);
    Prefs::SetInt(PrefIds::MegaBoss_DeadCount, contexts.gameState.megaBoss_DeadCount().Value);
}

void OnAchieveClaimed_System::Execute(Batch<CmdEntity> commands) {
    for (const CmdEntity& cmd : commands) {
        // Only complete achievements are saved, so an open one that paid would pay again after each restart.
        AchieveEntity* achievement = _contexts.achieve.GetEntityWithId(cmd.achieve_Claim().Id_AchieveEnt);
        if (!achievement || !achievement->isAchieve_Complete()) continue;
        if (achievement->isAchieve_Claimed()) {
            Log::Info("Achieve is already claimed: " + achievement->ToString());
            continue;
        }

        achievement->isAchieve_Claimed(true);
        const int reward = achievement->hasCoins() ? achievement->coins().Value : 0;
        if (achievement->hasCoins()) AddCoins(_contexts, reward);
        _contexts.Services.Analytics->Send_mission_claimed(reward, achievement->achieve_SaveId().Value);
    }
}
