// Commands that choose the hero's look, and that load looks and pieces of equipment into views.
#pragma once

#include <string>
#include <vector>

#include "base/ids/Ids.h"
#include "base/views/ResView.h"
#include "base/wiring/Commands.h"
#include "base/wiring/GameObjProvider.h"
#include "base/wiring/Providers.h"
#include "wiring/events/CommandHosts.h"

struct CfCmd_PlayerViewRes : CfCmd_Game_Base {
    std::string _resPath;
    FIELDS(_resPath)

    static constexpr IdList Ids = ResIds::Ids_Player;

    void Run(Contexts& contexts) override;
};
struct CfCmd_PlayerViewRes_MBeh : CfCmd_Base_T_MBeh<CfCmd_PlayerViewRes> {};

// Steps to the next or the previous look.
struct CfCmd_PlayerViewRes_Cycle : CfCmd_Game_Base {
    bool _isNext = false;
    bool _allowRotate = false;  // Goes round at the ends instead of stopping there.
    FIELDS(_isNext, _allowRotate)

    void Run(Contexts& contexts) override;
};
struct CfCmd_PlayerViewRes_Cycle_MBeh : CfCmd_Base_T_MBeh<CfCmd_PlayerViewRes_Cycle> {};

// Loads a look into the hero's view, which then knows the look's parts by name and hears its animation events.
struct CfCmd_ReloadPlayerViewRes : CfCmd_Base {
    Ref<ResView_MBeh> _resView;
    std::string _resPath;
    Ref<IStringProvider> _providerString;
    Ref<GameObjProvider> _gameObjProviderTo;
    Ref<OnAnimEvent_String_Commands_MBeh> _onAnimEventsDelegate;
    FIELDS(_resView, _resPath, _providerString, _gameObjProviderTo, _onAnimEventsDelegate)

    void Run() override;
};
struct CfCmd_ReloadPlayerViewRes_MBeh : CfCmd_Base_T_MBeh<CfCmd_ReloadPlayerViewRes> {};

struct CfCmd_ViewResId_To_ResView : CfCmd_Base {
    Ref<IStringProvider> _stringProvider;
    std::vector<Ref<ResView_MBeh>> _resViews;
    FIELDS(_stringProvider, _resViews)

    void Run() override;
};
struct CfCmd_ViewResId_To_ResView_MBeh : CfCmd_Base_T_MBeh<CfCmd_ViewResId_To_ResView> {};

// Shows one part of a piece of equipment as it looks at its level. Where there is no such part, the views are emptied.
struct CfCmd_View_FromEquipInfoResId : CfCmd_Game_Base {
    int _resIdIndex = 0;
    std::vector<Ref<ResView_MBeh>> _resViews;
    Ref<ProviderGameEnt_Base_MBeh> _equipEntProvider;
    FIELDS(_resIdIndex, _resViews, _equipEntProvider)

    void Run(Contexts& contexts) override;
};
struct CfCmd_View_FromEquipInfoResId_MBeh : CfCmd_Base_T_MBeh<CfCmd_View_FromEquipInfoResId> {};
