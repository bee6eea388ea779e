// The frame, the path, death and the runs. The fight with one enemy is in PControllerFight.cpp.
#include "older/hero/PController.h"

#include "base/ids/AnimIds.h"
#include "older/audio/Audio.h"
#include "older/camera/CameraController.h"
#include "older/core/Model.h"
#include "older/enemies/PlanetView.h"
#include "older/hero/PlayerView.h"
#include "older/hero/TimeController.h"
#include "older/hud/CanvasController.h"
#include "older/scene/SceneScripts.h"
#include "platform/animation/cameras/Shakes.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Clock.h"
#include "schema/Contexts.h"

namespace older {
namespace {

constexpr float kTimeShiftSpeed = 5;  // Of the time scale, in a real second.
constexpr float kDeathScreenDelay = 0.75f;

}  // namespace

void PController::OnStart() {
    const Ref<ApplicationScript> app = ApplicationScript::Find();
    _model = app->model;
    player = app->view->player;
    level = _model->currentLevelSettings;
    _attackParticle = Instantiate(level->particles.attackParticles.at(0), Ref<SceneObject>(player->object()));
    _cameraShake = Scenes::FindFirst<CameraShake>();
    // A hero who is already falling gets the level's music now; otherwise it starts in
    // PointTemperalAdd.
    audioController->PlayBackMusic(IsAnimatorIn(AnimIds::Fall) ? MusicSlot::Level : MusicSlot::Silence);
}

void PController::Update() {
    // This gets the distance measured last frame, while the handlers below get this frame's, taken
    // before the move.
    MakeHit(_distance);

    SceneObject& hero = player->object();
    _distance = glm::distance(hero.position(), targetPoint().point->position());
    // The hero steers for the position that HeadFor copied, but the distance is to the point's
    // object. If that object moves, the two differ until HeadFor runs again.
    MoveObject(hero, _pointToMove, currentSpeed * Clock::deltaTime());
    // Backwards and by index: a tile may add another, or take itself off the list.
    for (size_t i = backgroundSpawners.size(); i-- > 0;) backgroundSpawners[i]->ChekDistance(hero.position().y);

    // The type is read once, so a handler that moves on to the next point doesn't set off that
    // point's handler in the same frame.
    switch (targetPoint().type) {
        case Point::Type::Temperal: PointTemperal(_distance); break;
        case Point::Type::TemperalPlanet: PointTemperalPlanet(_distance); break;
        case Point::Type::EndLevel: EndLevel(_distance); break;
        case Point::Type::Enemy: PointPlanet(RunningGame(), _distance); break;
        default: break;
    }
    Attack();
}

void PController::FixedUpdate() {
    const Ref<Animator> animator = player->playerAnimator;
    if (!animator) return;
    // A trigger set during a transition would stay pending and fire in the state that follows.
    if (animator->IsInTransition()) {
        animator->ResetTrigger(AnimIds::t_PreAttack);
        animator->ResetTrigger(AnimIds::t_Ground);
    }
    if (IsAnimatorIn(AnimIds::Fall) && _playerState != State::AttackPlanet) {
        player->MakeTrailEnable();
        if (!player->fall->isPlaying()) player->fall->Play();
    }
    // A hero in the Stay state whose loose fall brings him within kCrashDistance of his target
    // dies, unless god mode is on.
    const bool dropsOntoPlanet = _playerState == State::Stay && IsAnimatorIn(AnimIds::FallLoose);
    if (dropsOntoPlanet && _distance < kCrashDistance && !level->godMode) Loose();
}

Point& PController::targetPoint() const { return _model->level.points.at(_targetNumber); }

bool PController::IsAnimatorIn(int stateHash) const { return player->playerAnimator->CurrentState().IsName(stateHash); }

void PController::Sound(const SoundList& sounds) const { AudioController::PlayRandomAudio(sounds, player->object()); }

void PController::Shake(const CameraShakeSettings& shake) const {
    shake.SetUpCameraShakeSettings(*_cameraShake, _model->GetScale());
}

void PController::ShiftTime(float scale) {
    // Two shifts at once would pull the time scale towards different values.
    _timeCoroutine.Stop();
    _timeCoroutine = StartRoutine(TimeController::ShiftTimeScale(scale, kTimeShiftSpeed));
}

void PController::StartGame() { player->playerAnimator->SetTrigger(AnimIds::t_Jump); }

void PController::HeadFor(int number) {
    _targetNumber = number;
    _pointToMove = targetPoint().point->position();
}

void PController::NextPoint() {
    // With five points, a hero at index 4 has no next one: the run restarts and the target stays
    // as it is.
    if (_targetNumber + 1 >= std::ssize(_model->level.points)) return _canvasController->RestartButton();
    HeadFor(_targetNumber + 1);
    // With a hammer he keeps his present speed, so passing a point doesn't break the rush.
    if (!hasHammer()) currentSpeed = targetPoint().moveSpeed;
}

// Needs a target above 0, since at() throws on index -1. Unlike NextPoint, it takes the point's
// speed even with a hammer.
void PController::PreviousPoint() {
    HeadFor(_targetNumber - 1);
    currentSpeed = targetPoint().moveSpeed;
}

void PController::ClearLevelPoints() {
    // Cleared first, so that index 0 is looked up in the list that remains.
    _model->ClearInGamePoints();
    HeadFor(0);
}

void PController::ResetPointToMove() {
    currentSpeed = level->attackPlanetSpeed;
    // The same number again, but this picks up the point's present position if it has moved.
    HeadFor(_targetNumber);
    TimeController::SetTime(1);
}

void PController::PointTemperal(float distance) {
    if (distance >= 1) return;
    // Move on first: the camera choice in PointTemperalAdd is about the new target.
    NextPoint();
    PointTemperalAdd();
}

void PController::PointTemperalAdd() {
    audioController->PlayBackMusic(MusicSlot::Level);
    TimeController::SetTime(1);
    _canvasController->ResetPowerBar();
    // Cleared before LookAtEnemyFromMarkedPoint, which sets a point again only for some targets.
    cameraController->SetPoint(nullptr);
    player->StartSpeedParticle();
    LookAtEnemyFromMarkedPoint();
    cameraController->moveState = MoveState::Follow;
    _playerState = State::Fall;
}

void PController::LookAtEnemyFromMarkedPoint() {
    const Point& target = targetPoint();
    // The target's own cameraPosition serves only as a mark; the camera goes to the enemy's.
    if (target.cameraPosition && target.type != Point::Type::Enemy) cameraController->SetPoint(enemy->cameraPosition);
}

void PController::EndLevel(float distance) {
    if (distance < 0.1f) Restart();
}

void PController::Restart() {
    _canvasController->SaveScore();
    _canvasController->RestartButton();
}

void PController::AddEnemy() { player->AddEnemy(enemy); }

void PController::StartNextLevel() { ++_model->number; }

void PController::Loose() {
    // Several causes can call this, such as a crash or a boss's hands. Only the first counts until
    // NewLive sets the flag again, so the death screen is scheduled once for each life.
    if (!level->gameState.isPlayerLive) return;
    level->gameState.isPlayerLive = false;
    boolHundredPercent = false;
    _playerState = State::Loose;
    currentSpeed = 0;
    _timeCoroutine.Stop();  // Or the wait for the death screen might run in slow motion.
    player->SetPlayerLife(false);
    player->fall->Stop();
    SpawnAt(level->particles.playerDie, player->object());
    CallAfter(kDeathScreenDelay, [this] { ShowDie(); });

    // Life above zero means a boss; a planet's is zero even before it is struck.
    if (enemy->health() > 0) {
        Sound(level->audioSettings.heroDieAtBossAudio);
        Shake(level->camera.superShake);
    } else {
        Sound(level->audioSettings.heroDieAudio);
        Shake(level->camera.simpleShake);
        audioController->StopBackMusic(MusicSlot::HammerFall);
    }
}

void PController::ShowDie() { _canvasController->ShowDieUI(); }

void PController::NewLive() {
    player->SetPlayerLife(true);
    level->gameState.isPlayerLive = true;
    AttackPlanetAnimation();
}

void PController::HundredPercent() {
    // Ends any easing still under way, which would go on changing currentSpeed.
    _energyCoroutine.Stop();
    boolHundredPercent = true;
    cameraController->offset.y = -10;
    cameraController->currentSpeed = level->camera.cameraDoubleAttack;
    _canvasController->SetDisableBorder();
    // The sound and loop below are for a plain perfect fall onto a planet. With energy,
    // HundredPercentEnergy has already played a sound of its own.
    if (hasHammer() || enemy->health() > 0) return;
    if (!boolHundredEnergy) Sound(level->audioSettings.attackDoubleAudio);
    audioController->PlayLoopAudio(MusicSlot::PerfectFall);
}

void PController::HundredBossPercent() {
    // Lets the perfect run outlast single blows: SetHundredBoolHit keeps the flags while this is
    // set and the boss lives.
    boolBossHundredPercent = true;
    HundredPercent();
}

void PController::HundredOnly() {
    if (level->hundredPercentOnly) boolHundredPercent = true;
}

void PController::SetHundredBoolHit() {
    TimeController::SetTime(1);
    if (boolHundredPercent) player->StopHundredParticle();
    // The boss still has life, so the run goes on to the next blow; only the particles have
    // stopped.
    if (enemy->health() > 0 && boolBossHundredPercent) return;
    boolHundredPercent = boolBossHundredPercent = boolHundredEnergy = false;
    player->StopEnergyTrail();
}

// Clears the run without asking about the boss's life, for use once the boss is destroyed.
void PController::ResetBossPerfectHit() {
    boolHundredPercent = boolBossHundredPercent = boolHundredEnergy = false;
    player->StopEnergyTrail();
    player->StopHundredParticle();
}

void PController::HundredPercentEnergy() {
    // In any other state the call is ignored and the model's energy isn't reset.
    if (_playerState != State::Fall) return;
    player->StartEnergy();
    _model->ResetEnergy();
    Sound(level->audioSettings.energyFull);
    boolHundredEnergy = true;
    StopPlayer();
}

void PController::StartEnergyFallAudio() { audioController->PlayLoopAudio(MusicSlot::EnergyFall); }

void PController::AddHammer() {
    // Slows him gradually; StartHammer later sets the rush speed.
    SetSpeed(0);
    if (player->hammer) player->hammer->SetEnabled(true);
    StopPlayer();
    _intHammer = 2;
    player->playerAnimator->SetInteger(AnimIds::i_Attack, _intHammer);
    Sound(level->audioSettings.pickHammerAudio);
    audioController->PlayLoopAudio(MusicSlot::HammerFall);
    // Raises a planet's bounce point; for a boss the call does nothing.
    enemy->HammerTemperalUpdate();
}

void PController::StartHammer() {
    cameraController->tagFov = CameraController::kRushFov;
    currentSpeed = level->doubleAttackSpeed;
    // Must follow AddHammer's slowing: HundredPercent stops that easing, so the speed set above
    // holds.
    HundredPercent();
}

// Doesn't touch currentSpeed; AddHammer slows him separately.
void PController::StopPlayer() {
    cameraController->offset.y = 10;
    // Puts the point back where the hero is heading, so that the distance in Update and his course
    // agree again.
    targetPoint().point->SetPosition(_pointToMove);
    HeadFor(_targetNumber);
    SetSpeedParticle(0, 0);
}

void PController::SetSpeed(float speed) {
    _energyCoroutine.Stop();
    _energyCoroutine = StartRoutine(EaseSpeed(speed));
}

Routine PController::EaseSpeed(float speed) {
    while (currentSpeed != speed) {
        // Each frame covers 5% of what remains: from 10 to 0 it goes 9.5, 9.025 and so on, for
        // about 135 frames.
        currentSpeed = Math::Lerp(currentSpeed, speed, 0.05f);
        // The steps keep shrinking, so without this snap the loop could run on without ever
        // reaching the exact speed.
        if (std::abs(currentSpeed - speed) <= 0.01f) currentSpeed = speed;
        co_await NextFrame();
    }
}

void PController::SetSpeedParticle(float length, float rate) {
    if (player->speedParticles) player->speedParticles->SetParticle(length, rate);
}

void PController::ChoseParticle(float powerBar) {
    // A bar above 1 climbs one effect at a time, 0, 1, 2, 3, and stays at 3; a bar of 1 or less
    // drops back to 0.
    _particleType = powerBar > 1 ? std::min(_particleType + 1, 3) : 0;
    SpawnAt(level->particles.attackParticles.at(_particleType), player->object());
}

}  // namespace older
