/*
 * Chooses between two layouts of the scene from the flags that the previous run left in the game
 * state. OnCreate switches the objects, points the shared view at the chosen hero and camera, and
 * gives the model its level number before the model's own OnCreate reads it. OnStart then opens
 * the shop or sends the hero on his way, and clears the flags it has used.
 */
#include "older/core/StartManager.h"

#include "base/config/SavedValues.h"
#include "base/ids/AnimIds.h"
#include "older/camera/CameraController.h"
#include "older/core/Model.h"
#include "older/hero/PlayerView.h"
#include "older/hud/CanvasController.h"
#include "platform/graphics/Camera.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"

namespace older {

void StartManagerScript::OnCreate() {
    GameStateInformation& state = levelInfo->gameState;
    state.isPlayerLive = true;

    // A restart that leads to the shop uses the first layout, yet still restores the saved level
    // and colours below.
    const bool inMidAir = state.isGameRestarted && !state.isShopOpen;
    SetActiveObjects(_firstStartObjects, !inMidAir);
    SetActiveObjects(_secondStartObject, inMidAir);
    // Must happen before the model places its first enemy, which hangs from the last remaining
    // point.
    if (inMidAir) SetUpPointsForRestart();
    SetUpView(inMidAir ? _secondStartObject : _firstStartObjects);

    if (state.isGameRestarted) {
        _model->number = state.currentLevelNumber;
        // The model's OnCreate has not run yet, so only calls that need nothing beyond its wired
        // fields work here.
        _model->SetLevelColor(state.currentLevelColorIndex);
    } else {
        const int lastLevel = static_cast<int>(levelInfo->enemySettings.levels.size()) - 1;
        // With 10 levels, a setting of 12 starts at level 9.
        _model->number = Math::Clamp(levelInfo->startLevelTest, 0, lastLevel);
    }

    // Read before the next line sets the switch, or this start would already find it on.
    startBG->SetActive(!SavedValues::ReadSwitch(PrefKeys::StartBG));
    Prefs::SetInt(PrefKeys::StartBG, 1);
    object().Get<InforamationManager>()->Init(this);
}

void StartManagerScript::OnStart() {
    GameStateInformation& state = levelInfo->gameState;
    if (state.isGameRestarted && state.isShopOpen) {
        canvasController->TimelineShopMange(ShopTimeline::Open);
        _view->camera->cameraAnimator->SetTrigger(AnimIds::t_ShowShop);
        state.isShopOpen = false;
    } else if (state.isGameRestarted) {
        _view->player->NextPoint();
        _view->camera->StartMoveCamera();
        canvasController->ShowLevelInfo();
    }
    canvasController->ApplyStartAudioButtons(*optionsInfo);
    canvas->worldCamera = _view->camera->object().FindInChildren<Camera>();
    // Cleared after its last use here, so a later load counts as a first start unless the flag is
    // set again.
    state.isGameRestarted = false;
}

void StartManagerScript::SetActiveObjects(const Layout& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        // Empty entries in a layout are allowed, but not in its first two places, which SetUpView
        // reads.
        if (object) object->SetActive(active);
    }
}

void StartManagerScript::SetUpPointsForRestart() { _model->ClearPoints(); }

void StartManagerScript::SetUpView(const Layout& objects) {
    _view->player = objects.at(0)->Get<PlayerView>();
    _view->camera = objects.at(1)->Get<CameraView>();
}

}  // namespace older
