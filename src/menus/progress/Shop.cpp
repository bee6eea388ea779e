/*
 * Runs the helmet shop: it spreads the catalogue over pages, lets the player wear unlocked helmets
 * and unlocks a random locked one of the page in view. Coins and advertisement both lead to
 * Buy_Success, which unlocks a lone candidate at once and otherwise starts a roulette. The
 * roulette only moves the mark; SettleRoulette ends it, whether it rolled out or the screen was
 * closed, paused or quit, and hands the pick to BuyInternal. Helmets, slots and the saved list of
 * unlocked ones share one index, the helmet's place in the catalogue.
 */
#include "menus/progress/Shop.h"

#include <algorithm>
#include <cctype>

#include "base/ids/Ids.h"
#include "base/services/HelperService.h"
#include "base/util/ValueHelpers.h"
#include "fight/EntityLookups.h"
#include "fight/rewards/Loot.h"
#include "menus/RewardedAd.h"
#include "menus/progress/Paging.h"
#include "meta/Upgrades.h"
#include "platform/core/Log.h"
#include "platform/scene/SingleInstance.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/ui/Navigation.h"
#include "schema/Contexts.h"

namespace {

// The input is blocked and released under the same reason, one for the roulette and one for the
// advertisement.
constexpr char kRouletteReason[] = "Shop_Roulette";
constexpr char kShopAdReason[] = "Shop_Ad";

// The roulette rolls out like a ball, and lights another slot each time it has covered a fixed distance.
constexpr float kRouletteSpeed = 100;
constexpr float kRouletteFriction = 20;  // Speed lost in a real second.
constexpr float kRouletteStopSpeed = 0.1f;
// From speed 100, losing 20 a second, the roll lasts about 5 seconds and covers at most 100 * 100
// / (2 * 20) = 250, which makes fewer than 25 picks.
constexpr float kRoulettePickDistance = 10;

SharedList<int> UnlockedHelmets(Contexts& contexts) { return contexts.gameState.unlockedHelmets().Indexes; }

bool IsUnlocked(Contexts& contexts, int helmetI) { return std::ranges::count(*UnlockedHelmets(contexts), helmetI) > 0; }

// The price follows from how many helmets are unlocked, not from which one is won: with 3
// unlocked, it is the entry for 3. Read it before unlocking, or it is already the price of the
// next one.
int NextHelmetPrice(Contexts& contexts) {
    return contexts.Services.Config->Find_Shop_Helmet_Price(static_cast<int>(UnlockedHelmets(contexts)->size()));
}

bool CanPayForHelmet(Contexts& contexts) {
    return Utils::StaticPlayer(contexts).coins().Value >= NextHelmetPrice(contexts);
}

GameEntity& Head(Contexts& contexts) { return PlayerEquipment(contexts, Equip_Group::Head); }

}  // namespace

// A slot

void Shop_Item_MBeh::OnCreate() {
    _button->onClick.Add(this, [this] { OnButton(); });
}

void Shop_Item_MBeh::EquipInfo(IEquipInfo* info) {
    _equipInfo = info;
    _icon->sprite = info->Icon();
}

void Shop_Item_MBeh::IsLocked(bool value) {
    _isLocked = value;
    _icon->color = value ? _locked : Math::kWhite;
}

void Shop_Item_MBeh::IsSelected(bool value) {
    _isSelected = value;
    _selected->SetActive(value);
}

void Shop_Item_MBeh::OnButton() {
    // A locked slot cannot be chosen by pressing it; helmets are unlocked by lot only.
    if (_isLocked) return Log::Info("Locked item");
    Contexts& contexts = RunningGame();
    contexts.Services.AudioUi->Play(SoundIds::Shop_Select, /*isForce=*/true);
    Shop->OnPressItem(contexts, Index);
}

// The screen

void Shop_MBeh::OnEnable() {
    Contexts& contexts = RunningGame();
    // Stands before the count, so the pages are built at the first enabling, which is not yet an
    // opening by the player.
    Init(contexts);
    if (!_enableDisableCount.Count()) return;
    contexts.Services.Analytics->Send_shop_open();
    Refresh(contexts);
}

void Shop_MBeh::OnDisable() {
    Contexts& contexts = RunningGame();
    // Closing the screen in mid-roll must still give the helmet, lift the input block and switch
    // the back action on again.
    SettleRoulette(contexts);
    if (_enableDisableCount.Count() && contexts.Services.Analytics) contexts.Services.Analytics->Send_shop_closed();
}

void Shop_MBeh::OnPause(bool paused) {
    if (paused) SettleRoulette(RunningGame());
}

void Shop_MBeh::Init(Contexts& contexts) {
    if (std::exchange(_isInit, true)) return;
    _equipInfos = contexts.Services.Equip->GetEquipInfos_Head();
    _itemsPerPage = static_cast<int>(_page0->children().size());

    const int helmetCount = static_cast<int>(_equipInfos.size());
    Paging::Grow(*_pagedScroll, _page0, Paging::PageCount(helmetCount, _itemsPerPage));
    // Hides the slots past the last helmet: 10 helmets at 4 a page make 3 pages with a rest of 2,
    // so slots 2 and 3 of the last page go. A rest of 0 means the page is full.
    if (const int rest = helmetCount % _itemsPerPage; rest > 0) {
        const Ref<SceneObject> lastPage = _page0->parent()->children().back();
        for (int i = rest; i < _itemsPerPage; ++i) lastPage->children()[i]->SetActive(false);
    }

    _pagedScroll->pageChangeBegan.Add(this, [this] { OnChangePageBegin(); });
    _pagedScroll->pageChangeEnded.Add(this, [this](int page) { OnChangePageEnd(page); });
    _buttonBuy->onClick.Add(this, [this] { OnButtonBuy(); });
    _buttonAd->onClick.Add(this, [this] { OnButtonAd(); });
}

void Shop_MBeh::Refresh(Contexts& contexts) {
    _shopItems.clear();
    for (int helmetI = 0; helmetI < std::ssize(_equipInfos); ++helmetI) {
        // Helmet 6 at 4 slots a page is slot 2 of page 1, both counted from 0.
        const Ref<SceneObject> page = _page0->parent()->children().at(helmetI / _itemsPerPage);
        const Ref<Shop_Item_MBeh> item = page->children().at(helmetI % _itemsPerPage)->Get<Shop_Item_MBeh>();
        item->Shop = this;
        item->EquipInfo(_equipInfos[helmetI]);
        item->IsLocked(!IsUnlocked(contexts, helmetI));
        item->Index = helmetI;
        _shopItems.push_back(item);
    }
    // Needs the finished list, since marking a slot looks it up by helmet index.
    SelectedI(Head(contexts).equip_VisualLevelI().Value);
    RefreshUnlockedOnPage(contexts, _pagedScroll->currentPage());
}

void Shop_MBeh::SelectedI(int index) {
    // At -1 no slot counts as marked, so there is none to clear.
    if (_selectedI >= 0) _shopItems.at(_selectedI)->IsSelected(false);
    _shopItems.at(index)->IsSelected(true);
    _selectedI = index;
}

std::vector<int> Shop_MBeh::LockedOnPage(Contexts& contexts, int pageI) const {
    std::vector<int> locked;
    // The last page may be short: page 2 of 10 helmets at 4 a page ends at min(12, 10) = 10 and
    // covers 8 and 9.
    const int end = std::min((pageI + 1) * _itemsPerPage, static_cast<int>(_shopItems.size()));
    for (int helmetI = pageI * _itemsPerPage; helmetI < end; ++helmetI) {
        if (!IsUnlocked(contexts, helmetI)) locked.push_back(helmetI);
    }
    return locked;
}

void Shop_MBeh::RefreshUnlockedOnPage(Contexts& contexts, int index) {
    const bool isAllUnlocked = LockedOnPage(contexts, index).empty();
    _allUnlocked->SetActive(isAllUnlocked);
    _allUnlocked_Not->SetActive(!isAllUnlocked);
}

void Shop_MBeh::OnChangePageBegin() { _buyInputBlocker->raycastTarget = true; }

void Shop_MBeh::OnChangePageEnd(int index) {
    _buyInputBlocker->raycastTarget = false;
    RefreshUnlockedOnPage(RunningGame(), index);
}

void Shop_MBeh::OnPressItem(Contexts& contexts, int index) {
    // The marked slot is taken to be worn already. Code that marks a slot without wearing it has
    // to reset the index before coming here.
    if (index == _selectedI) return;
    SelectedI(index);
    GameEntity& head = Head(contexts);
    if (head.equip_VisualLevelI().Value != index) head.ReplaceEquip_VisualLevelI(index);
}

// Buying

void Shop_MBeh::OnButtonBuy() {
    Contexts& contexts = RunningGame();
    if (!CanPayForHelmet(contexts)) {
        contexts.Services.AudioUi->Play(SoundIds::Shop_NoMoney, /*isForce=*/true);
        return Log::Info("Not enough money");
    }
    // Checked before the coins are taken, so a page with nothing left to unlock costs nothing.
    // Buy_Success collects again, because the advertisement enters there directly.
    if (!CollectCandidates(contexts)) return;
    _lastPrice = NextHelmetPrice(contexts);
    AddCoins(contexts, -_lastPrice);
    Buy_Success(contexts);
}

void Shop_MBeh::OnButtonAd() {
    // The answer comes a moment after the advertisement has closed. Until then the page has to stay as it is, or the
    // reward would find nothing to unlock.
    Contexts& contexts = RunningGame();
    contexts.Services.WmLayer->BlockInput(kShopAdReason, true);
    ShowRewardedAd(contexts, RewardIds::open_skin, this, &Shop_MBeh::Ad_Success, &Shop_MBeh::Ad_Fail);
}

void Shop_MBeh::Ad_Success() {
    Contexts& contexts = RunningGame();
    contexts.Services.WmLayer->BlockInput(kShopAdReason, false);
    // A price of 0 leaves no coins to give back during the roulette and is what the analytics
    // event reports.
    _lastPrice = 0;
    Buy_Success(contexts);
}

void Shop_MBeh::Ad_Fail() { RunningGame().Services.WmLayer->BlockInput(kShopAdReason, false); }

bool Shop_MBeh::CollectCandidates(Contexts& contexts) {
    _buff = LockedOnPage(contexts, _pagedScroll->currentPage());
    if (_buff.empty()) Log::Error(" _buff.Count == 0 ");
    return !_buff.empty();
}

void Shop_MBeh::Buy_Success(Contexts& contexts) {
    if (!CollectCandidates(contexts)) return;
    const int pageI = _pagedScroll->currentPage();
    if (_buff.size() == 1) return BuyInternal(contexts, _buff.front(), pageI);

    // Keeps the page and the price for the settling. It has to be in place before the routine
    // runs, which writes its picks into it.
    _roulette = Roulette{pageI, std::nullopt, _lastPrice};
    // Balanced by the negative amount in SettleRoulette, once the helmet is given.
    AddUnsettledCoins(contexts, _lastPrice);
    contexts.Services.WmLayer->BlockInput(kRouletteReason, true);
    ui::Back::SetEnabled(false);
    _rouletteRoutine = Scheduler::Run(RandomBuyAnim(contexts), Segment::GameTime, pin());
}

Routine Shop_MBeh::RandomBuyAnim(Contexts& contexts) {
    float distance = 0;
    for (float speed = kRouletteSpeed; speed >= kRouletteStopSpeed;) {
        // Unscaled time keeps the roll at its pace whatever the game's time scale is.
        speed = Math::MoveTowards(speed, 0.f, kRouletteFriction * Clock::unscaledDeltaTime());
        distance += speed * Clock::unscaledDeltaTime();
        if (distance >= kRoulettePickDistance) {
            // The overshoot is dropped, so a slow frame makes one pick and not several.
            distance = 0;
            PickCandidate();
            contexts.Services.AudioUi->Play(SoundIds::Shop_Select, /*isForce=*/true);
        }
        co_await NextFrame();
    }
    SettleRoulette(contexts);
}

void Shop_MBeh::PickCandidate() {
    // Draws from all candidates each time, so the same slot can come up twice running.
    _roulette->pick = ListExtensions::GetRandom(_buff);
    SelectedI(*_roulette->pick);
}

void Shop_MBeh::SettleRoulette(Contexts& contexts) {
    if (!_roulette) return;
    // An end before the first pick, as when the game is paused right after the purchase, still
    // needs a helmet, so one is drawn now. It must happen while the record exists, as the pick is
    // stored there.
    if (!_roulette->pick) PickCandidate();
    // Emptying the record first makes a second call return at once, so a pause followed by a
    // closing gives one helmet.
    const Roulette ended = *std::exchange(_roulette, std::nullopt);
    _rouletteRoutine.Stop();

    _selectedI = -1;  // The pick is marked but not worn yet, and pressing the marked slot would do nothing.
    BuyInternal(contexts, *ended.pick, ended.pageI);
    AddUnsettledCoins(contexts, -ended.price);
    contexts.Services.WmLayer->BlockInput(kRouletteReason, false);
    ui::Back::SetEnabled(true);
}

void Shop_MBeh::BuyInternal(Contexts& contexts, int unlockI, int pageI) {
    const SharedList<int> unlocked = UnlockedHelmets(contexts);
    unlocked->push_back(unlockI);
    contexts.gameState.ReplaceUnlockedHelmets(unlocked);

    const Ref<Shop_Item_MBeh> item = _shopItems.at(unlockI);
    item->IsLocked(false);
    // Comes after the helmet has joined the list, because it looks for locked ones left on the
    // page.
    RefreshUnlockedOnPage(contexts, pageI);
    contexts.Services.Analytics->Send_skin_buy(item->EquipInfo()->ResIds_().at(0), _lastPrice);
    // The new helmet is put on at once, by the same path as a press on its slot.
    OnPressItem(contexts, unlockI);
}

// The random helmet switch and the menu button

void Ui_Toggle_RandomHelmet_MBeh::OnCreate() {
    _button->onClick.Add(this, [this] { OnButton(); });
}

void Ui_Toggle_RandomHelmet_MBeh::OnButton() {
    GameStateContext& state = RunningGame().gameState;
    state.ReplaceIsRandomHelmet(!state.isRandomHelmet().Value);
    Refresh(state);
}

void Ui_Toggle_RandomHelmet_MBeh::Refresh(GameStateContext& state) {
    _icon->color = state.isRandomHelmet().Value ? _colorOn : _colorOff;
}

bool Button_Shop_MBeh::IsWaiting(Contexts& contexts) { return CanPayForHelmet(contexts); }

// Character templates

Ref<ShopToyPrefabs> ShopToyPrefabs::Instance() { return SingleInstance<ShopToyPrefabs>::Get(); }

void ShopToyPrefabs::OnCreate() { SingleInstance<ShopToyPrefabs>::Set(this); }

int ShopToyPrefabs::PlayerNameToIndex(const std::string& name) const {
    // Takes an unsigned char because std::tolower is undefined for negative values, which a plain
    // char can hold. With names that differ only in case, the first template wins.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (int i = 0; i < std::ssize(_values); ++i) {
        if (std::ranges::equal(_values[i]->name, name, {}, lower, lower)) return i;
    }
    return -1;
}
