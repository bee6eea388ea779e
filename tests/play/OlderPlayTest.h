// The older game, played through real taps.
#pragma once

#include "driver/OlderGame.h"
#include "older/core/Model.h"
#include "older/hero/PController.h"
#include "older/hud/CanvasController.h"
#include "platform/scene/Scenes.h"
#include "play/PlayTest.h"

// Tests on this fixture call Launch first: `player` is empty until then, and the helpers below go
// through it.
class OlderPlayTest : public PlayTest {
protected:
    using Aim = OlderBot::Aim;

    // Launch hands `options` to the driver, so the choice of game has to be made here, before it.
    OlderPlayTest() { options.older = true; }

    // Hides the base method rather than overriding it. The player is built last because it needs
    // the driver that the base has just replaced.
    void Launch() {
        PlayTest::Launch();
        player.emplace(*driver);
        AwaitWidget("Start");
    }

    void AwaitWidget(std::string_view name) {
        player->Await(name, [name] { return Bot::CanClick(name); });
    }
    void AwaitBar() {
        player->Await("the bar", [] { return state().isBarOn; });
    }
    // Strikes the first level's planets, and waits for the bar at its boss.
    void ReachBoss() {
        // A level of three planets takes three regular strikes, and the bar is awaited after the
        // third.
        player->StartRun();
        for (int planet = 0; planet < model().CurrentPlanetCount; ++planet) player->Strike(Aim::Regular);
        AwaitBar();
    }
    void DieAndDecline() {
        player->Strike(Aim::Miss);
        player->Click("Continue_No");
        AwaitWidget("Restart");
    }

    [[nodiscard]] static OlderState state() { return OlderState::Read(); }
    [[nodiscard]] static older::Model& model() { return *older::ApplicationScript::Find()->model; }
    [[nodiscard]] static older::PController& hero() { return *Scenes::FindFirst<older::PController>(); }
    [[nodiscard]] static older::CanvasController& hud() { return *hero()._canvasController; }

    std::optional<OlderBot> player;
};
