/*
 * Turns the events of the hero's clips into calls on his controller and switches the effects on
 * his object. A blow arrives through AttackPlanet, which remembers the enemy; GetEnemyHealth and
 * StartPlayerMove read that enemy, so they need a blow to have come first. StartEnergy halts the
 * hero and EndEnergy sends him off on a perfect run, paired by one flag. He is not moved here: the
 * speeds are handed to the controller.
 */
#include "older/hero/PlayerView.h"

#include "base/ids/AnimIds.h"
#include "older/audio/Audio.h"
#include "older/camera/CameraController.h"
#include "older/core/Model.h"
#include "older/enemies/PlanetView.h"
#include "older/hero/PController.h"
#include "older/hero/TimeController.h"
#include "older/scene/SceneScripts.h"
#include "older/shop/Helmets.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/Trail.h"

namespace older {

void PlayerView::OnCreate() {
    const Ref<ApplicationScript> app = ApplicationScript::Find();
    controller = app->controller->playerController;
    _model = app->model;
    playerAnimator = object().Find<Animator>();
    HelmetViewer = object().Find<HelmetsViewer>();
}

void PlayerView::StartJump() {
    MakeTrailEnable();
    JumpAudio();
}

void PlayerView::JumpAudio() {
    NextPoint();
    AudioController::PlayRandomAudio(controller->level->audioSettings.startJumpAudio, object());
}

void PlayerView::NextPoint() { controller->NextPoint(); }

void PlayerView::AttackPlanet(Ref<PlanetView> planet) {
    enemy = planet;
    enemy->DamageEnemy();
    controller->targetPoint().moveSpeed = controller->level->attackPlanetSpeed;
}

// Only a health of exactly 0 has the next enemy placed. In a perfect run the gap is fixed;
// otherwise three heights of the beaten enemy are added, so a distance of 50 and a height of 4
// give 62.
void PlayerView::AddEnemy(Ref<PlanetView> beaten) {
    if (beaten->health() != 0) return;
    const EnemySettings& settings = controller->level->enemySettings;
    if (controller->boolHundredPercent) return _model->AddEnemy(settings.doubleAttackDistance);

    const float gap = _model->IsLastEnemyDestoryed() ? settings.afterBossDistance : settings.distance;
    _model->AddEnemy(gap + 3 * enemy->height());
}

int PlayerView::GetEnemyHealth() const { return enemy->health(); }

void PlayerView::SetPlayerLife(bool isAlive) {
    _body->SetActive(isAlive);
    HelmetViewer->SetEnableCurrentHelmet(isAlive);
    _trail->SetEnabled(isAlive);
    // He can die or come back while time is slowed for aiming, so both ways restore it.
    TimeController::SetTime(1);
}

void PlayerView::StartEnergy() {
    // A clip event that comes again before EndEnergy changes nothing.
    if (std::exchange(_energyStart, true)) return;
    playerAnimator->SetTrigger(AnimIds::t_Energy);
    PlayFullEnergyParticles();
    controller->SetSpeed(0);
}

void PlayerView::EndEnergy() {
    // Without a StartEnergy before it, this must not start a run.
    if (!std::exchange(_energyStart, false)) return;
    controller->HundredPercent();
    controller->currentSpeed = controller->level->doubleAttackSpeed;
    StartRushParticle();
    PlayEnergyTrail();
    StopParticles(fullEnergyParticles);
    controller->StartEnergyFallAudio();
}

void PlayerView::EndHammerPick() {
    controller->StartHammer();
    _hammerTrail->SetEnabled(true);
    StartRushParticle();
}

void PlayerView::EndHammer() {
    _hammerTrail->SetEnabled(false);
    PlayBrokenHammer();
}

// Stops every routine of the controller; the time scale itself is left as it is.
void PlayerView::SlowTime() { controller->StopAllRoutines(); }

void PlayerView::FastTime() {
    // The controller's own shift has to end first, or two routines would write the scale in the
    // same frames. At 2 a second, going from 0.01 to 1 takes about half a real second.
    controller->StopTimeCoroutine();
    StartRoutine(TimeController::ShiftTimeScale(1, 2));
    CallAfter(1, [this] { StartPlayerMove(); });
}

// Sets him moving again after a blow. While the enemy lives, the camera keeps its point, and
// without the hammer its field of view too.
void PlayerView::StartPlayerMove() {
    CameraController& eye = *controller->cameraController;
    const bool isEnemyDead = GetEnemyHealth() <= 0;
    if (isEnemyDead) eye.SetPoint(nullptr);
    if (controller->hasHammer()) {
        controller->currentSpeed = controller->level->doubleAttackSpeed;
        eye.tagFov = CameraController::kRushFov;
    } else {
        controller->currentSpeed = controller->level->follSpeed;
        if (isEnemyDead) eye.tagFov = CameraController::kFollowFov;
    }
    StartRushParticle();
}

void PlayerView::MakeTrailEnable() {
    if (_trail && !_trail->enabled()) _trail->SetEnabled(true);
}

void PlayerView::StartSpeedParticle() { controller->SetSpeedParticle(280, 45); }

void PlayerView::StartRushParticle() { controller->SetSpeedParticle(400, 280); }

void PlayerView::PlayParticles(const Ref<ParticleSystem>& particles) {
    if (particles) particles->Play();
}

void PlayerView::StopParticles(const Ref<ParticleSystem>& particles) {
    if (particles) particles->Stop();
}

}  // namespace older
