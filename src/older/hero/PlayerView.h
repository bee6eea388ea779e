// The hero's object: his animator, trails and particles. Many operations are here for the events of his clips.
#pragma once

#include "older/core/OlderRoot.h"

namespace engine {
class Animator;
class MeshRenderer;
class ParticleSystem;
class Trail;
}  // namespace engine

namespace older {

class HelmetsViewer;
class PlanetView;
class SpeedParticlesScript;

class PlayerView : public View {
public:
    Ref<SceneObject> _body;  // All that vanishes when he dies.
    Ref<Trail> _trail, _hammerTrail;
    Ref<SpeedParticlesScript> speedParticles;
    Ref<ParticleSystem> fall, coinPickParticles, energyPickParticles, fullEnergyParticles, energyTrailParticles,
        attackParticle, hundredPercentParticle, brokenHammerParticle;
    Ref<MeshRenderer> hammer;  // The one that he picks up.
    FIELDS(_body, _trail, _hammerTrail, speedParticles, fall, coinPickParticles, energyPickParticles,
           fullEnergyParticles, energyTrailParticles, attackParticle, hundredPercentParticle, brokenHammerParticle,
           hammer)

    Ref<Animator> playerAnimator;
    Ref<HelmetsViewer> HelmetViewer;
    Ref<PlanetView> enemy;  // The one struck last.

    void StartJump();
    void NextPoint();
    void AttackPlanet(Ref<PlanetView> planet);
    // Has the next enemy placed, if this one is dead.
    void AddEnemy(Ref<PlanetView> beaten);
    [[nodiscard]] int GetEnemyHealth() const;
    void SetPlayerLife(bool isAlive);

    void StartEnergy();
    void EndEnergy();
    void EndHammerPick();
    void EndHammer();
    void SlowTime();
    void FastTime();
    void StartPlayerMove();

    void MakeTrailEnable();
    // The speed lines of the free fall, and the longer ones of a run.
    void StartSpeedParticle();
    void StartRushParticle();

    void PlayCoinPick() { PlayParticles(coinPickParticles); }
    void PlayEnergyPick() { PlayParticles(energyPickParticles); }
    void PlayFullEnergyParticles() { PlayParticles(fullEnergyParticles); }
    void PlayEnergyTrail() { PlayParticles(energyTrailParticles); }
    void PlayAttackParticle() { PlayParticles(attackParticle); }
    void PlayBrokenHammer() { PlayParticles(brokenHammerParticle); }
    void PlayHundredParticle() { PlayParticles(hundredPercentParticle); }
    void StopAttackParticle() { StopParticles(attackParticle); }
    void StopEnergyTrail() { StopParticles(energyTrailParticles); }
    void StopHundredParticle() { StopParticles(hundredPercentParticle); }

private:
    void OnCreate() override;

    // Every effect is optional.
    static void PlayParticles(const Ref<ParticleSystem>& particles);
    static void StopParticles(const Ref<ParticleSystem>& particles);
    void JumpAudio();

    Ref<PController> controller;
    Ref<Model> _model;
    bool _energyStart = false;
};

}  // namespace older
