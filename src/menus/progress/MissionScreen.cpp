/*
 * Fills the mission screen with the unclaimed achievements and tells the menu button when one can
 * be claimed. Opening the window, or the refresh command, runs the window's Refresh, which gathers
 * the missions, builds the pages on the first pass, hands each slot one mission, hides the slots
 * left over and removes surplus pages. A slot remembers the entity's id, and its text hook finds
 * the achievement again through it.
 */
#include "menus/progress/MissionScreen.h"

#include <algorithm>

#include "fight/EntityLookups.h"
#include "menus/progress/Paging.h"
#include "meta/Upgrades.h"
#include "platform/core/Log.h"
#include "schema/Contexts.h"

namespace {

struct Progress {
    int value = 0;
    int target = 1;
};

// Of several conditions on one mission, the first here is shown.
Progress ProgressOf(Contexts& contexts, const AchieveEntity& ent) {
    if (ent.hasAchieve_OnEquipLevelI()) {
        const auto condition = ent.achieve_OnEquipLevelI();
        return {PlayerEquipment(contexts, condition.EquipGroup).equip_LevelI().Value, condition.ValueB};
    }
    if (ent.hasAchieve_OnMegaBossDeadCount()) {
        return {contexts.gameState.megaBoss_DeadCount().Value, ent.achieve_OnMegaBossDeadCount().ValueB};
    }
    if (ent.hasAchieve_OnBossDeadCount()) {
        return {contexts.gameState.boss_DeadCount().Value, ent.achieve_OnBossDeadCount().ValueB};
    }
    if (ent.hasAchieve_OnLevelI())
        return {contexts.Services.Helper->GetLevelCurI(contexts), ent.achieve_OnLevelI().ValueB};
    // A mission with none of these conditions counts as 0 of 1, so its bar stays empty.
    return {};
}

std::vector<AchieveEntity*> OpenMissions(Contexts& contexts) {
    std::vector<AchieveEntity*> missions;
    for (AchieveEntity& ent :
         contexts.achieve.GetGroup(AchieveMatcher::Achieve_SaveId().NoneOf(AchieveMatcher::Achieve_Claimed()))) {
        missions.push_back(&ent);
    }
    // Stable, so both halves keep the group's order: open A, complete B, open C, complete D become
    // B, D, A, C.
    std::ranges::stable_partition(missions, [](const AchieveEntity* ent) { return ent->isAchieve_Complete(); });
    return missions;
}

}  // namespace

void Ui_Achieve_Item_MBeh::Refresh(Contexts& contexts, AchieveEntity& ent) {
    // Goes before the keys, because the format hook of the texts looks the mission up by this id.
    EntId = ent.id().Value;
    // A new key makes the text ask its format hook again.
    for (const Ref<LocalizedTextUi>& text : _texts_Desc) text->Key(std::to_string(EntId));
    for (const Ref<ui::Text>& text : _texts_Coins) text->text = std::to_string(ent.hasCoins() ? ent.coins().Value : 0);
    CfCmd_Extensions::Run(ent.isAchieve_Complete() ? _readyCommands : _unreadyCommands);
    RefreshProgress(contexts, ent);
}

void Ui_Achieve_Item_MBeh::RefreshProgress(Contexts& contexts, const AchieveEntity& ent) {
    const auto [value, target] = ProgressOf(contexts, ent);
    // The comparison also keeps a target of 0 out of the division: 0 of 0 is a full bar, 3 of 12
    // gives 0.25, 15 of 12 stops at 1.
    _progress->fillAmount = value >= target ? 1 : static_cast<float>(value) / static_cast<float>(target);
}

std::string StringFormat_AchieveEnt_MBeh::StringFormat(const std::string& str) {
    Contexts& contexts = RunningGame();
    AchieveEntity* ent = contexts.achieve.GetEntityWithId(UiAchieveItemMBeh->EntId);
    if (ent) return contexts.Services.Achieve->GenDescription(contexts, *ent);
    Log::Error("ent == null");
    return str;
}

int Ui_Achieve_Window_MBeh::CalcPageCount(int itemsTotal, int itemsPerPage) {
    return Paging::PageCount(itemsTotal, itemsPerPage);
}

void Ui_Achieve_Window_MBeh::OnEnable() {
    if (!_enableDisable.Count()) return;
    Contexts& contexts = RunningGame();
    Refresh(contexts);
    contexts.Services.Analytics->Send_mission_open();
}

void Ui_Achieve_Window_MBeh::OnDisable() {
    const Ref<IAnalyticsService>& analytics = RunningGame().Services.Analytics;
    // Count stands first, so a disabling is tallied even with no analytics service; the tally is
    // shared with OnEnable and must not fall behind.
    if (_enableDisable.Count() && analytics) analytics->Send_mission_closed();
}

void Ui_Achieve_Window_MBeh::Init(const std::vector<AchieveEntity*>& achieveEnts) {
    if (std::exchange(_isInit, true)) return;
    // Inactive slots count too, as they are authored that way. Pages are added on this first call
    // alone, so the missions open now set the most pages there can be.
    _itemsPerPage = static_cast<int>(_page0->FindAllInChildren<Ui_Achieve_Item_MBeh>(/*includeInactive=*/true).size());
    Paging::Grow(*_pagedScroll, _page0, CalcPageCount(static_cast<int>(achieveEnts.size()), _itemsPerPage));
}

void Ui_Achieve_Window_MBeh::Refresh(Contexts& contexts) {
    const std::vector<AchieveEntity*> missions = OpenMissions(contexts);
    Init(missions);

    const auto items = _pagedScroll->object().FindAllInChildren<Ui_Achieve_Item_MBeh>(/*includeInactive=*/true);
    if (items.size() < missions.size()) {
        Log::Error("achieveEnts.Length > _items.Length. Please add precached items to ui");
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const bool hasMission = i < missions.size();
        if (hasMission) items[i]->Refresh(contexts, *missions[i]);
        items[i]->object().SetActive(hasMission);
    }

    // Missions fill the slots from the front, so the last pages empty first: 4 missions at 3 a
    // page need (4 + 2) / 3 = 2 pages, and a third is removed. No missions give 0, raised to 1 to
    // keep the first page.
    const int pageCount = std::max(CalcPageCount(static_cast<int>(missions.size()), _itemsPerPage), 1);
    while (_pagedScroll->pageCount() > pageCount) _pagedScroll->RemoveLastPage();
}

bool Button_Achievements_MBeh::IsWaiting(Contexts& contexts) {
    if (!_claimGroup) {
        _claimGroup =
            &contexts.achieve.GetGroup(AchieveMatcher::Achieve_Complete().NoneOf(AchieveMatcher::Achieve_Claimed()));
        // Subscribed once, on the first question, so that an achievement completed while the
        // button is in view updates it.
        _claimGroup->OnEntityAdded.Add(this, [this, &contexts](AchieveEntity&) {
            if (object().activeInHierarchy()) Refresh(contexts);
        });
    }
    return _claimGroup->count() > 0;
}

void Button_Achievements_MBeh::OnDestroy() {
    // The group lives on after the button, and a handler left behind would run on a destroyed
    // object.
    if (_claimGroup) _claimGroup->OnEntityAdded.Remove(this);
}

void CfCmd_AchieveWindow_Refresh::Run(Contexts& contexts) {
    const bool isLookedUp = !_window && _getInParent;
    (isLookedUp ? _getInParent->FindInParents<Ui_Achieve_Window_MBeh>() : _window)->Refresh(contexts);
}
