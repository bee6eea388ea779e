/*
 * Moves the particles of a coin burst to the hero and credits their value on arrival. Begin starts
 * the routine Fly, which reads the amount from the linked entity, splits it with SetCoinsCount,
 * waits for the configured delay and then calls MoveCoins once a frame. MoveCoins edits a copy of
 * the particles and calls Pay for each that has arrived.
 */
#include "base/gameplay/CoinFlight.h"

#include "base/ids/Ids.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

namespace {
constexpr float kArrivalDistance = 5;
// A coin shrinks over the last stretch of its way, and would be gone at kVanishDistance.
constexpr float kVanishDistance = 4;
constexpr float kShrinkStretch = 15;
}  // namespace

void CoinsMover_MBeh::Begin(Contexts& contexts) {
    // Two routines at once would move the same particles twice a frame.
    _corHandle.Stop();
    _corHandle = Scheduler::Run(Fly(contexts), Segment::GameTime, pin());
}

void CoinsMover_MBeh::SetCoinsCount(const IGameConfigService& config, int coins) {
    const int visualCount = config.GetVisualCoinCount(coins);
    _coinValue = visualCount > 0 ? coins / visualCount : 0;
    // 17 coins on 5 particles give 3 each and a leftover of 2, so the first payment from the first
    // slot is 5. The check above avoids a division by zero.
    _coinValueLeftover = coins - _coinValue * visualCount;
    _system->bursts.at(0).count = visualCount;
}

Routine CoinsMover_MBeh::Fly(Contexts& contexts) {
    const GameEntity* burst = _entLink->entityAs<GameEntity>();
    if (!burst) throw Error(Describe() + " is linked to no entity");
    SetCoinsCount(*contexts.Services.Config, burst->coins().Value);
    co_await Seconds(contexts.Services.Config->Coins_DelayMoveToPlayer());

    while (true) {
        GameEntity* hero = contexts.Services.Helper->GetCurPlayerEnt(contexts);
        // The hero is looked up anew each frame, as he may be gone since the last one.
        if (!hero || !MoveCoins(contexts, *hero)) co_return;
        co_await NextFrame();
    }
}

bool CoinsMover_MBeh::MoveCoins(Contexts& contexts, GameEntity& hero) {
    const IGameConfigService& config = *contexts.Services.Config;
    const Vec3 target = hero.tr().Value->PosWorld();
    const float step = config.Coins_Speed() * Clock::deltaTime();

    _particle.resize(_system->particleCount());
    _system->GetParticles(_particle);

    bool isAnyFlying = false;
    for (Particle& coin : _particle) {
        // Measured before the move: a coin that gets within reach in this frame still counts as
        // flying, and is paid in the next.
        const float distance = glm::distance(coin.position, target);
        // Full size from a distance of 19, half at 11.5, and about 0.07 on arrival at 5.
        coin.size = Math::Clamp01((distance - kVanishDistance) / kShrinkStretch) * config.Coins_StartSize();
        if (distance > kArrivalDistance) {
            coin.position = Math::MoveTowards(coin.position, target, step);
            isAnyFlying = true;
        } else if (coin.remainingLifetime > 0) {
            // Zero lifetime marks the coin as paid, so the condition above does not pay it again.
            coin.remainingLifetime = 0;
            // As coins go, others move up into the first slot; only the first to arrive there brings the leftover.
            const bool isFirstSlot = &coin == _particle.data();
            Pay(contexts, hero, _coinValue + (isFirstSlot ? std::exchange(_coinValueLeftover, 0) : 0));
        }
    }
    // Moves, sizes and ended lifetimes reach the system only with this write.
    _system->SetParticles(_particle);
    return isAnyFlying;
}

void CoinsMover_MBeh::Pay(Contexts& contexts, GameEntity& hero, int coins) {
    contexts.Services.AudioUi->Play(SoundIds::Coin_Collect, /*isForce=*/true);
    GameStateContext& gameState = contexts.gameState;
    gameState.ReplaceCoins_CollectedInThisLevel(
        Math::SaturatingAdd(gameState.coins_CollectedInThisLevel().Value, coins));
    hero.isCoins_CollectFlag(true);
}
