/*
 * Holds one enemy from its placing to its destruction. Init must come first: it copies the model
 * in, looks up the hero, canvas and camera shake, and sets the life that decides between boss and
 * planet. DamageEnemy then takes each blow, and at zero life DestoyPlanet picks the explosion,
 * sound and flash and reports to the hero. The hero's perfect-run flag is read afresh at each
 * step. BossView is a simpler enemy that shares only the interface.
 */
#include "older/enemies/PlanetView.h"

#include "base/ids/AnimIds.h"
#include "older/audio/Audio.h"
#include "older/core/Model.h"
#include "older/enemies/CoinBursts.h"
#include "older/enemies/Hands.h"
#include "older/hero/PController.h"
#include "older/hero/PlayerView.h"
#include "older/hud/CanvasController.h"
#include "platform/animation/cameras/Shakes.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/Scenes.h"

namespace older {

const LevelSettings& PlanetView::settings() const { return *_model->currentLevelSettings; }

bool PlanetView::isPerfectRun() const { return _hero->boolHundredPercent; }

float PlanetView::height() const { return glm::distance(object().position(), land->position()); }

void PlanetView::Init(std::shared_ptr<Planet> planet, Ref<SceneObject> enemyModel) {
    const Ref<ApplicationScript> app = ApplicationScript::Find();
    _model = app->model;
    _hero = app->controller->playerController;
    _canvas = app->controller->_canvasController;
    _cameraShake = Scenes::FindFirst<CameraShake>();

    _enemyView = Instantiate(enemyModel, object().position(), enemyModel->rotation(), object());
    // Must be set before SetLife below, which finds a boss's camera point by the first character
    // of this name.
    name = _enemyView->name;
    animatorEnemy = _enemyView->Find<Animator>();
    _handsController = _enemyView->FindInChildren<HandsController>();
    planetSettings = std::move(planet);
    _perfectText = false;
    object().SetLocalScale(Vec3(planetSettings->scaleOfEnemy));
    object().SetPosition(planetSettings->planetPosition);
    SetLife(planetSettings->enemyLife);

    if (isBoss()) {
        _canvas->StartBossUI();
    } else if (isPerfectRun()) {
        // Remembered here because the hero's own flag may be cleared before the blow lands; the
        // planet still gets the perfect destruction.
        perfectHit = true;
    }
    RefreshPerfectText();
}

void PlanetView::SetLife(int lives) {
    _health = lives;
    SetCameraPosition(lives);
}

// Above zero means a boss, whose camera point takes its place and angles from the level's
// settings. A planet uses one of the shared points.
void PlanetView::SetCameraPosition(int lives) {
    if (lives > 0) {
        // The first character becomes an index: a name that begins with "3" gives entry 2. Another
        // character is out of range, and at() throws.
        cameraPosition = bossPositions.at(name.at(0) - '1').positions.at(0);
        cameraPosition->SetLocalPosition(settings().enemySettings.bossCameraPosition);
        cameraPosition->SetLocalEulerAngles(settings().enemySettings.bossCameraRotation);
    } else {
        const int choices = static_cast<int>(planetPositions.size());
        cameraPosition = planetPositions.at(isPerfectRun() ? 0 : Random::Range(0, choices));
    }
}

// Also changes a planet's camera point to the first one, which SetDoubleAttackDistance relies on;
// a boss keeps its own.
Ref<SceneObject> PlanetView::HundredPercentCameraPoint() {
    if (!isBoss()) cameraPosition = planetPositions.at(0);
    return cameraPosition;
}

void PlanetView::RefreshPerfectText() {
    for (const Ref<Animator>& label : perfectText) {
        // An empty label has nothing to hide. A Hide trigger left pending on it would cut short
        // its next showing.
        if (label->CurrentState().IsName(AnimIds::Empty)) {
            label->ResetTrigger(AnimIds::Hide);
        } else {
            label->SetTrigger(AnimIds::Hide);
        }
    }
}

// The counter goes up first, because label 0 is the planet's: a boss's first perfect hit shows
// label 1, the second label 2.
void PlanetView::PerfectText() { SetPerfectText(isBoss() ? ++perfectTextBossCounter : 0); }

void PlanetView::SetPerfectText(int index) {
    // Sends away the label before this one, so that two don't overlap.
    if (index > 0) perfectText.at(index - 1)->SetTrigger(AnimIds::Hide);
    Animator& label = *perfectText.at(index);
    label.SetTrigger(AnimIds::t_Perfect);
    for (const Ref<ParticleSystem>& particles : label.object().FindAllInChildren<ParticleSystem>()) particles->Play();
}

void PlanetView::DamageEnemy() {
    if (!isPerfectRun()) _canvas->SetEnablePowerBar();

    // A planet has no life to lose, so it skips this block and is destroyed by its first blow. A
    // boss with 3 lives goes to 2, 1 and 0, and is destroyed on the third.
    if (_health != 0) {
        --_health;
        DamageShakeCamera();
        animatorEnemy->SetTrigger(AnimIds::t_Damaged);
        // The hands don't move on at the killing blow, as their last pose would crush the hero.
        if (_health > 0 && _handsController) _handsController->NextState();
        _canvas->SetBossHP(static_cast<float>(_health) / Model::kBossLife);
    }
    if (isBoss()) {
        AudioController::PlayRandomAudio(settings().audioSettings.planetDestroyAudios, object());
        if (isPerfectRun()) {
            _canvas->StartFlash();
        } else {
            _canvas->StartFlashMini();
            AudioController::PlayRandomAudio(settings().audioSettings.damageBossAudio, object());
        }
    }
    if (_health == 0) DestoyPlanet();
}

void PlanetView::DestoyPlanet() {
    if (isBoss()) {
        SuperDestroyEnemy(/*isPlanet=*/false);
        AudioController::PlayRandomAudio(settings().audioSettings.bossDieAudios, object());
        _canvas->EndLevelBorder();
    } else {
        // The exchange uses the mark up, so the next planet placed in this view starts without it.
        if (std::exchange(perfectHit, false)) {
            SuperDestroyEnemy(/*isPlanet=*/true);
        } else {
            SimpleDestroyEnemy();
        }
        _canvas->DestroyPlanet();
        AudioController::PlayRandomAudio(settings().audioSettings.planetDestroyAudios, object());
    }
    _hero->AddEnemy();
    ShakeCamera();
    // The view is used again, and the next boss must start from its own first label.
    perfectTextBossCounter = 0;
    // The delay leaves time for the t_Destroy animation; after a super destruction the model is
    // already hidden.
    DestroyAfter(2, _enemyView);
}

void PlanetView::SuperDestroyEnemy(bool isPlanet) {
    _enemyView->SetActive(false);
    // SetHundredBoolHit keeps a boss run's flags while the boss lives, so they are cleared here at
    // its end.
    if (!isPlanet && _hero->boolBossHundredPercent) _hero->ResetBossPerfectHit();
    Explode(settings().particles.destoryBossParticle, 100);
    _canvas->StartFlash();
}

void PlanetView::SimpleDestroyEnemy() {
    animatorEnemy->SetTrigger(AnimIds::t_Destroy);
    // The power bar sets the reward: a fill of 0.37 gives 37 coins a second, against the fixed 100
    // of a super destruction.
    Explode(settings().particles.destoryPlanetParticle, Math::TruncateToInt(_canvas->fill() * 100));
    _canvas->StartFlashMini();
}

void PlanetView::Explode(Ref<ParticleSystem> explosion, int coinsPerSecond) {
    ApplyScaleParticle(*SpawnAt(explosion, object()), planetSettings->scaleOfEnemy);
    SceneObject& coins = SpawnAt(settings().particles.coinsExplosion, object())->object();
    coins.GetOrAdd<EnergyParticlesScript>()->Init(coinsPerSecond);
}

void PlanetView::ApplyScaleParticle(ParticleSystem& particles, float scale) const {
    ScaleBy(particles.object(), settings().particles.particleKof * scale);
}

void PlanetView::DamageShakeCamera() const { Shake(isPerfectRun() || perfectHit); }

// Unlike the shake for a mere hit, the one for a boss's destruction is hard even outside a perfect
// run.
void PlanetView::ShakeCamera() const { Shake(isBoss() || isPerfectRun() || perfectHit); }

void PlanetView::Shake(bool hard) const {
    const CameraShakeSettings& shake = hard ? settings().camera.superShake : settings().camera.simpleShake;
    shake.SetUpCameraShakeSettings(*_cameraShake, _model->GetScale());
}

void PlanetView::SpawnRing() {
    const EnemySettings& enemies = settings().enemySettings;
    // Below the strike point: with the centre at y 50, a height of 8 and a ringDistance of 5, the
    // ring is at y 37.
    const Vec3 place = object().position() + Math::kDown * (height() + enemies.ringDistance);
    Instantiate(enemies.ring, place, enemies.ring->rotation());
}

void PlanetView::StartHandsAttack() {
    if (_handsController && _handsController->isActiveAndEnabled()) _handsController->LoosePressed();
}

void PlanetView::ResetHands() {
    if (_handsController) DestroyAfter(5, _handsController->object());
    // The hands last up to five seconds more, but with the reference gone no later blow or attack
    // can drive them.
    _handsController = nullptr;
}

void PlanetView::HammerTemperalUpdate() {
    if (isBoss()) return;
    // Each call stretches the bounce height by 0.7 of itself: land at y 10 and temp at 20 put temp
    // at 27.
    temp->SetPosition(temp->position() + Math::kUp * (0.7f * (temp->position().y - land->position().y)));
}

void PlanetView::SetDoubleAttackDistance() {
    Vec3 place = object().position();
    // Half the distance below the hero: from y 100 with a distance of 60, the enemy goes to y 70.
    place.y = _hero->player->object().position().y - settings().enemySettings.doubleAttackDistance / 2;
    object().SetPosition(place);
    HundredPercentCameraPoint();
}

void BossView::DamageEnemy() {
    --_health;
    animator->SetTrigger(AnimIds::t_Damaged);
    // Tests for exactly zero, so a blow after death doesn't set off a second explosion.
    if (_health == 0) DieBoss();
}

void BossView::DieBoss() {
    SpawnAt(ApplicationScript::Find()->model->currentLevelSettings->particles.destoryBossParticle, object());
    object().SetActive(false);
    DestroyAfter(5, object());
}

}  // namespace older
