// The hero's rules. He always moves straight toward one point of the path: near an enemy time slows and the power bar
// runs, a tap above the bar's border strikes and bounces him up, and one below it costs his life.
#pragma once

#include "older/core/OlderRoot.h"
#include "older/core/Path.h"
#include "older/settings/LevelSettings.h"

class Contexts;

namespace older {

class BackgroundSpawner;

class PController : public Controller {
public:
    enum class State {
        Loose,  // Dead, or not yet past the start: either way taps do not count.
        Fall,
        PreAttack,  // The power bar runs.
        AttackPlanet,
        Stay,  // A planet was lost, and he drops onto it.
        Hit,   // From the tap to the top of the bounce.
    };

    Ref<PlayerView> player;
    Ref<LevelSettings> level;
    Ref<PlanetView> enemy;
    float currentSpeed = 0;
    // A perfect run strikes the next planet without a tap; one against a boss goes on until the boss is dead.
    bool boolHundredPercent = false;
    bool boolBossHundredPercent = false;
    bool boolHundredEnergy = false;
    std::vector<Ref<BackgroundSpawner>> backgroundSpawners;

    [[nodiscard]] State PlayerState() const { return _playerState; }
    [[nodiscard]] int GetHammerCount() const { return _intHammer; }
    [[nodiscard]] bool hasHammer() const { return _intHammer > 0; }
    // Not to be kept: placing an enemy moves the path's points.
    [[nodiscard]] Point& targetPoint() const;

    // The path.
    void StartGame();
    // Past the path's end, the scene is reloaded.
    void NextPoint();
    // Forgets all points but the present enemy's.
    void ClearLevelPoints();
    void ResetGame() { PointTemperalAdd(); }
    void ResetPointToMove();
    void PointTemperal(float distance);
    void EndLevel(float distance);
    void AddEnemy();
    void StartNextLevel();

    // Death.
    void Loose();
    // Brings him back, with a strike at what killed him.
    void NewLive();

    // Runs.
    void HundredPercent();
    void HundredBossPercent();
    void HundredOnly();
    // After each strike that was not perfect.
    void SetHundredBoolHit();
    void ResetBossPerfectHit();
    void HundredPercentEnergy();
    void StartEnergyFallAudio();
    // He keeps it for as long as the scene lives.
    void AddHammer();
    void StartHammer();

    // Eases the speed.
    void SetSpeed(float speed);
    void SetSpeedParticle(float length, float rate);
    void ChoseParticle(float powerBar);
    void StopEnergyCoroutine() { _energyCoroutine.Stop(); }
    void StopTimeCoroutine() { _timeCoroutine.Stop(); }

private:
    // This close to an enemy without a strike, he is dead.
    static constexpr float kCrashDistance = 0.5f;

    void OnStart() override;
    void Update() override;
    void FixedUpdate() override;

    [[nodiscard]] bool IsAnimatorIn(int stateHash) const;
    [[nodiscard]] bool canStrike() const { return _playerState == State::Fall || _playerState == State::PreAttack; }
    void Sound(const SoundList& sounds) const;
    void Shake(const CameraShakeSettings& shake) const;
    void ShiftTime(float scale);

    void HeadFor(int number);
    void PreviousPoint();
    void PointTemperalAdd();
    void LookAtEnemyFromMarkedPoint();
    void Restart();

    void PointPlanet(Contexts& contexts, float distance);
    void RushAtEnemy();
    void StrikeInPerfectRun();
    void AwaitTap(Contexts& contexts, float distance);
    void Attack();
    void AttackPlanetAnimation();
    void MakeHit(float distance);
    void PointTemperalPlanet(float distance);
    Routine ReturnCamera(float realSeconds);

    void PlanetLoose();
    Routine StartHands();
    void ShowDie();
    void StopPlayer();
    Routine EaseSpeed(float speed);

    Ref<Model> _model;
    Ref<CameraShake> _cameraShake;
    Ref<ParticleSystem> _attackParticle;

    State _playerState = State::Loose;
    int _targetNumber = 0;
    Vec3 _pointToMove;
    float _distance = 0;  // To the target point, before this frame's move.
    int _particleType = 0;
    int _intHammer = 0;
    RoutineHandle _energyCoroutine, _timeCoroutine;
};

}  // namespace older
