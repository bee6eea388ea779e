#include "menus/progress/Shop.h"

#include <algorithm>
#include <cctype>

#include "fight/progress/Upgrades.h"
#include "fight/rewards/Coins.h"
#include "game/ids/Ids.h"
#include "game/services/HelperService.h"
#include "game/util/ValueHelpers.h"
#include "menus/RewardedAd.h"
#include "menus/progress/Paging.h"
#include "platform/core/Log.h"
#include "platform/scene/SingleInstance.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/ui/Navigation.h"

namespace {

constexpr char kRouletteReason[] = "Shop_Roulette";
constexpr char kShopAdReason[] = "Shop_Ad";

// The roulette rolls out like a ball, and lights another slot each time it has covered a fixed distance.
constexpr float kRouletteSpeed = 100;
constexpr float kRouletteFriction = 20;  // Speed lost in a real second.
constexpr float kRouletteStopSpeed = 0.1f;
constexpr float kRoulettePickDistance = 10;

SharedList<int> UnlockedHelmets() { return Contexts::sharedInstance().gameState.unlockedHelmets().Indexes; }

bool IsUnlocked(int helmetI) { return std::ranges::count(*UnlockedHelmets(), helmetI) > 0; }

int NextHelmetPrice() { return services().Config->Find_Shop_Helmet_Price(static_cast<int>(UnlockedHelmets()->size())); }

bool CanPayForHelmet() { return Utils::StaticPlayer(Contexts::sharedInstance()).coins().Value >= NextHelmetPrice(); }

GameEntity& Head() { return PlayerEquipment(Contexts::sharedInstance(), Equip_Group::Head); }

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
    if (_isLocked) return Log::Info("Locked item");
    services().AudioUi->Play(SoundIds::Shop_Select, /*isForce=*/true);
    Shop->OnPressItem(Index);
}

// The screen

void Shop_MBeh::OnEnable() {
    Init();
    if (!_enableDisableCount.Count()) return;
    services().Analytics->Send_shop_open();
    Refresh();
}

void Shop_MBeh::OnDisable() {
    SettleRoulette();
    if (_enableDisableCount.Count() && services().Analytics) services().Analytics->Send_shop_closed();
}

void Shop_MBeh::OnPause(bool paused) {
    if (paused) SettleRoulette();
}

void Shop_MBeh::Init() {
    if (std::exchange(_isInit, true)) return;
    _equipInfos = services().Equip->GetEquipInfos_Head();
    _itemsPerPage = static_cast<int>(_page0->children().size());

    const int helmetCount = static_cast<int>(_equipInfos.size());
    Paging::Grow(*_pagedScroll, _page0, Paging::PageCount(helmetCount, _itemsPerPage));
    if (const int rest = helmetCount % _itemsPerPage; rest > 0) {
        const Ref<SceneObject> lastPage = _page0->parent()->children().back();
        for (int i = rest; i < _itemsPerPage; ++i) lastPage->children()[i]->SetActive(false);
    }

    _pagedScroll->pageChangeBegan.Add(this, [this] { OnChangePageBegin(); });
    _pagedScroll->pageChangeEnded.Add(this, [this](int page) { OnChangePageEnd(page); });
    _buttonBuy->onClick.Add(this, [this] { OnButtonBuy(); });
    _buttonAd->onClick.Add(this, [this] { OnButtonAd(); });
}

void Shop_MBeh::Refresh() {
    _shopItems.clear();
    for (int helmetI = 0; helmetI < std::ssize(_equipInfos); ++helmetI) {
        const Ref<SceneObject> page = _page0->parent()->children().at(helmetI / _itemsPerPage);
        const Ref<Shop_Item_MBeh> item = page->children().at(helmetI % _itemsPerPage)->Get<Shop_Item_MBeh>();
        item->Shop = this;
        item->EquipInfo(_equipInfos[helmetI]);
        item->IsLocked(!IsUnlocked(helmetI));
        item->Index = helmetI;
        _shopItems.push_back(item);
    }
    SelectedI(Head().equip_VisualLevelI().Value);
    RefreshUnlockedOnPage(_pagedScroll->currentPage());
}

void Shop_MBeh::SelectedI(int index) {
    if (_selectedI >= 0) _shopItems.at(_selectedI)->IsSelected(false);
    _shopItems.at(index)->IsSelected(true);
    _selectedI = index;
}

std::vector<int> Shop_MBeh::LockedOnPage(int pageI) const {
    std::vector<int> locked;
    const int end = std::min((pageI + 1) * _itemsPerPage, static_cast<int>(_shopItems.size()));
    for (int helmetI = pageI * _itemsPerPage; helmetI < end; ++helmetI) {
        if (!IsUnlocked(helmetI)) locked.push_back(helmetI);
    }
    return locked;
}

void Shop_MBeh::RefreshUnlockedOnPage(int index) {
    const bool isAllUnlocked = LockedOnPage(index).empty();
    _allUnlocked->SetActive(isAllUnlocked);
    _allUnlocked_Not->SetActive(!isAllUnlocked);
}

void Shop_MBeh::OnChangePageBegin() { _buyInputBlocker->raycastTarget = true; }

void Shop_MBeh::OnChangePageEnd(int index) {
    _buyInputBlocker->raycastTarget = false;
    RefreshUnlockedOnPage(index);
}

void Shop_MBeh::OnPressItem(int index) {
    if (index == _selectedI) return;
    SelectedI(index);
    if (Head().equip_VisualLevelI().Value != index) Head().ReplaceEquip_VisualLevelI(index);
}

// Buying

void Shop_MBeh::OnButtonBuy() {
    if (!CanPayForHelmet()) {
        services().AudioUi->Play(SoundIds::Shop_NoMoney, /*isForce=*/true);
        return Log::Info("Not enough money");
    }
    if (!CollectCandidates()) return;
    _lastPrice = NextHelmetPrice();
    AddCoins(Contexts::sharedInstance(), -_lastPrice);
    Buy_Success();
}

void Shop_MBeh::OnButtonAd() {
    // The answer comes a moment after the advertisement has closed. Until then the page has to stay as it is, or the
    // reward would find nothing to unlock.
    services().WmLayer->BlockInput(kShopAdReason, true);
    ShowRewardedAd(RewardIds::open_skin, this, &Shop_MBeh::Ad_Success, &Shop_MBeh::Ad_Fail);
}

void Shop_MBeh::Ad_Success() {
    services().WmLayer->BlockInput(kShopAdReason, false);
    _lastPrice = 0;
    Buy_Success();
}

void Shop_MBeh::Ad_Fail() { services().WmLayer->BlockInput(kShopAdReason, false); }

bool Shop_MBeh::CollectCandidates() {
    _buff = LockedOnPage(_pagedScroll->currentPage());
    if (_buff.empty()) Log::Error(" _buff.Count == 0 ");
    return !_buff.empty();
}

void Shop_MBeh::Buy_Success() {
    if (!CollectCandidates()) return;
    const int pageI = _pagedScroll->currentPage();
    if (_buff.size() == 1) return BuyInternal(_buff.front(), pageI);

    _roulette = Roulette{pageI, std::nullopt};
    services().WmLayer->BlockInput(kRouletteReason, true);
    ui::Back::SetEnabled(false);
    _rouletteRoutine = Scheduler::Run(RandomBuyAnim(), Segment::GameTime, pin());
}

Routine Shop_MBeh::RandomBuyAnim() {
    float distance = 0;
    for (float speed = kRouletteSpeed; speed >= kRouletteStopSpeed;) {
        speed = Math::MoveTowards(speed, 0.f, kRouletteFriction * Clock::unscaledDeltaTime());
        distance += speed * Clock::unscaledDeltaTime();
        if (distance >= kRoulettePickDistance) {
            distance = 0;
            PickCandidate();
            services().AudioUi->Play(SoundIds::Shop_Select, /*isForce=*/true);
        }
        co_await NextFrame();
    }
    SettleRoulette();
}

void Shop_MBeh::PickCandidate() {
    _roulette->pick = ListExtensions::GetRandom(_buff);
    SelectedI(*_roulette->pick);
}

void Shop_MBeh::SettleRoulette() {
    if (!_roulette) return;
    if (!_roulette->pick) PickCandidate();
    const Roulette ended = *std::exchange(_roulette, std::nullopt);
    _rouletteRoutine.Stop();

    _selectedI = -1;  // The pick is marked but not worn yet, and pressing the marked slot would do nothing.
    BuyInternal(*ended.pick, ended.pageI);
    services().WmLayer->BlockInput(kRouletteReason, false);
    ui::Back::SetEnabled(true);
}

void Shop_MBeh::BuyInternal(int unlockI, int pageI) {
    const SharedList<int> unlocked = UnlockedHelmets();
    unlocked->push_back(unlockI);
    Contexts::sharedInstance().gameState.ReplaceUnlockedHelmets(unlocked);

    const Ref<Shop_Item_MBeh> item = _shopItems.at(unlockI);
    item->IsLocked(false);
    RefreshUnlockedOnPage(pageI);
    services().Analytics->Send_skin_buy(item->EquipInfo()->ResIds_().at(0), _lastPrice);
    OnPressItem(unlockI);
}

// The random helmet switch and the menu button

void Ui_Toggle_RandomHelmet_MBeh::OnCreate() {
    _button->onClick.Add(this, [this] { OnButton(); });
}

void Ui_Toggle_RandomHelmet_MBeh::OnButton() {
    GameStateContext& state = Contexts::sharedInstance().gameState;
    state.ReplaceIsRandomHelmet(!state.isRandomHelmet().Value);
    Refresh();
}

void Ui_Toggle_RandomHelmet_MBeh::Refresh() {
    _icon->color = Contexts::sharedInstance().gameState.isRandomHelmet().Value ? _colorOn : _colorOff;
}

bool Button_Shop_MBeh::IsWaiting() { return CanPayForHelmet(); }

// Character templates

Ref<ShopToyPrefabs> ShopToyPrefabs::Instance() { return SingleInstance<ShopToyPrefabs>::Get(); }

void ShopToyPrefabs::OnCreate() { SingleInstance<ShopToyPrefabs>::Set(this); }

int ShopToyPrefabs::PlayerNameToIndex(const std::string& name) const {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (int i = 0; i < std::ssize(_values); ++i) {
        if (std::ranges::equal(_values[i]->name, name, {}, lower, lower)) return i;
    }
    return -1;
}
