// The root of all game state: the nine contexts and the service registry. Game code includes this one header.
#pragma once

#include <array>
#include <tuple>

#include "platform/entities/System.h"
#include "schema/EntityInterfaces.h"
#include "schema/Services.h"
#include "schema/UsingEngine.h"
#include "schema/generated/Entities.h"

// The key that a game is made with, defined in a header of its own (`schema/ContextsKey.h`) that no code of the game
// includes but the running game's slot and the constructor below.
class ContextsKey;

template <class...>
inline constexpr bool kNoRoadToTheGame = false;

class Contexts : public EntityIndexNames {
public:
    // The running game's slot makes the one game of src/; tests, tools and benchmarks make games of their own.
    explicit Contexts(ContextsKey);
    ~Contexts();

    // Any other way of making a game finds this, which refuses to compile and says so: one made bare, in a container,
    // by a helper (`std::make_unique`, `PerRun`, an `emplace`) or as a member. Explicit for an argument, so that
    // nothing converts to a game; and no copy or move, so that a copy of the game, which would be a second game, does
    // not compile either.
    template <class... None>
    explicit(sizeof...(None) != 0) Contexts(None&&...) {
        static_assert(kNoRoadToTheGame<None...>,
                      "A game is made only where the running game is kept; take the game as a parameter "
                      "(Contexts& contexts) from the game behaviour, asset or command that reads it. Tests, tools and "
                      "benchmarks: Contexts contexts{ContextsKey{}}, from schema/ContextsKey.h.");
    }
    Contexts(const Contexts&) = delete;
    Contexts(Contexts&&) = delete;
    Contexts& operator=(const Contexts&) = delete;
    Contexts& operator=(Contexts&&) = delete;

    AchieveContext achieve;      // One entity for each achievement.
    AnalyticsContext analytics;  // Counters and time stamps.
    CmdContext cmd;              // Commands that live for one pass, and their listeners.
    GameContext game;            // The things in a level, and the static player.
    GameStateContext gameState;  // Global state.
    PreContext pre;              // Requests that become commands at the start of the next pass.
    SettingsContext settings;    // The music, sound and vibration switches.
    TrigContext trig;            // Timers and distance checks with their actions.
    TutContext tut;              // Which tutorials are finished.

    // Last, so that the services it owns go before the contexts they use.
    ::Services Services;

    [[nodiscard]] std::array<IContext*, 9> allContexts();

    // The contexts as their own classes, in the order above.
    auto typedContexts() { return std::tie(achieve, analytics, cmd, game, gameState, pre, settings, trig, tut); }

    // The context of an entity class.
    template <class E>
    auto& Of() {
        return std::get<typename E::ContextType&>(typedContexts());
    }

    // Destroys all entities and starts the ids at 0 again.
    void Reset();

private:
    void InitializeEntityIndices();  // Generated from the components' key attributes.
};

// Game code reads the running game only where the engine or content calls in, as a member of a game behaviour, a game
// asset or a game command (`base/wiring/Entries.h`), and hands it down from there. Anywhere else the name finds this,
// which refuses to compile and says so.
template <class... None>
Contexts& RunningGame(None...) {
    static_assert(kNoRoadToTheGame<None...>,
                  "The running game is read only by a game behaviour, asset or command, as its member RunningGame(); "
                  "take the game as a parameter (Contexts& contexts) instead. Tests and tools: Application::Game().");
    throw;
}
