// The mission screen: the achievements that are not claimed yet, the completed ones first.
#pragma once

#include <string>
#include <vector>

#include "base/localization/LocalizedText.h"
#include "base/wiring/Commands.h"
#include "base/wiring/Entries.h"
#include "menus/progress/CallToActionButton.h"
#include "menus/progress/Showings.h"
#include "platform/ui/PagedScroll.h"
#include "platform/ui/Text.h"
#include "schema/Contexts.h"

// Author it inactive: its texts cannot be written before it has a mission.
struct Ui_Achieve_Item_MBeh : Behaviour {
    Ref<ui::Image> _progress;
    std::vector<Ref<LocalizedTextUi>> _texts_Desc;  // Each with a StringFormat_AchieveEnt_MBeh.
    std::vector<Ref<ui::Text>> _texts_Coins;
    CommandList _readyCommands;
    CommandList _unreadyCommands;
    FIELDS(_progress, _texts_Desc, _texts_Coins, _readyCommands, _unreadyCommands)

    int EntId = 0;  // Of the achievement shown.

    void Refresh(Contexts& contexts, AchieveEntity& ent);
    void RefreshProgress(Contexts& contexts, const AchieveEntity& ent);
};

// Puts the description of an item's mission in the place of any text.
struct StringFormat_AchieveEnt_MBeh : StringFormat_Base_MBeh {
    Ref<Ui_Achieve_Item_MBeh> UiAchieveItemMBeh;
    FIELDS(UiAchieveItemMBeh)

    std::string StringFormat(const std::string& str) override;
};

class Ui_Achieve_Window_MBeh : public GameBehaviour {
public:
    Ref<SceneObject> _page0;  // The other pages are copies of it. It stays, also with no mission left.
    Ref<ui::PagedScroll> _pagedScroll;
    FIELDS(_page0, _pagedScroll)

    [[nodiscard]] static int CalcPageCount(int itemsTotal, int itemsPerPage);

    void Refresh(Contexts& contexts);
    void Init(const std::vector<AchieveEntity*>& achieveEnts);

private:
    void OnEnable() override;
    void OnDisable() override;

    int _itemsPerPage = 0;
    bool _isInit = false;
    Showings _enableDisable;
};

// Calls for attention while a mission can be claimed.
class Button_Achievements_MBeh : public CallToActionButton {
private:
    bool IsWaiting(Contexts& contexts) override;
    void OnDestroy() override;

    Group<AchieveEntity>* _claimGroup = nullptr;  // Its context outlives every scene.
};

struct CfCmd_Achieve_Claim : CfCmd_Game_Base {
    Ref<Ui_Achieve_Item_MBeh> _achieveItem;
    FIELDS(_achieveItem)

    void Run(Contexts& contexts) override { contexts.Services.CmdEnt->Achieve_Claim(contexts, _achieveItem->EntId); }
};
struct CfCmd_Achieve_Claim_MBeh : CfCmd_Base_T_MBeh<CfCmd_Achieve_Claim> {};

struct CfCmd_AchieveWindow_Refresh : CfCmd_Game_Base {
    Ref<Ui_Achieve_Window_MBeh> _window;
    Ref<SceneObject> _getInParent;  // Without a window, the nearest one at or above this object.
    FIELDS(_window, _getInParent)

    void Run(Contexts& contexts) override;
};
struct CfCmd_AchieveWindow_Refresh_MBeh : CfCmd_Base_T_MBeh<CfCmd_AchieveWindow_Refresh> {};
