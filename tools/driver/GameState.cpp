/*
 * Copies the values that scripts need out of the contexts, the interface graph and the services
 * into one plain snapshot. It changes nothing in the game, and the snapshot does not follow later
 * frames, so callers read again after each step.
 */
#include "driver/GameState.h"
#include "app/Application.h"
#include "schema/Contexts.h"

#include "fight/Fighters.h"
#include "platform/ui/Navigation.h"

GameState GameState::Read() {
    Contexts& contexts = Application::Game();
    // The static player must exist before the first call, as most of the snapshot comes from it.
    const GameEntity& player = *contexts.game.staticPlayerEntity();

    GameState state;
    if (const auto graph = ui::GraphController::Find("UiNodesGraph")) state.node = graph->currentNode();
    state.level = player.level_CurI().Value;
    if (contexts.gameState.hasLevel_WonNextI()) state.wonNext = contexts.gameState.level_WonNextI().Value;
    state.coins = player.coins().Value;
    state.purse = contexts.gameState.coins_CollectedInThisLevel().Value;
    if (contexts.gameState.hasSave_CoinsUnsettled()) state.unsettled = contexts.gameState.save_CoinsUnsettled().Value;
    state.score = player.score().Value;
    state.best = contexts.game.score_Best().Value;
    state.power = player.power().Value;
    state.playerState = player.player_State().Value;
    // As the bar reads it: the state keeps the giant's turn after he falls, and no other enemy ever takes one.
    state.turn = IsMegaBossTurn(contexts) ? Turn::MegaBoss : Turn::Player;
    state.isBarOn = contexts.gameState.input_PowerBar_On().Value;
    // Without a running bar the zone keeps its Undefined, which is what Bot's waits rely on.
    if (state.isBarOn && contexts.Services.PowerBar) state.zone = contexts.Services.PowerBar->CalcHitResult();
    // With no present enemy the optional stays empty, and safeShare then gives 1.
    if (const GameEntity* enemy = contexts.Services.Helper->GetCurEnemyEnt(contexts)) {
        state.enemy = {enemy->enemy_Type().Value, enemy->enemy_Index().Value, enemy->hp().Value, enemy->power().Value};
    }
    for (const IContext* context : contexts.allContexts()) state.entities += context->count();
    return state;
}
