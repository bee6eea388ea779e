// The helmet shop: pages of slots, of which the player wears an unlocked one, or unlocks one of the page in view by
// lot.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/wiring/Commands.h"
#include "base/wiring/Entries.h"
#include "menus/progress/CallToActionButton.h"
#include "menus/progress/Showings.h"
#include "platform/ui/PagedScroll.h"
#include "schema/Contexts.h"

class Shop_MBeh;

class Shop_Item_MBeh : public GameBehaviour {
public:
    Ref<ui::Button> _button;
    Color _locked{0, 0, 0, 1};  // Of the icon.
    Ref<ui::Image> _icon;
    Ref<SceneObject> _selected;
    FIELDS(_button, _locked, _icon, _selected)

    Ref<Shop_MBeh> Shop;
    int Index = 0;

    [[nodiscard]] IEquipInfo* EquipInfo() const { return _equipInfo; }
    void EquipInfo(IEquipInfo* info);
    [[nodiscard]] bool IsLocked() const { return _isLocked; }
    void IsLocked(bool value);
    [[nodiscard]] bool IsSelected() const { return _isSelected; }
    void IsSelected(bool value);

    void OnButton();

private:
    void OnCreate() override;

    bool _isLocked = false;
    bool _isSelected = false;
    IEquipInfo* _equipInfo = nullptr;  // The catalogue outlives every screen.
};

class Shop_MBeh : public GameBehaviour {
public:
    Ref<ui::Image> _buyInputBlocker;  // Takes the presses while the pages move.
    Ref<ui::Button> _buttonBuy;
    Ref<ui::Button> _buttonAd;
    Ref<SceneObject> _allUnlocked;  // These two speak of the page in view.
    Ref<SceneObject> _allUnlocked_Not;
    Ref<SceneObject> _page0;  // Its children are the slots; the other pages are copies of it.
    Ref<ui::PagedScroll> _pagedScroll;
    FIELDS(_buyInputBlocker, _buttonBuy, _buttonAd, _allUnlocked, _allUnlocked_Not, _page0, _pagedScroll)

    // The marked slot: the worn helmet's, but for the time of a roulette.
    [[nodiscard]] int SelectedI() const { return _selectedI; }
    void SelectedI(int index);

    void OnPressItem(Contexts& contexts, int index);
    void OnButtonBuy();
    void OnButtonAd();
    void Buy_Success(Contexts& contexts);
    void Ad_Fail();
    void BuyInternal(Contexts& contexts, int unlockI, int pageI);
    void RefreshUnlockedOnPage(Contexts& contexts, int index);
    void OnChangePageBegin();
    void OnChangePageEnd(int index);

private:
    struct Roulette {
        int pageI = 0;
        std::optional<int> pick;
        int price = 0;  // Paid as the roulette began, but given back by a save until it has given the helmet.
    };

    void OnEnable() override;
    void OnDisable() override;
    // The game saves right after these two, and the coins of a running roulette are already spent.
    void OnPause(bool paused) override;
    void OnQuit() override { SettleRoulette(RunningGame()); }

    void Init(Contexts& contexts);
    void Refresh(Contexts& contexts);
    void Ad_Success();
    [[nodiscard]] std::vector<int> LockedOnPage(Contexts& contexts, int pageI) const;
    // Fills `_buff` from the page in view. Having none is logged.
    [[nodiscard]] bool CollectCandidates(Contexts& contexts);
    Routine RandomBuyAnim(Contexts& contexts);
    void PickCandidate();
    // Ends a running roulette on its present pick.
    void SettleRoulette(Contexts& contexts);

    int _selectedI = -1;
    int _itemsPerPage = -1;
    bool _isInit = false;
    int _lastPrice = 0;  // Of the purchase under way; 0 for an advertisement.
    std::vector<IEquipInfo*> _equipInfos;
    std::vector<Ref<Shop_Item_MBeh>> _shopItems;  // By helmet.
    Showings _enableDisableCount;
    std::vector<int> _buff;  // The candidates of the purchase under way.
    std::optional<Roulette> _roulette;
    RoutineHandle _rouletteRoutine;
};

// Switches whether a helmet is drawn at random after each lost attempt.
class Ui_Toggle_RandomHelmet_MBeh : public GameBehaviour {
public:
    Ref<ui::Image> _icon;
    Color _colorOn{1, 1, 1, 1};
    Color _colorOff{1, 1, 1, 1};
    Ref<ui::Button> _button;
    FIELDS(_icon, _colorOn, _colorOff, _button)

    void OnButton();
    void Refresh(GameStateContext& state);

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(RunningGame().gameState); }
};

// Calls for attention while the player can pay for the next helmet.
class Button_Shop_MBeh : public CallToActionButton {
    bool IsWaiting(Contexts& contexts) override;
};

// Character templates by index and by name. No shipped scene has one.
class ShopToyPrefabs : public Behaviour {
public:
    std::vector<Ref<SceneObject>> _values;
    FIELDS(_values)

    [[nodiscard]] static Ref<ShopToyPrefabs> Instance();

    [[nodiscard]] Ref<SceneObject> Get(int index) const { return _values.at(index); }
    // Ignores letter case; -1 for an unknown name.
    [[nodiscard]] int PlayerNameToIndex(const std::string& name) const;

private:
    void OnCreate() override;
};
