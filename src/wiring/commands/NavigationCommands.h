// Commands that show views, move through the navigation graph and shut out input.
#pragma once

#include "base/ids/Ids.h"
#include "base/interface/Layers.h"
#include "base/wiring/Commands.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/View.h"

// Each command holds its choices in fields and passes them on when it runs, to the interface layer
// or to the input blocker. Views, graph controllers and nodes are given by name, and the names are
// looked up only at that moment, not when the command is set up. A type ending in _MBeh wraps the
// command above it in CfCmd_Base_T_MBeh and adds nothing of its own.
struct CfCmd_Wm_ViewShow : CfCmd_Base {
    bool _value = false;
    std::string _categoryName;
    std::string _viewName;
    FIELDS(_value, _categoryName, _viewName)

    // The names to choose from.
    [[nodiscard]] static auto Categories() { return Wm_Extensions::CollectCategoryList(); }
    // The list depends on the category chosen so far, so it has to be collected again after
    // _categoryName changes.
    [[nodiscard]] auto Views() const { return Wm_Extensions::CollectViewList(_categoryName); }

    // Both branches need the same two names. A command left at its default _value hides the view.
    void Run() override { _value ? ui::ShowView(_categoryName, _viewName) : ui::HideView(_categoryName, _viewName); }
};
struct CfCmd_Wm_ViewShow_MBeh : CfCmd_Base_T_MBeh<CfCmd_Wm_ViewShow> {};

struct CfCmd_Wm_Graph_GoToNode : CfCmd_Base {
    std::string _graphControllerName;
    std::string _nodeName;
    FIELDS(_graphControllerName, _nodeName)

    static constexpr IdList Ids = UiNodeIds::Ids;

    // The controller is found anew on every run, so no reference to it is kept that could go stale
    // between runs.
    void Run() override { ui::GraphController::Find(_graphControllerName)->GoToNode(_nodeName); }
};
struct CfCmd_Wm_Graph_GoToNode_MBeh : CfCmd_Base_T_MBeh<CfCmd_Wm_Graph_GoToNode> {};

struct CfCmd_Wm_BackButton_Enable : CfCmd_Base {
    bool _value = false;
    FIELDS(_value)

    void Run() override { ui::Back::SetEnabled(_value); }
};
struct CfCmd_Wm_BackButton_Enable_MBeh : CfCmd_Base_T_MBeh<CfCmd_Wm_BackButton_Enable> {};

// Adds or removes one reason for blocking.
struct CfCmd_InputBlocker : CfCmd_Base {
    bool _isBlock = false;
    // The command that lifts a block has to carry the same reason as the one that set it.
    std::string _reason;
    FIELDS(_isBlock, _reason)

    void Run() override { InputBlocker::Instance()->Block(_reason, _isBlock); }
};
struct CfCmd_InputBlocker_MBeh : CfCmd_Base_T_MBeh<CfCmd_InputBlocker> {};
