/*
 * Fades the power bar's colours, sinks the hero's picture through the countdown to continue, shows
 * the enemy at which he fell and plays out the gift box. Both falls lower a picture once a frame
 * in a routine whose handle can be stopped to break them off. When the countdown or the gift is
 * over, control goes back to CanvasController, which plays the restart timeline. The gift's coins
 * are paid and saved before that, and its pictures are put back last.
 */
#include "older/hud/Panels.h"

#include "older/audio/Audio.h"
#include "older/enemies/PlanetView.h"
#include "older/hero/PController.h"
#include "older/hud/CanvasController.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/Input.h"
#include "platform/time/Clock.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace older {
namespace {

// Both anchors move by the same step, so the picture keeps its height; a negative step raises it.
void Lower(ui::RectTransform& rect, float step) {
    rect.anchorMin.y -= step;
    rect.anchorMax.y -= step;
}

}  // namespace

void BorderComponent::OnCreate() {
    borderImage = object().Get<ui::Image>();
    // The colours set in the scene serve as the enabled ones, and have to be read before
    // SetEnableColor makes them targets.
    startPowerBarColor = powerBarImage->color;
    startPowerColor = powerImage->color;
    SetEnableColor();
}

void BorderComponent::SetEnableColor() {
    tagColor = enableColor;
    powerBarTagColor = startPowerBarColor;
    powerTagColor = startPowerColor;
}

void BorderComponent::Update() {
    // A share of the gap that is left: at speed 1, a frame of 0.02 s closes 2 percent of it.
    // Unscaled time lets the fade go on while the game stands still.
    const float share = speedChangeColor * Clock::unscaledDeltaTime();
    borderImage->color = Math::Lerp(borderImage->color, tagColor, share);
    powerBarImage->color = Math::Lerp(powerBarImage->color, powerBarTagColor, share);
    powerImage->color = Math::Lerp(powerImage->color, powerTagColor, share);
}

void ContiniousScript::StartMovePlayer() {
    _circleBarImage->fillAmount = 1;
    _movePlayerCoroutine = StartRoutine(MovePlayer());
}

Routine ContiniousScript::MovePlayer() {
    const auto wayLeft = [this] { return _playerRectTransform->anchorMin.y - 0.5f; };
    // From an anchor of 0.9 the whole way is 0.4, so with steps of 0.01 the circle stands at 0.75
    // after 10 frames. A picture already at the middle skips the loop, and with it a division by
    // zero.
    for (const float wholeWay = wayLeft(); wayLeft() > 0;) {
        Lower(*_playerRectTransform, _step);
        _circleBarImage->fillAmount = Math::Clamp01(wayLeft() / wholeWay);
        co_await NextFrame();
    }
    // Not reached when StopMovePlayer has ended the countdown.
    ApplicationScript::Find()->controller->_canvasController->EndGamePanel();
}

void EnemyPicture::ShowEnemy() {
    const Ref<PlanetView>& enemy = ApplicationScript::Find()->controller->playerController->enemy;
    if (!enemy) return;
    const auto drawn = std::ranges::find_if(pictures, [&](const Ref<ModelSprite>& picture) {
        return picture->model && picture->model->name == enemy->name;
    });
    if (drawn != pictures.end()) object().Get<ui::Image>()->sprite = *drawn;
}

// Keeps the untouched look of the panel, which RestartImages brings back after a gift and whenever
// the panel is disabled.
void PresentPanelScript::OnCreate() {
    _playerImage = _playerRectTransform->object().Get<ui::Image>();
    _startImageBox = _boxImage->sprite;
    _playerStartImage = _playerImage->sprite;
    _startAnchoreMin = _playerRectTransform->anchorMin;
    _startAnchoreMax = _playerRectTransform->anchorMax;
}

void PresentPanelScript::StartPresentMovePlayer() {
    // Two falls at once would lower the picture twice a frame.
    _movePlayerCoroutine.Stop();
    _movePlayerCoroutine = StartRoutine(MovePlayer());
}

void PresentPanelScript::Update() {
    // A press counts during the fall alone. DestroyBox stops that routine, so further presses do
    // not pay again.
    if (Input::wasPointerPressed() && _movePlayerCoroutine.isRunning()) StartRoutine(DestroyBox());
}

float PresentPanelScript::landingHeight() const { return _boxImage->rectTransform().anchorMax.y - 0.075f; }

Routine PresentPanelScript::MovePlayer() {
    while (!_isPresentTaked && _playerRectTransform->anchorMin.y > landingHeight()) {
        Lower(*_playerRectTransform, _speed);
        co_await NextFrame();
    }
    // Started as a routine of its own, since it stops the handle of this one.
    if (!_isPresentTaked) StartRoutine(DestroyBox());
}

Routine PresentPanelScript::DestroyBox() {
    const Ref<Controller> controllers = ApplicationScript::Find()->controller;
    _isPresentTaked = true;
    _movePlayerCoroutine.Stop();
    AudioController::PlayRandomAudio(controllers->audioController->GetAudioSettings().tapPresentAudio,
                                     _playerRectTransform->object());
    _boxImage->sprite = _destroyedBox;
    _playerImage->sprite = _playerAttack;
    if (_particle) _particle->Play();
    _boxAnimator->SetTrigger("t_stopPressMe");
    SetUpEndPositionPlayer();
    _textCoins->text = "+" + std::to_string(shopInfo->adCoinsCount);
    // Paid and saved before the first wait: disabling the panel stops its routines, and the coins
    // must not depend on the rest being played.
    shopInfo->coinsCount = Math::SaturatingAdd(shopInfo->coinsCount, shopInfo->adCoinsCount);
    controllers->_canvasController->ShowCoins();
    InforamationManager::SaveNow();

    co_await RealSeconds(1.5f);
    controllers->_canvasController->PresentToRestartPanel();
    co_await RealSeconds(0.2f);
    RestartImages();
}

void PresentPanelScript::SetUpEndPositionPlayer() {
    // From 0.42 with a landing height of 0.35 this lowers by 0.07; a last step that went too far,
    // to 0.33, is taken back by 0.02.
    Lower(*_playerRectTransform, _playerRectTransform->anchorMin.y - landingHeight());
}

void PresentPanelScript::RestartImages() {
    _playerRectTransform->anchorMin = _startAnchoreMin;
    _playerRectTransform->anchorMax = _startAnchoreMax;
    _boxImage->sprite = _startImageBox;
    _playerImage->sprite = _playerStartImage;
    _isPresentTaked = false;
    // Comes last, because DestroyBox calls this from within a routine that is stopped here too.
    StopAllRoutines();
}

}  // namespace older
