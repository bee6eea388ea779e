// Coins are particles: a burst hangs in the air for a moment and then flies to the hero, and each particle that reaches
// him is one coin.
#pragma once

#include "older/core/OlderRoot.h"
#include "platform/graphics/ParticleSystem.h"

namespace older {

// Pulls the world-space particles of its object, and destroys the object once none is left on the way.
class ParticlePull : public Behaviour {
protected:
    // `delay` is the model's wait for this kind of burst.
    Routine Pull(float Model::*delay);
    virtual void OnArrival(const Vec3& /*position*/) {}

    Ref<Model> _model;

private:
    // False when no particle was still far from the hero.
    bool Step();

    Ref<PlayerView> _playerView;
    Ref<ParticleSystem> _system;
    std::vector<Particle> _particle;
};

// What a wounded boss drops.
class CoinParticlesScript : public ParticlePull {
    void OnStart() override;
    void OnArrival(const Vec3& position) override;
};

// What a destroyed enemy bursts into.
class EnergyParticlesScript : public ParticlePull {
public:
    // Emits anew, at so many particles a second.
    void Init(int count);
};

// A coin that lies on the hero's way and vanishes in a sparkle as he passes. It pays nothing.
class CoinView : public View {
    void OnStart() override { StartRoutine(AwaitHero()); }
    Routine AwaitHero();
};

}  // namespace older
