// The helmets: their pictures in the shop, and the one on the hero's head. A helmet is named by its page and its place
// there; (0, 0) is the free one.
#pragma once

#include "older/core/OlderRoot.h"
#include "older/settings/Saves.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace older {

// One page of the shop.
struct HelmetsImageList {
    std::vector<Ref<ui::Image>> helmetsImage;
    FIELDS(helmetsImage)

    std::vector<Ref<ui::RectTransform>> rectTransform;  // Each picture's parent: the cell that takes its taps.
};

// Keeps the pictures in step with what is owned, and puts on a helmet whose cell is tapped.
class ShopDateComponent : public Behaviour {
public:
    Ref<ShopInfo> shopInfo;
    std::vector<HelmetsImageList> helmetsImages;
    FIELDS(shopInfo, helmetsImages)

    bool isShopOpened = false;

    [[nodiscard]] int order() const override { return CreationOrder::ShopData; }

    // Those of the page that can still be bought.
    [[nodiscard]] std::vector<int> LockedHelmets(int page) const;
    // Also puts it on.
    void UnlockHelmet(int page, int helmet);

private:
    void OnCreate() override { Init(); }
    void OnStart() override;
    void Update() override;

    void Init();
    void TintOwnedHelmets();
    void WearHelmetOfCell(const std::string& cellName);

    Ref<PlayerView> playerView;
};

// One page's models on the hero; an entry may be unset.
struct HelmetsMeshes {
    std::vector<Ref<SceneObject>> helmets;
    FIELDS(helmets)
};

struct RandomIndexList {
    int indexList = 0;
    int indexHelmet = 0;
};

class HelmetsViewer : public Behaviour {
public:
    std::vector<HelmetsMeshes> helmetsMeshes;
    Ref<ShopInfo> shopInfo;
    FIELDS(helmetsMeshes, shopInfo)

    void SetCurrentHelmets();
    void SetEnableCurrentHelmet(bool shown);

private:
    void OnStart() override { RandomStartHelmet(); }
    void RandomStartHelmet();
};

// The switch for starting each run in another owned helmet; it tints the image on its object.
class RandomButtonShop : public Behaviour {
public:
    Ref<ShopInfo> shopInfo;
    Color active, unActive;
    FIELDS(shopInfo, active, unActive)

    void PresButton();

private:
    void OnCreate() override { ShowSwitch(); }
    void ShowSwitch();
};

// The label of the button for free coins.
class Button_AdCoins_MBeh : public Behaviour {
public:
    Ref<ShopInfo> _shopInfo;
    Ref<ui::Text> _text;
    FIELDS(_shopInfo, _text)

private:
    void OnEnable() override;
};

}  // namespace older
