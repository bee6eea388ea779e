// What the player sees of the interface, and whether it takes touches.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/util/Reasons.h"
#include "platform/scene/Behaviour.h"
#include "schema/Services.h"

namespace engine::ui {
class Raycaster;
}  // namespace engine::ui

// Keeps no state: the navigation graph knows which layer is shown.
struct WmLayerService : Object, IWmLayerService {
    void ShowLayer(const std::string& layerName) override;
    void SendEvent(const std::string& eventName) override;
    void HideTopLayer() override;
    void BlockInput(const std::string& reason, bool value) override;
};

// Lets a full-screen overlay take every touch for as long as any reason is held.
class InputBlocker : public Behaviour {
public:
    Ref<ui::Raycaster> _graphicRaycaster;
    FIELDS(_graphicRaycaster)

    // Unset when no loaded scene has one.
    [[nodiscard]] static Ref<InputBlocker> Instance();

    // A reason that was added twice has to be removed twice.
    void Block(const std::string& reason, bool value);

protected:
    void OnCreate() override;

private:
    Reasons _reasons;
};

// The names among which a view command can choose.
namespace Wm_Extensions {
[[nodiscard]] std::vector<std::string> CollectCategoryList();
// Nothing for an empty or unknown category.
[[nodiscard]] std::optional<std::vector<std::string>> CollectViewList(const std::string& categoryName);
}  // namespace Wm_Extensions
