// The fight with one enemy, in the order in which it happens: approach, tap, strike, bounce.
#include "base/ids/AnimIds.h"
#include "older/audio/Audio.h"
#include "older/camera/CameraController.h"
#include "older/core/Model.h"
#include "older/enemies/PlanetView.h"
#include "older/hero/PController.h"
#include "older/hero/PlayerView.h"
#include "older/hero/TimeController.h"
#include "older/hud/CanvasController.h"
#include "older/scene/SceneScripts.h"
#include "platform/animation/cameras/Shakes.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/Input.h"
#include "platform/time/Clock.h"

namespace older {
namespace {

constexpr int kEnergyState = AnimHash("Energy");

}  // namespace

// Works through one frame of the approach. The enemy is taken over first because all that follows
// reads it, and the border is refreshed only when the view differs, so once for each new enemy. A
// target without a planet or a view leaves the former enemy in place.
void PController::PointPlanet(Contexts& contexts, float distance) {
    if (!level->gameState.isPlayerLive) return;
    if (const auto& planet = targetPoint().planet; planet && planet->planetView && planet->planetView != enemy) {
        enemy = planet->planetView;
        _canvasController->UpdatePowerBarBorder();
    }
    if (boolHundredPercent) RushAtEnemy();

    // While the Energy clip plays, neither a strike nor the power bar begins, even within
    // freezeDistance.
    if (distance <= targetPoint().freezeDistance && !IsAnimatorIn(kEnergyState)) {
        if (player->speedParticles) player->speedParticles->StopParticle();
        player->playerAnimator->SetTrigger(AnimIds::t_PreAttack);
        if (boolHundredPercent && canStrike()) {
            StrikeInPerfectRun();
        } else if (!boolHundredEnergy) {
            AwaitTap(contexts, distance);
        }
    } else if (boolHundredPercent && !_cameraShake->IsShaking()) {
        Shake(level->camera.turbulenceShake);
    }
    // This comes after the branches, so in a bounce without the hammer normal time wins over
    // whatever they did to the scale.
    if (_playerState == State::Hit && !hasHammer()) TimeController::SetTime(1);
}

void PController::RushAtEnemy() {
    if (hasHammer()) {
        // Unscaled time keeps the gain at 1200 a second however slow the game runs: a frame of
        // 0.01 real seconds adds 12, until doubleAttackSpeed is reached.
        currentSpeed = Math::MoveTowards(currentSpeed, level->doubleAttackSpeed, 1200 * Clock::unscaledDeltaTime());
    } else {
        player->playerAnimator->SetTrigger(AnimIds::t_PreAttack);
    }
    // The camera keeps the hero's share of top speed: at half of doubleAttackSpeed it gets half of
    // cameraDoubleAttack.
    const float cameraSpeed = currentSpeed / level->doubleAttackSpeed * level->camera.cameraDoubleAttack;
    cameraController->currentSpeed = cameraController->tagSpeed = cameraSpeed;
    cameraController->tagFov = CameraController::kRushFov;
}

void PController::StrikeInPerfectRun() {
    AttackPlanetAnimation();
    cameraController->SetPoint(hasHammer() ? enemy->HundredPercentCameraPoint() : enemy->cameraPosition);
    cameraController->offset.y = hasHammer() ? 30 : -25;
}

// Starts the aiming phase, then watches for the crash. Setting PreAttack makes isFighting true, so
// the bar starts once for each approach. With the hammer the state is left alone, and the time
// shift is asked for again in each frame until the animator reaches PreAttack.
void PController::AwaitTap(Contexts& contexts, float distance) {
    const bool isFighting =
        _playerState == State::PreAttack || _playerState == State::AttackPlanet || _playerState == State::Hit;
    if (!isFighting && !IsAnimatorIn(AnimIds::PreAttack)) {
        if (!hasHammer()) {
            _playerState = State::PreAttack;
            _canvasController->StartPowerBar();
            currentSpeed = level->follSpeed * 0.3f;
            cameraController->SetPoint(enemy->cameraPosition);
            SetSpeedParticle(0, 0);
        }
        ShiftTime(kAimingTimeScale);
    }
    // Comparing floats exactly works because ShiftTimeScale ends by setting the target itself, not
    // a value near it. The tutorial so waits until the slowdown is complete.
    if (!_canvasController->TutorialHide && Clock::timeScale() == kAimingTimeScale)
        _canvasController->ShowTutorial(contexts);
    // canStrike is false once the state is Hit, so a hero who has struck may pass the crash
    // distance on his way to the blow.
    if (distance < kCrashDistance && canStrike() && !level->godMode) Loose();
}

// A tap has to pass both the state and the animator. The PreAttack clip counts only with the
// PreAttack state, while the Fall clip is enough in either state that can strike.
void PController::Attack() {
    if (!Input::wasPointerPressed() || !canStrike() || !_canvasController->takesTaps()) return;
    if (!IsAnimatorIn(AnimIds::Fall) && !(IsAnimatorIn(AnimIds::PreAttack) && _playerState == State::PreAttack)) return;

    Sound(level->audioSettings.tapAttackAudio);
    // max is in percent and the fill a fraction, hence the 100. The border itself counts as a
    // strike: with max at 50, a fill of 0.5 strikes and 0.49 misses.
    if (level->godMode || _canvasController->max <= _canvasController->fill() * 100) return AttackPlanetAnimation();

    if (enemy->isBoss()) {
        StartRoutine(StartHands());
    } else {
        PlanetLoose();
    }
    _canvasController->WrongTap();
}

// Begins a strike for a tap and for a perfect run alike; the damage comes later, in MakeHit.
// Setting Hit makes canStrike false, which keeps the next tap or frame from scoring another 100
// points for the same strike.
void PController::AttackPlanetAnimation() {
    if (hasHammer()) cameraController->offset.y = 50;
    _canvasController->StopPowerBar();
    _canvasController->AddPoint(100);
    player->playerAnimator->SetTrigger(AnimIds::t_Hit);
    player->PlayAttackParticle();
    _attackParticle->Play();
    _playerState = State::Hit;
    currentSpeed = level->attackPlanetSpeed;
    TimeController::SetTime(1);

    // The hammer's sound goes before the others. A perfect run without it is silent here unless it
    // is against a boss.
    if (hasHammer()) {
        Sound(level->audioSettings.attackHammerAudio);
    } else if (!boolHundredPercent) {
        Sound(level->audioSettings.attackAudio);
    } else if (boolBossHundredPercent) {
        Sound(level->audioSettings.hundredBossPercentAudio);
    }
}

// Lands the blow at one hundredth of freezeDistance: with 40, once he is nearer than 0.4. The
// state stays Hit, so it is the new target from NextPoint that ends the blow.
void PController::MakeHit(float distance) {
    if (_playerState != State::Hit || distance >= targetPoint().freezeDistance * 0.01f) return;

    const Particles& particles = level->particles;
    // The position is copied before the damage, since the path's points may move when an enemy is
    // placed.
    const Vec3 place = targetPoint().point->position();
    ScaleBy(Instantiate(particles.hitGround, place, player->object().rotation())->object(), _model->GetScale());
    // Health is read before the blow, so an enemy with 1 left throws no coins here.
    if (enemy->health() > 1) Instantiate(particles.coinsParticle, place, particles.coinsParticle->object().rotation());
    player->AttackPlanet(targetPoint().planet->planetView);

    audioController->StopBackMusic(MusicSlot::PerfectFall);
    player->StopAttackParticle();
    player->playerAnimator->ResetTrigger(AnimIds::t_PreAttack);
    if (!boolHundredPercent) {
        audioController->StopBackMusic(MusicSlot::Start);
        audioController->StopBackMusic(MusicSlot::DeathFall);
    }
    // It has to follow AttackPlanet, which writes moveSpeed into the present target; the other way
    // round, the next point would get that speed.
    NextPoint();
    if (hasHammer()) return;
    TimeController::SetTime(1);
    _timeCoroutine.Stop();
}

// Handles the top of the bounce. Time slows as he nears it, from 0.5 at distance 5 to 0.2 at 2,
// and below 1 the last value stays. With the hammer his speed drops instead: at distance 4 it is a
// fifth of follSpeed.
void PController::PointTemperalPlanet(float distance) {
    if (distance > 1 && distance <= 5) {
        if (hasHammer()) {
            currentSpeed = distance / 20 * level->follSpeed;
        } else {
            TimeController::SetTime(distance / 10);
        }
    }
    if (distance >= 0.01f) return;

    _canvasController->ResetPowerBar();
    // An enemy that is still alive is attacked again. As the state goes straight to PreAttack,
    // AwaitTap skips its own start, so the bar, slow time, camera and speed are all set here.
    if (player->GetEnemyHealth() > 0) {
        PreviousPoint();
        _playerState = State::PreAttack;
        if (!hasHammer()) ShiftTime(kAimingTimeScale);
        _canvasController->StartPowerBar();
        cameraController->SetPoint(enemy->cameraPosition);
        currentSpeed = level->follSpeed * 0.5f;
    } else {
        NextPoint();
        if (!hasHammer()) StartRoutine(ReturnCamera(0.2f));
        cameraController->tagSpeed = level->camera.cameraDoubleAttack;
        cameraController->moveState = MoveState::Follow;
        _playerState = State::Fall;
    }

    // This runs after both branches on purpose: with the hammer it takes back the camera point
    // that the first one has just set.
    if (!hasHammer()) return;
    TimeController::SetTime(1);
    audioController->PlayLoopAudio(MusicSlot::HammerFall);
    cameraController->SetPoint(nullptr);
}

// The waits are in real seconds because time is still slowed. With 0.2, time starts to recover
// after 0.1 seconds and the camera is let go 0.2 later. The perfect run is looked up only after
// the waits, so a change during them counts.
Routine PController::ReturnCamera(float realSeconds) {
    LookAtEnemyFromMarkedPoint();
    co_await RealSeconds(realSeconds * 0.5f);
    ShiftTime(1);
    co_await RealSeconds(realSeconds);
    cameraController->SetPoint(nullptr);
    if (boolHundredPercent) {
        player->StartRushParticle();
        currentSpeed = level->doubleAttackSpeed;
    } else {
        player->StartSpeedParticle();
        currentSpeed = level->follSpeed;
        _canvasController->SetEnablePowerBar();
    }
}

void PController::PlanetLoose() {
    audioController->PlayLoopAudio(MusicSlot::DeathFall);
    boolHundredPercent = false;
    _canvasController->StopPowerBar();
    // A shift still under way would overwrite the normal scale in its next frame, so it is stopped
    // first.
    _timeCoroutine.Stop();
    TimeController::SetTime(1);
    // Stay is not a state that can strike, so further taps are dropped.
    _playerState = State::Stay;
    // targetPoint returns a reference, so this changes the path itself.
    targetPoint().type = Point::Type::Point;
    player->playerAnimator->SetTrigger(AnimIds::t_PlanetLoose);
    currentSpeed = level->follSpeed * 0.25f;
}

Routine PController::StartHands() {
    _canvasController->StopPowerBar();
    TimeController::SetTime(0.2f);
    // Measured in real time: at a scale of 0.2, the same wait in game time would last a whole
    // second.
    co_await RealSeconds(0.2f);
    TimeController::SetTime(1);
    enemy->StartHandsAttack();
}

}  // namespace older
