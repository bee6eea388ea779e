/*
 * Routes requests about the interface to the navigation graph, the back action and the input
 * blocker. BlockInput goes through the service to the InputBlocker that registered itself in
 * OnCreate, which keeps its raycaster enabled while any reason is held. The remaining functions
 * list category and view names.
 */
#include "base/interface/Layers.h"

#include "base/ids/Ids.h"
#include "platform/core/Log.h"
#include "platform/scene/SingleInstance.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ViewNames.h"

void WmLayerService::ShowLayer(const std::string& layerName) {
    ui::GraphController::Find(UiNodeIds::Graph)->GoToNode(layerName);
}

void WmLayerService::SendEvent(const std::string& eventName) { ui::SendEvent(eventName); }

void WmLayerService::HideTopLayer() {
    if (ui::Back::CanExecute()) ui::Back::Execute();
}

void WmLayerService::BlockInput(const std::string& reason, bool value) {
    InputBlocker::Instance()->Block(reason, value);
}

Ref<InputBlocker> InputBlocker::Instance() { return SingleInstance<InputBlocker>::Get(); }

void InputBlocker::OnCreate() {
    SingleInstance<InputBlocker>::Set(this);
    // Applies the current reasons at once, whatever state the raycaster was loaded in.
    _graphicRaycaster->SetEnabled(_reasons.any());
    // The back key is blocked together with the touches.
    _graphicRaycaster->object().GetOrAdd<ui::BackKeyCatcher>();
}

void InputBlocker::Block(const std::string& reason, bool value) {
    if (value) {
        _reasons.Add(reason);
    } else if (!_reasons.Remove(reason)) {
        // Removing a reason that is not held leaves the raycaster as it was.
        return Log::Error("No such input blocker: " + reason);
    }
    _graphicRaycaster->SetEnabled(_reasons.any());
}

std::vector<std::string> Wm_Extensions::CollectCategoryList() {
    ui::ViewNames& names = ui::ViewNames::current();
    // The names are refreshed only while the list is empty; later calls reuse it.
    if (names.Categories().empty()) names.Refresh();
    return names.Categories();
}

std::optional<std::vector<std::string>> Wm_Extensions::CollectViewList(const std::string& categoryName) {
    if (categoryName.empty()) return std::nullopt;
    return ui::ViewNames::current().NamesIn(categoryName);
}
