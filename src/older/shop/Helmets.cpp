/*
 * Ownership and the choice of helmet live in the shared ShopInfo; the code here changes them and
 * then makes pictures and models follow. A tap, an unlock or the random start first calls Wear,
 * and then SetCurrentHelmets redraws the hero from the two current indices. That call also moves
 * the shop's selection frame, if the scene has a selector.
 */
#include "older/shop/Helmets.h"

#include "base/util/ValueHelpers.h"
#include "older/hero/PlayerView.h"
#include "older/shop/Selector.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Presses.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace older {
namespace {

// The free helmet counts as neither locked nor tinted, whatever its saved flag says.
bool IsFree(int page, int helmet) { return page == 0 && helmet == 0; }

// Page by page.
std::vector<RandomIndexList> OwnedHelmets(const ShopInfo& shop) {
    std::vector<RandomIndexList> owned;
    for (int page = 0; page < std::ssize(shop.helmetsLists); ++page) {
        for (int helmet = 0; shop.Has(page, helmet); ++helmet) {
            if (shop.Owns(page, helmet)) owned.push_back({page, helmet});
        }
    }
    return owned;
}

}  // namespace

// Comes before the saved flags are read, which only fill the lists as they find them.
void ShopDateComponent::Init() {
    // Pages and flags take their number from the pictures; flags added here start as false.
    shopInfo->helmetsLists.resize(helmetsImages.size());
    for (size_t i = 0; i < helmetsImages.size(); ++i) {
        HelmetsImageList& page = helmetsImages[i];
        shopInfo->helmetsLists[i].helmetsIsActive.resize(page.helmetsImage.size());
        for (const Ref<ui::Image>& picture : page.helmetsImage) {
            page.rectTransform.push_back(picture->object().parent()->Get<ui::RectTransform>());
        }
    }
}

void ShopDateComponent::OnStart() {
    playerView = Scenes::FindFirst<PlayerView>();
    TintOwnedHelmets();
}

// Only ever adds the tint, so it can run again after each unlock.
void ShopDateComponent::TintOwnedHelmets() {
    for (const auto [page, helmet] : OwnedHelmets(*shopInfo)) {
        if (!IsFree(page, helmet)) helmetsImages[page].helmetsImage[helmet]->color = shopInfo->active;
    }
}

void ShopDateComponent::Update() {
    if (!isShopOpened || !Input::wasPointerPressed() || !ui::SelectedObject()) return;
    WearHelmetOfCell(ui::SelectedObject()->name);
    playerView->HelmetViewer->SetCurrentHelmets();
}

// Cell "0" needs no ownership. Other cells are matched by object name among owned helmets, the
// first match winning, so names must differ across pages. Without a match the worn helmet stays.
void ShopDateComponent::WearHelmetOfCell(const std::string& cellName) {
    if (cellName == "0") return shopInfo->Wear(0, 0);
    for (const auto [page, helmet] : OwnedHelmets(*shopInfo)) {
        if (helmetsImages[page].rectTransform[helmet]->object().name == cellName) return shopInfo->Wear(page, helmet);
    }
}

// A page that does not exist gives an empty list, just as a fully owned one does.
std::vector<int> ShopDateComponent::LockedHelmets(int page) const {
    std::vector<int> locked;
    for (int helmet = 0; shopInfo->Has(page, helmet); ++helmet) {
        if (!shopInfo->Owns(page, helmet) && !IsFree(page, helmet)) locked.push_back(helmet);
    }
    return locked;
}

void ShopDateComponent::UnlockHelmet(int page, int helmet) {
    shopInfo->helmetsLists.at(page).helmetsIsActive.at(helmet) = true;
    // Must precede SetCurrentHelmets, which reads the indices set here.
    shopInfo->Wear(page, helmet);
    TintOwnedHelmets();
    playerView->HelmetViewer->SetCurrentHelmets();
}

void HelmetsViewer::SetCurrentHelmets() {
    for (const HelmetsMeshes& page : helmetsMeshes) {
        for (const Ref<SceneObject>& helmet : page.helmets) {
            if (helmet) helmet->SetActive(false);
        }
    }
    // All models are hidden by now, so a current helmet whose flag is false leaves none showing.
    if (shopInfo->Owns(shopInfo->currentListIndex, shopInfo->currentHelmetIndex)) SetEnableCurrentHelmet(true);
    if (const auto selector = Scenes::FindFirst<HelmetSelectorComponent>()) selector->SetCurrentPosition();
}

void HelmetsViewer::SetEnableCurrentHelmet(bool shown) {
    const Ref<SceneObject> helmet =
        helmetsMeshes.at(shopInfo->currentListIndex).helmets.at(shopInfo->currentHelmetIndex);
    if (helmet) helmet->SetActive(shown);
}

void HelmetsViewer::RandomStartHelmet() {
    if (shopInfo->randomStartSelect) {
        std::vector<RandomIndexList> others = OwnedHelmets(*shopInfo);
        // Leaving out the worn helmet makes each draw a change: with (0, 0) and (1, 2) owned and
        // (1, 2) worn, only (0, 0) can come. If nothing else is owned, the worn one stays.
        std::erase_if(others, [this](const RandomIndexList& owned) {
            return owned.indexList == shopInfo->currentListIndex && owned.indexHelmet == shopInfo->currentHelmetIndex;
        });
        if (const auto drawn = ListExtensions::GetRandom(others)) shopInfo->Wear(drawn->indexList, drawn->indexHelmet);
    }
    SetCurrentHelmets();
}

void RandomButtonShop::PresButton() {
    // Changes the asset alone; the file gets the new value at the next save.
    shopInfo->randomStartSelect = !shopInfo->randomStartSelect;
    ShowSwitch();
}

void RandomButtonShop::ShowSwitch() {
    object().Get<ui::Image>()->color = shopInfo->randomStartSelect ? active : unActive;
}

// Built anew at each enabling, so a payout of 150 reads "+150".
void Button_AdCoins_MBeh::OnEnable() { _text->text = "+" + std::to_string(_shopInfo->adCoinsCount); }

}  // namespace older
