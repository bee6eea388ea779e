/*
 * Builds one page for each trophy and shows which parts are found and which trophies are claimed.
 * The first enabling builds the pages and part slots; each opening by the player then compares the
 * slots with the number of parts collected and offers folding where a set is complete. Parts are
 * numbered in one run across all trophies, so that single number decides every slot. The menu
 * button reads the same game state to choose its commands.
 */
#include "menus/progress/TrophyPages.h"

#include <algorithm>

#include "base/interface/Fitting.h"
#include "menus/progress/Paging.h"
#include "schema/Contexts.h"

namespace {

using Objects = std::vector<Ref<SceneObject>>;

void SetAllActive(const Objects& objects, bool active) {
    for (const Ref<SceneObject>& each : objects) each->SetActive(active);
}

// Shows one of two sets of objects, unless the state already says so.
void SwitchTo(bool value, std::optional<bool>& state, const Objects& whenTrue, const Objects& whenFalse) {
    // An empty state equals neither true nor false, so the first call always sets the objects,
    // even for false.
    if (std::exchange(state, value) == value) return;
    SetAllActive(whenTrue, value);
    SetAllActive(whenFalse, !value);
}

}  // namespace

void Ui_Trophies_ItemPart_MBeh::IsCollected(bool value) { SwitchTo(value, _state, _collectedGObjs, _uncollectedGObjs); }

void Ui_Trophies_Page_MBeh::IsClaimed(bool value) { SwitchTo(value, _state, _claimedGObjs, _unclaimedGObjs); }

void Ui_Trophies_Page_MBeh::OnStart() {
    _buttonClaim->onClick.Add(this, [this] { OnButtonClaim(); });
}

void Ui_Trophies_Page_MBeh::OnButtonClaim() {
    _directorClaim->Play();
    // Set directly and not through IsClaimed, so the two sets of objects are not switched here,
    // and a later IsClaimed(true) leaves them alone too.
    _state = true;
    Contexts& contexts = RunningGame();
    // The page's place among its siblings is the trophy's index, which holds as long as the parent
    // has only the pages as children, in trophy order.
    contexts.Services.Trophies->ClaimTrophy(contexts, object().siblingIndex());
}

void Ui_Trophies_MBeh::OnEnable() {
    Contexts& contexts = RunningGame();
    Init(contexts);
    if (!_enableDisable.Count()) return;
    // Opening the screen uses up the sign of a new part, which Button_Trophies_MBeh reads to call
    // for attention.
    contexts.gameState.isTrophies_PartCollected(false);
    RefreshPartsCollected(contexts.gameState);
    contexts.Services.Analytics->Send_trophy_open();
}

void Ui_Trophies_MBeh::OnDisable() {
    const Ref<IAnalyticsService>& analytics = RunningGame().Services.Analytics;
    if (_enableDisable.Count() && analytics) analytics->Send_trophy_closed();
}

Ui_Trophies_Page_MBeh& Ui_Trophies_MBeh::Page(int trophyI) const {
    return *_page0->parent()->children().at(trophyI)->Get<Ui_Trophies_Page_MBeh>();
}

void Ui_Trophies_MBeh::Init(Contexts& contexts) {
    if (std::exchange(_isInit, true)) return;
    const std::vector<TrophyInfo>& trophies = contexts.Services.Trophies->Infos();
    const SharedList<int> claimed = contexts.gameState.trophies_ItemsClaimedIndexes().Values;
    // All pages are copied before any part slot is added; a later copy of the first page would
    // bring that page's extra slots along.
    Paging::Grow(*_pagedScroll, _page0, static_cast<int>(trophies.size()));

    int firstPartI = 0;
    for (int trophyI = 0; trophyI < std::ssize(trophies); ++trophyI) {
        const TrophyInfo& trophy = trophies[trophyI];
        Ui_Trophies_Page_MBeh& page = Page(trophyI);
        page.Title_Localize()->Key(trophy.Localize_Title);
        page.Desc_Localize()->Key(trophy.Localize_Desc);
        page.Icon()->sprite = trophy.Icon;
        page.IsClaimed(std::ranges::count(*claimed, trophyI) > 0);

        if (!page.IsClaimed()) AddPartSlots(page, trophy, firstPartI);
        page.object().FindInChildren<Grid_FitSquareChildren_MBeh>(/*includeInactive=*/true)->FitSquare();
        // Claimed trophies get no slots, but their parts still count: after sets of 3 and 4, the
        // third trophy starts at 7 either way.
        firstPartI += static_cast<int>(trophy.Parts.size());
    }
}

void Ui_Trophies_MBeh::AddPartSlots(Ui_Trophies_Page_MBeh& page, const TrophyInfo& trophy, int firstPartI) {
    const Ref<Ui_Trophies_ItemPart_MBeh> first = page.FirstItemPart();
    for (int i = 0; i < std::ssize(trophy.Parts); ++i) {
        // The slot authored on the page serves the first part, and the others are copies of it
        // beside it.
        const Ref<Ui_Trophies_ItemPart_MBeh> slot = i == 0 ? first : Instantiate(first, first->object().parent());
        slot->Index = firstPartI + i;
        slot->Icon()->sprite = trophy.Parts[i].Icon;
        _itemParts.push_back(slot);
    }
}

void Ui_Trophies_MBeh::RefreshPartsCollected(GameStateContext& gameState) {
    const int collected = gameState.trophies_PartsCollected().Value;
    // With 5 parts collected, slots 0 to 4 show as found and slot 5 does not.
    for (const Ref<Ui_Trophies_ItemPart_MBeh>& slot : _itemParts) slot->IsCollected(slot->Index < collected);

    for (int trophyI = 0; trophyI < _pagedScroll->pageCount(); ++trophyI) {
        Ui_Trophies_Page_MBeh& page = Page(trophyI);
        if (page.IsClaimed()) continue;
        // Parts are found in order, so the last one completes the set.
        const Ref<SceneObject> lastSlot = page.FirstItemPart()->object().parent()->children().back();
        if (lastSlot->Get<Ui_Trophies_ItemPart_MBeh>()->IsCollected()) page.ShowCanFold(true);
    }
}

void Button_Trophies_MBeh::OnEnable() {
    Contexts& contexts = RunningGame();
    const bool hasNewPart = contexts.gameState.isTrophies_PartCollected();
    const bool canFold = contexts.Services.Trophies->HasTrophiesToFold(contexts);
    // These objects appear only for a trophy ready to fold, while the commands below also answer
    // to a new part alone.
    SetAllActive(_hasFoldGObjs, canFold);
    CfCmd_Extensions::Run(canFold || hasNewPart ? _foldCommands : _notFoldCommands);
}
