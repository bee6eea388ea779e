/*
 * Plays the older game by the fill of its bar, where the newer one offers a zone. Read copies the
 * state, Suits judges whether a tap now would meet the aim, and the moves wait on Suits through
 * Await before they tap.
 */
#include "driver/OlderGame.h"

#include "older/core/Model.h"
#include "older/hud/CanvasController.h"

namespace {

bool Suits(OlderBot::Aim aim, const OlderState& state) {
    if (!state.isBarOn) return false;
    // With a border of 0.6, Miss takes fills between 0.3 and 0.59, Regular those between 0.61 and
    // 0.99, and Perfect exactly 1. The margins of 0.01 keep a tap away from the edges.
    switch (aim) {
        case OlderBot::Aim::Miss: return state.fill > state.border / 2 && state.fill < state.border - 0.01f;
        case OlderBot::Aim::Regular: return state.fill > state.border + 0.01f && state.fill < 0.99f;
        case OlderBot::Aim::Perfect: return state.fill == 1;
    }
    return false;
}

}  // namespace

OlderState OlderState::Read() {
    const Ref<older::ApplicationScript> app = older::ApplicationScript::Find();
    // The empty state has its bar off, so Suits refuses it and a wait simply goes on through a
    // scene load.
    if (!app) return {};
    const older::CanvasController& hud = *app->controller->_canvasController;
    return {.level = app->model->number,
            .coins = hud.shopInfo->coinsCount,
            .score = hud.score,
            .alive = app->model->currentLevelSettings->gameState.isPlayerLive,
            .isBarOn = hud.isPowerBarRunning(),
            .fill = hud.fill(),
            .border = hud.max / 100};
}

void OlderBot::StartRun() {
    Click("Start");
    PassTutorial();
}

void OlderBot::PassTutorial() { Click("Tutorial_Ok"); }

void OlderBot::Strike(Aim aim) {
    Await("the bar", [aim] { return Suits(aim, OlderState::Read()); });
    TapScreen();
}

void OlderBot::FightToNextLevel(Aim aim) {
    const int level = OlderState::Read().level;
    for (;;) {
        // Each blow gets its own full patience. The wait ends for either of two reasons, so the
        // level is read again before tapping; otherwise the tap could fall into the next level.
        Await("the bar or the next level", [&] {
            const OlderState state = OlderState::Read();
            return state.level != level || Suits(aim, state);
        });
        if (OlderState::Read().level != level) return;
        TapScreen();
    }
}
