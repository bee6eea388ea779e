// Buying and browsing: the frame that marks the worn helmet and rolls for a new one, and the pages that slide sideways.
// Lengths are canvas units.
#pragma once

#include <optional>

#include "older/shop/Helmets.h"

namespace engine {
class Animator;
}

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace older {

class ShopSwipe;

inline constexpr int kShopPages = 4;

// Sits on the frame, which has the same parent as the pages.
class HelmetSelectorComponent : public Behaviour {
public:
    Ref<ShopSwipe> shopSwipe;
    Ref<ShopDateComponent> shopDateComponent;
    std::vector<Ref<ui::Button>> buttons;         // Locked during a roll.
    Ref<ui::RectTransform> exampleRectTransform;  // The cell around which the frame is drawn up.
    Ref<Animator> dontHaveCoin;
    Ref<ui::Text> buttonBuyText;
    // The buy button, greyed on a page that has nothing left to sell, and the coin beside its price.
    Ref<ui::Button> buttonBuy;
    Ref<SceneObject> buttonBuyCoin;
    FIELDS(shopSwipe, shopDateComponent, buttons, exampleRectTransform, dontHaveCoin, buttonBuyText, buttonBuy,
           buttonBuyCoin)

    // Buys a random locked helmet of the page in view.
    void StartSelected();
    // Opens the gift box.
    void AddCoins();
    void UpdatePrice(int page);
    // Frames the worn helmet, unless a roll is running.
    void SetCurrentPosition();

private:
    // A helmet that has been paid for, and that the roll has not settled on yet.
    struct Roll {
        int page = 0;
        int helmet = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    // The files are written at each of these three, and the coins of a running roll are already spent.
    void OnDisable() override { CutRollShort(); }
    void OnPause(bool paused) override;
    void OnQuit() override { CutRollShort(); }

    void SetSelectorPosition(int page, int helmet);
    void StartSelectedHelmet(int page);
    Routine SelectHelmet();
    void SetSelectorRandomPosition();
    void SelectHelmetImage();
    void CutRollShort();
    void SetButtonsInteractable(bool interactable);
    // The price of the page, or that every helmet of it is owned.
    void ShowBuyButton();

    Ref<CanvasController> canvas;
    Ref<ui::RectTransform> selectorRectTransform;
    Vec2 offset;  // How far the frame's anchors stand out from a cell's.
    int price = 0;
    int pricedPage = 0;
    std::optional<Roll> _roll;
    RoutineHandle selectCoroutine;
};

// Lays the pages side by side, one screen apart, and slides them by a drag anywhere or by the arrows.
class ShopSwipe : public Behaviour {
public:
    std::vector<Ref<ui::RectTransform>> shopList;
    Ref<HelmetSelectorComponent> selector;
    FIELDS(shopList, selector)

    int CurrentShopIndex = 0;

    // -1 for the previous page, 1 for the next.
    void SwipeButton(float delta);
    void ResetTouch();
    [[nodiscard]] const ui::RectTransform& GetHelmetsListRect(int page) const { return *shopList.at(page); }

private:
    void OnCreate() override { LayOut(); }
    void Update() override;

    [[nodiscard]] float RestingPlace(int page) const {
        return screenWidth * static_cast<float>(page - CurrentShopIndex);
    }
    void LayOut();
    void Drag();
    void Snap();
    void Settle();
    void TurnTo(int page);

    float screenWidth = 0;
    float startTouch = 0;
    bool swipeButtonPresed = false;  // The release that clicks an arrow must not snap the pages back.
};

class CanvasShopController : public Behaviour {
public:
    Ref<ShopSwipe> Swiper;

private:
    void OnCreate() override;
};

class CanvasButtonController : public Behaviour {
public:
    void SwipeButtons(float delta);
};

}  // namespace older
