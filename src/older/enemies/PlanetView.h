// An enemy: its life, the points that the hero and the camera go to, and its destruction. The model keeps two of these
// views and fills them in turn with a copy of a planet's or a boss's model.
#pragma once

#include <memory>

#include "older/core/OlderRoot.h"
#include "older/core/Path.h"
#include "older/settings/LevelSettings.h"

namespace engine {
class Animator;
}

namespace older {

class HandsController;

enum class EnemuType { Planet, Boss };

struct IEnemy {
    virtual ~IEnemy() = default;
    [[nodiscard]] virtual int health() const = 0;
    [[nodiscard]] virtual EnemuType type() const = 0;
    virtual void DamageEnemy() = 0;
};

struct BossPositions {
    std::vector<Ref<SceneObject>> positions;  // The first is the camera's.
    FIELDS(positions)
};

class PlanetView : public View, public IEnemy {
public:
    Ref<SceneObject> land;                          // Where the hero strikes,
    Ref<SceneObject> temp;                          // and where he bounces to.
    std::vector<Ref<Animator>> perfectText;         // A planet's, then one for each of a boss's lives.
    std::vector<BossPositions> bossPositions;       // By the digit that a boss model's name begins with, from 1.
    std::vector<Ref<SceneObject>> planetPositions;  // Camera points; a perfect run uses the first.
    FIELDS(land, temp, perfectText, bossPositions, planetPositions)

    std::shared_ptr<Planet> planetSettings;
    Ref<SceneObject> cameraPosition;
    // Of the planet's or boss's model that it holds, kept since the model goes two seconds after its last blow.
    std::string name;

    void Init(std::shared_ptr<Planet> planet, Ref<SceneObject> enemyModel);

    [[nodiscard]] int health() const override { return _health; }
    [[nodiscard]] EnemuType type() const override { return EnemuType::Planet; }
    [[nodiscard]] bool isBoss() const { return planetSettings->enemyLife > 0; }
    // From its centre to where the hero strikes.
    [[nodiscard]] float height() const;
    [[nodiscard]] const Ref<HandsController>& GetHandsController() const { return _handsController; }

    void DamageEnemy() override;
    void SetLife(int lives);
    void PerfectText();
    // Scenes may still call it from a clip; the label comes from the interface instead.
    void PlayPerfectText() {}
    // Whether this enemy has shown a perfect label by itself; the interface shows one for it when not.
    [[nodiscard]] bool GetBoolPerfectText() const { return _perfectText; }
    void SpawnRing();
    Ref<SceneObject> HundredPercentCameraPoint();
    void StartHandsAttack();
    void ResetHands();
    void HammerTemperalUpdate();
    void SetDoubleAttackDistance();
    void ApplyStartSettings(ParticleSystem& particles, float scale) const { ApplyScaleParticle(particles, scale); }

private:
    [[nodiscard]] const LevelSettings& settings() const;
    [[nodiscard]] bool isPerfectRun() const;
    void SetCameraPosition(int lives);
    void RefreshPerfectText();
    void SetPerfectText(int index);

    void DestoyPlanet();
    void SuperDestroyEnemy(bool isPlanet);
    void SimpleDestroyEnemy();
    void Explode(Ref<ParticleSystem> explosion, int coinsPerSecond);
    void ApplyScaleParticle(ParticleSystem& particles, float scale) const;
    void DamageShakeCamera() const;
    void ShakeCamera() const;
    void Shake(bool hard) const;

    Ref<Model> _model;
    Ref<PController> _hero;
    Ref<CanvasController> _canvas;
    Ref<CameraShake> _cameraShake;

    Ref<SceneObject> _enemyView;  // The copy of the model.
    Ref<Animator> animatorEnemy;
    Ref<HandsController> _handsController;
    int _health = 0;
    int perfectTextBossCounter = 0;
    bool perfectHit = false;    // A planet that was placed for a perfect run to destroy.
    bool _perfectText = false;  // Nothing shows one by itself, so the interface always does.
};

// A boss that stands by itself, outside the chain of enemies.
class BossView : public View, public IEnemy {
public:
    Ref<Animator> animator;
    int _health = 0;
    FIELDS(animator, _health)

    [[nodiscard]] int health() const override { return _health; }
    [[nodiscard]] EnemuType type() const override { return EnemuType::Boss; }
    void DamageEnemy() override;

private:
    void DieBoss();
};

}  // namespace older
