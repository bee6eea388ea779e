/*
 * Runs the shop's pages and the paid draw of a random helmet. ShopSwipe moves the pages by drag or
 * button and tells the selector which page to price. StartSelected takes the price and opens a
 * roll, during which the frame jumps among that page's locked helmets; the one it rests on at the
 * end is unlocked, worn and saved. While _roll is set, SetCurrentPosition leaves the frame alone
 * and no second roll can start.
 */
#include "older/shop/Selector.h"

#include "base/util/ValueHelpers.h"
#include "older/hud/CanvasController.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Clock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"

namespace older {
namespace {

constexpr int kFirstPagePrice = 1000;

float PointerX() { return Input::pointerPosition().x / ui::ScaleFactor(); }

// A page is as wide as its parent, so both of its edges are offset alike.
float PlaceOf(const ui::RectTransform& page) { return page.offsetMin().x; }

void Place(ui::RectTransform& page, float x) {
    page.SetOffsetMin({x, 0});
    page.SetOffsetMax({x, 0});
}

}  // namespace

void HelmetSelectorComponent::OnCreate() {
    selectorRectTransform = object().Get<ui::RectTransform>();
    // The frame's margin around a cell, measured before the frame is first moved. If the upper
    // anchors are 0.27 and 0.25, it is 0.02, and a cell from 0.1 to 0.3 is framed from 0.08 to
    // 0.32.
    offset = selectorRectTransform->anchorMax - exampleRectTransform->anchorMax;
}

void HelmetSelectorComponent::OnStart() {
    canvas = Scenes::FindFirst<CanvasController>();
    UpdatePrice(shopSwipe->CurrentShopIndex);
    SetCurrentPosition();
}

void HelmetSelectorComponent::OnPause(bool paused) {
    // A pause ends the roll at once, so the helmet already paid for is given and saved.
    if (paused) CutRollShort();
}

void HelmetSelectorComponent::UpdatePrice(int page) {
    // Page 2 costs 3000. A page out of range keeps the former price and page, but the button is
    // still refreshed.
    if (page >= 0 && page < kShopPages) {
        price = kFirstPagePrice * (page + 1);
        pricedPage = page;
    }
    ShowBuyButton();
}

// A full page would otherwise offer a purchase that can give nothing.
void HelmetSelectorComponent::ShowBuyButton() {
    const bool isFull = shopDateComponent->LockedHelmets(pricedPage).empty();
    buttonBuyText->text = isFull ? "All owned" : std::to_string(price);
    if (buttonBuyCoin) buttonBuyCoin->SetActive(!isFull);
    if (buttonBuy) buttonBuy->interactable = !_roll && !isFull;
}

void HelmetSelectorComponent::SetSelectorPosition(int page, int helmet) {
    const ui::RectTransform& cell = *shopDateComponent->helmetsImages.at(page).rectTransform.at(helmet);
    selectorRectTransform->anchorMin = cell.anchorMin - offset;
    selectorRectTransform->anchorMax = cell.anchorMax + offset;
    // The frame takes on its page's offset, and so moves along with it.
    Place(*selectorRectTransform, PlaceOf(shopSwipe->GetHelmetsListRect(page)));
}

void HelmetSelectorComponent::SetCurrentPosition() {
    const ShopInfo& shop = *shopDateComponent->shopInfo;
    if (!_roll) SetSelectorPosition(shop.currentListIndex, shop.currentHelmetIndex);
}

void HelmetSelectorComponent::StartSelected() {
    if (_roll) return;
    const int page = shopSwipe->CurrentShopIndex;
    // A full page would be drawn from for ever; its button is greyed and says why.
    if (shopDateComponent->LockedHelmets(page).empty()) return;
    // Having exactly the price is enough, and leaves 0 coins.
    if (shopDateComponent->shopInfo->coinsCount < price) {
        dontHaveCoin->SetTrigger("t_ShowMassage");
    } else {
        StartSelectedHelmet(page);
        shopDateComponent->shopInfo->coinsCount -= price;
    }
    canvas->ShowCoins();
}

void HelmetSelectorComponent::StartSelectedHelmet(int page) {
    SetButtonsInteractable(false);
    // Must be set before the frame is placed, since the drawn helmet is stored in it.
    _roll = Roll{page};
    SetSelectorRandomPosition();  // So that there is a helmet to give, however early the roll is cut short.
    selectCoroutine = StartRoutine(SelectHelmet());
}

// The frame jumps about, ever slower, for five seconds.
Routine HelmetSelectorComponent::SelectHelmet() {
    float travelled = 0;
    // Speed falls by 20 a second from 100, and a jump comes after each 10 units travelled: about
    // every 0.1 s at first, every half second once speed is near 20. Unscaled time keeps the roll
    // going when game time is slowed or stopped.
    for (float speed = 100; speed >= 0.1f;) {
        travelled += speed * Clock::unscaledDeltaTime();
        speed = Math::MoveTowards(speed, 0, Clock::unscaledDeltaTime() * 20);
        if (travelled >= 10) {
            SetSelectorRandomPosition();
            travelled = 0;
        }
        co_await NextFrame();
    }
    SelectHelmetImage();
}

void HelmetSelectorComponent::SetSelectorRandomPosition() {
    // Needs a locked helmet on the page, or value() throws; StartSelected checks this before a
    // roll begins.
    _roll->helmet = ListExtensions::GetRandom(shopDateComponent->LockedHelmets(_roll->page)).value();
    SetSelectorPosition(_roll->page, _roll->helmet);
}

void HelmetSelectorComponent::SelectHelmetImage() {
    // The roll is cleared first, because UnlockHelmet leads back to SetCurrentPosition, and
    // ShowBuyButton greys the button while a roll is set.
    const Roll won = *std::exchange(_roll, std::nullopt);
    shopDateComponent->UnlockHelmet(won.page, won.helmet);
    SetButtonsInteractable(true);
    // Follows the general enabling, so that a page which has just become full still ends with its
    // buy button greyed.
    ShowBuyButton();
    // The price was taken when the roll began, but is saved only now, with the helmet, so that a kill during the roll
    // leaves the coins of before it.
    InforamationManager::SaveNow();
}

void HelmetSelectorComponent::CutRollShort() {
    if (!_roll) return;
    // Otherwise the routine could go on to its own end and give a helmet with no roll left to
    // read.
    selectCoroutine.Stop();
    SelectHelmetImage();
}

void HelmetSelectorComponent::SetButtonsInteractable(bool interactable) {
    for (const Ref<ui::Button>& button : buttons) button->interactable = interactable;
}

// Adds nothing to the count itself; it refreshes the display and starts the gift timeline.
void HelmetSelectorComponent::AddCoins() {
    canvas->ShowCoins();
    canvas->TimelineShopMange(ShopTimeline::Gift);
}

void ShopSwipe::LayOut() {
    screenWidth = ui::CanvasSize().x;
    for (int page = 0; page < std::ssize(shopList); ++page) Place(*shopList[page], RestingPlace(page));
}

void ShopSwipe::Update() {
    screenWidth = ui::CanvasSize().x;  // The window can be resized.
    if (Input::wasPointerPressed()) {
        ResetTouch();
    } else if (Input::isPointerHeld()) {
        Drag();
    } else if (!Input::wasPointerReleased()) {
        Settle();
    } else if (!swipeButtonPresed) {
        Snap();
    }
    selector->SetCurrentPosition();
}

void ShopSwipe::ResetTouch() {
    startTouch = PointerX();
    swipeButtonPresed = false;
}

void ShopSwipe::Drag() {
    for (const Ref<ui::RectTransform>& page : shopList) Place(*page, PlaceOf(*page) + PointerX() - startTouch);
    // The start moves to the pointer, so the next frame adds only the movement since this one.
    ResetTouch();
}

// To the page nearest the view; of two, the later.
void ShopSwipe::Snap() {
    int nearest = 0;
    for (int page = 0; page < std::ssize(shopList); ++page) {
        // With pages at -200 and 200, the equal distance lets page 1 replace page 0.
        if (std::abs(PlaceOf(*shopList[page])) <= std::abs(PlaceOf(*shopList[nearest]))) nearest = page;
    }
    TurnTo(nearest);
}

void ShopSwipe::Settle() {
    for (int page = 0; page < std::ssize(shopList); ++page) {
        // Each frame covers a share of what is left: at 0.02 s a fifth, so a gap of 100 shrinks to
        // 80, then 64.
        Place(*shopList[page], Math::Lerp(PlaceOf(*shopList[page]), RestingPlace(page), Clock::deltaTime() * 10));
    }
}

void ShopSwipe::SwipeButton(float delta) {
    // Only exactly -1 or 1 turns a page, and the first and last pages do not wrap round.
    const bool canTurn = (delta == -1 && CurrentShopIndex != 0) || (delta == 1 && CurrentShopIndex != kShopPages - 1);
    if (!canTurn) return;
    swipeButtonPresed = true;
    TurnTo(CurrentShopIndex + static_cast<int>(delta));
}

// Sets page and price together, as StartSelected reads both. The pages themselves slide later, in
// Settle.
void ShopSwipe::TurnTo(int page) {
    CurrentShopIndex = page;
    selector->UpdatePrice(page);
}

void CanvasShopController::OnCreate() { Swiper = object().FindInChildren<ShopSwipe>(); }

void CanvasButtonController::SwipeButtons(float delta) {
    object().Get<CanvasShopController>()->Swiper->SwipeButton(delta);
}

}  // namespace older
