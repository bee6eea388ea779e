// Lays the scene out for a first start, with the hero on his island behind the menu, or for a restart in mid-air.
#pragma once

#include "older/core/OlderRoot.h"
#include "older/settings/LevelSettings.h"
#include "older/settings/Saves.h"

namespace engine::ui {
class Canvas;
}  // namespace engine::ui

namespace older {

class StartManagerScript : public Behaviour {
public:
    // The hero's object, the camera's, and whatever else belongs to that layout.
    using Layout = std::vector<Ref<SceneObject>>;

    Ref<View> _view;
    Layout _firstStartObjects, _secondStartObject;
    Ref<Model> _model;
    Ref<ui::Canvas> canvas;
    Ref<LevelSettings> levelInfo;
    Ref<OptionsInfo> optionsInfo;
    Ref<ShopInfo> shopInfo;
    Ref<SceneObject> startBG;
    Ref<CanvasController> canvasController;
    FIELDS(_view, _firstStartObjects, _secondStartObject, _model, canvas, levelInfo, optionsInfo, shopInfo, startBG,
           canvasController)

    [[nodiscard]] int order() const override { return CreationOrder::StartManager; }
    // It sets everything else in motion, so it starts last.
    [[nodiscard]] int startOrder() const override { return 1; }

private:
    void OnCreate() override;
    void OnStart() override;

    static void SetActiveObjects(const Layout& objects, bool active);
    void SetUpPointsForRestart();
    void SetUpView(const Layout& objects);
};

}  // namespace older
