// Small behaviours of the older game's scenes, each with one job.
#pragma once

#include <memory>

#include "base/wiring/Entries.h"
#include "older/core/OlderRoot.h"

namespace engine {
class Animator;
class ParticleSystem;
struct SceneLoad;
}  // namespace engine

namespace engine::ui {
class Slider;
}  // namespace engine::ui

namespace older {

// The loading screen, with which the older game begins.
class LevelLoader : public GameBehaviour {
public:
    Ref<ui::Slider> _progress;
    FIELDS(_progress)

private:
    void OnStart() override;
    void Update() override;

    std::shared_ptr<SceneLoad> _loadOperation;
};

// The cover from behind which a freshly loaded scene appears.
class StartBG : public Behaviour {
public:
    Ref<Animator> startBGAnimator;
    FIELDS(startBGAnimator)

private:
    void OnStart() override;
};

// The ring below a level's last enemy. The next level begins as the hero falls through it.
class LevelRingScript : public Behaviour {
    void OnStart() override { _app = ApplicationScript::Find(); }
    void Update() override;

    Ref<ApplicationScript> _app;
    bool _changedColorBool = false;
};

// Slow motion, for the events of a clip.
class EndLevelScript : public Behaviour {
public:
    float slowTime = 1;
    FIELDS(slowTime)

    void SlowTime();
    void FastTime();
};

// A tile of an endless background: it adds a copy of itself below as the hero nears, and goes once he is far past.
class BackgroundSpawner : public Behaviour {
public:
    Ref<SceneObject> _bottomPoint;
    FIELDS(_bottomPoint)

    void ChekDistance(float heroY);

private:
    void OnCreate() override;
    void SpawnNewBackground();
    void MakeDestroy();

    Ref<PController> pController;
    bool _spawnNewBackground = false;
    bool _destroyed = false;
};

// The streaks of air around the falling hero, from the particles on its object.
class SpeedParticlesScript : public Behaviour {
public:
    // Eases the streaks to that length, in their own widths; at 0 they stop.
    void SetParticle(float length, float rate);
    // Hides them at once.
    void StopParticle();

private:
    void OnCreate() override;
    Routine EaseLength(float length);

    Ref<ParticleSystem> _speedParticle;
};

}  // namespace older
