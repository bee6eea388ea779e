/*
 * Loads the game scene behind a progress bar, starts a new level as the hero passes a ring, lays
 * background tiles below him and stretches the streaks of air. These scripts do not call one
 * another; they find the hero and the shared controllers through ApplicationScript or by a search
 * of the scene. Events that may happen once are held to that by a flag, since their checks can
 * come again before the object is gone.
 */
#include "older/scene/SceneScripts.h"

#include "base/ids/AnimIds.h"
#include "base/interface/Layers.h"
#include "older/audio/Audio.h"
#include "older/core/Model.h"
#include "older/hero/PController.h"
#include "older/hero/PlayerView.h"
#include "older/hero/TimeController.h"
#include "older/hud/CanvasController.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Controls.h"
#include "schema/Contexts.h"

namespace older {

void LevelLoader::OnStart() {
    // The tutorial is shown through this service, and the controller that would register it does not run here.
    ::Services& services = RunningGame().Services;
    // A layer service that is there already is kept.
    if (!services.WmLayer) services.WmLayer = services.Own<WmLayerService>();
    Prefs::SetInt(PrefKeys::StartBG, 0);
    _loadOperation = Scenes::Load(kGameScene, LoadMode::Single);
}

// Relies on OnStart having begun the load.
void LevelLoader::Update() { _progress->SetValue(_loadOperation->progress); }

void StartBG::OnStart() { startBGAnimator->SetTrigger(AnimIds::Hide); }

void LevelRingScript::Update() {
    if (_changedColorBool || _app->view->player->object().position().y >= object().position().y) return;
    _changedColorBool = true;
    AudioController::PlayRandomAudio(_app->model->_audio->GetAudioSettings().levelRingAudio, object());
    _app->controller->_canvasController->LevelRing();
    _app->model->StartNewColor();
    DestroyAfter(5, object());
}

void EndLevelScript::SlowTime() { TimeController::SetTime(slowTime); }

// Goes to normal speed, not to the speed before SlowTime.
void EndLevelScript::FastTime() { TimeController::SetTime(1); }

void BackgroundSpawner::OnCreate() {
    pController = Scenes::FindFirst<PController>();
    pController->backgroundSpawners.push_back(this);
}

// The distance is positive while the hero is above the tile's lower end. With that end at -10000,
// a hero at -6000 brings the copy and one at -15500 has the tile removed. Both can change
// backgroundSpawners, so a caller that walks the list has to allow for it.
void BackgroundSpawner::ChekDistance(float heroY) {
    constexpr float kReach = 5000;
    const float above = heroY - _bottomPoint->position().y;
    if (above > 0 && above < kReach) SpawnNewBackground();
    if (above < -kReach) MakeDestroy();
}

void BackgroundSpawner::SpawnNewBackground() {
    if (std::exchange(_spawnNewBackground, true)) return;
    Instantiate(object(), _bottomPoint->position(), object().rotation(), object().parent());
}

void BackgroundSpawner::MakeDestroy() {
    if (std::exchange(_destroyed, true)) return;
    // Leaves the list at once, although the object stays for 5 seconds more.
    std::erase(pController->backgroundSpawners, Ref(this));
    DestroyAfter(5, object());
}

void SpeedParticlesScript::OnCreate() {
    _speedParticle = object().Get<ParticleSystem>();
    _speedParticle->lengthScale = 0;
}

void SpeedParticlesScript::SetParticle(float length, float rate) {
    // An older easing toward another length would pull against the new one, and neither might end.
    StopAllRoutines();
    _speedParticle->Play();
    _speedParticle->rate = rate;
    StartRoutine(EaseLength(length));
}

Routine SpeedParticlesScript::EaseLength(float length) {
    while (_speedParticle->lengthScale != length) {
        // Lands exactly on the target, which the comparison above needs to end: toward 35 it goes
        // 10, 20, 30, 35.
        _speedParticle->lengthScale = Math::MoveTowards(_speedParticle->lengthScale, length, 10);
        co_await NextFrame();
    }
    if (length == 0) _speedParticle->Stop();
}

void SpeedParticlesScript::StopParticle() {
    StopAllRoutines();
    _speedParticle->lengthScale = 0;
}

}  // namespace older
