// The main menu's cards for the arm, the shoulder and the leg. Each offers the next level of its piece.
#pragma once

#include <string>
#include <vector>

#include "base/wiring/Commands.h"
#include "base/wiring/Entries.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"
#include "schema/Contexts.h"

// Hides the cards until the first level is won, and then lets a tutorial bring them in.
class Ui_Equip : public GameBehaviour {
public:
    Ref<SceneObject> _itemsParent;
    CommandList _tutCommands;
    FIELDS(_itemsParent, _tutCommands)

private:
    void OnEnable() override;
};

class Ui_EquipItem_MBeh : public GameBehaviour {
public:
    Equip_Group _equipGroup = Equip_Group::Undefined;
    Ref<SceneObject> _active;  // While the catalogue has a look for the next level.
    Ref<SceneObject> _soldOut;
    Ref<ui::Button> _btnActive;
    std::vector<Ref<SceneObject>> _free;  // While the next level is offered for an advertisement.
    std::vector<Ref<SceneObject>> _nonFree;
    Ref<ui::CanvasGroup> _btnActiveCanvasGroup;
    std::vector<Ref<ui::Text>> _levelTexts;
    std::vector<Ref<ui::Text>> _buffs;
    std::vector<Ref<ui::Text>> _prices;
    std::vector<Ref<ui::Slider>> _progress;
    FIELDS(_equipGroup, _active, _soldOut, _btnActive, _free, _nonFree, _btnActiveCanvasGroup, _levelTexts, _buffs,
           _prices, _progress)

    // All three are of the level on offer.
    int LevelI = 0;
    int VisualLevelI = 0;
    IEquipInfo* EquipInfo = nullptr;  // Null when sold out.

    [[nodiscard]] Equip_Group EquipGroup() const { return _equipGroup; }

    void Refresh(Contexts& contexts);

private:
    void OnEnable() override { Refresh(RunningGame()); }
    void ShowPrice(Contexts& contexts);
    void ShowLevel(Contexts& contexts);
};

class Button_EquipBuy_MBeh : public GameBehaviour {
public:
    Ref<ui::Button> _button;
    Ref<Ui_EquipItem_MBeh> _equipItem;
    FIELDS(_button, _equipItem)

    void OnButton();
    // Buys, and refreshes the card by itself. The shipped cards wait for the purchase's result instead.
    Routine Buy(Contexts& contexts);

private:
    void OnStart() override;
};

struct CfCmd_UiEquipItem_Refresh : CfCmd_Game_Base {
    Ref<Ui_EquipItem_MBeh> _uiEquipItem;
    FIELDS(_uiEquipItem)

    void Run(Contexts& contexts) override { _uiEquipItem->Refresh(contexts); }
};
struct CfCmd_UiEquipItem_Refresh_MBeh : CfCmd_Base_T_MBeh<CfCmd_UiEquipItem_Refresh> {};
