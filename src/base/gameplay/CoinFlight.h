// Shows a burst of coins as particles, flies them to the hero, and pays each one's share as it arrives.
// Distances are scene units.
#pragma once

#include <vector>

#include "platform/entities/EntityLink.h"
#include "platform/graphics/ParticleSystem.h"
#include "schema/Contexts.h"

class CoinsMover_MBeh : public Behaviour {
public:
    Ref<ParticleSystem> _system;  // In world space, and with one burst.
    Ref<EntityLink> _entLink;     // To the entity whose Coins are the amount.
    FIELDS(_system, _entLink)

    // Starts the flight, in place of a running one. Coins are paid into Coins_CollectedInThisLevel.
    void Begin(Contexts& contexts);
    // Chooses the number of particles for the amount, and shares it out among them.
    void SetCoinsCount(const IGameConfigService& config, int coins);

protected:
    // Coins that are still in the air are not paid. No play cuts a flight short: the burst goes only when the session
    // ends or its coins' lifetime runs out, and a flight lasts under two seconds of game time, while a session ends
    // only after the victory window or a death, which come after the last kill's coins have landed: the window waits
    // for the end of the finishing animation, and the hero dies only at a later enemy's bar.
    void OnDisable() override { _corHandle.Stop(); }

private:
    Routine Fly(Contexts& contexts);
    // False once no coin is left in the air.
    bool MoveCoins(Contexts& contexts, GameEntity& hero);
    void Pay(Contexts& contexts, GameEntity& hero, int coins);

    std::vector<Particle> _particle;
    RoutineHandle _corHandle;
    int _coinValue = 0;
    int _coinValueLeftover = 0;  // Until it is paid.
};
