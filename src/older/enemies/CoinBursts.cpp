/*
 * Flies the particles of a burst to the hero and pays for each arrival. Starting a burst runs
 * Pull, which waits, then calls Step once a frame until no particle is far off, and destroys the
 * object. Apart from that, a single coin waits for the hero to reach its height and then vanishes.
 */
#include "older/enemies/CoinBursts.h"

#include "older/core/Model.h"
#include "older/hero/PlayerView.h"
#include "platform/time/Clock.h"

namespace older {
namespace {

constexpr float kShrinkDistance = 15;
constexpr float kArrivalDistance = 5;

}  // namespace

// Taking a pointer to the member lets the routine raise the model's own delay: a burst that starts
// after this wait has ended hangs 0.01 seconds longer.
Routine ParticlePull::Pull(float Model::*delay) {
    const Ref<ApplicationScript> app = ApplicationScript::Find();
    _model = app->model;
    _playerView = app->view->player;
    _system = object().Get<ParticleSystem>();

    co_await Seconds((*_model).*delay);
    (*_model).*delay += 0.01f;
    while (Step()) co_await NextFrame();
    object().Destroy();
}

// With no particles this returns false at once, and Pull destroys the object.
bool ParticlePull::Step() {
    _particle.resize(_system->particleCount());
    _system->GetParticles(_particle);

    const Vec3 hero = _playerView->object().position();
    const float step = _model->currentLevelSettings->particles.coinsSpeed * Clock::deltaTime();
    bool anyOnTheWay = false;
    for (Particle& particle : _particle) {
        const float distance = glm::distance(hero, particle.position);
        // The factor applies anew each frame to a size already shrunk: at distance 7.5 the
        // particle halves.
        if (distance < kShrinkDistance) particle.size *= distance / kShrinkDistance;
        particle.position = Math::MoveTowards(particle.position, hero, step);
        // The distance was taken before the move, so an arrival counts on the frame after the
        // particle comes within reach.
        if (distance > kArrivalDistance) {
            anyOnTheWay = true;
        } else if (particle.remainingLifetime != 0) {
            // A lifetime of 0 also marks the coin as paid, so it can't pay twice.
            particle.remainingLifetime = 0;
            _playerView->PlayCoinPick();
            OnArrival(particle.position);
            _model->AddCoins(1);
        }
    }
    _system->SetParticles(_particle);
    return anyOnTheWay;
}

void CoinParticlesScript::OnStart() { StartRoutine(Pull(&Model::coinTime)); }

void CoinParticlesScript::OnArrival(const Vec3& position) {
    Instantiate(_model->currentLevelSettings->particles.takeCoinParticle, position, Quat());
}

void EnergyParticlesScript::Init(int count) {
    ParticleSystem& system = *object().Get<ParticleSystem>();
    system.Stop();
    system.rate = static_cast<float>(count);
    system.Play();
    StartRoutine(Pull(&Model::energyTime));
}

Routine CoinView::AwaitHero() {
    const Ref<ApplicationScript> app = ApplicationScript::Find();
    while (std::abs(object().position().y - app->view->player->object().position().y) > 10) co_await EndOfFrame();
    SpawnAt(app->model->currentLevelSettings->particles.takeCoinParticle, object());
    object().Destroy();
}

}  // namespace older
