/*
 * Plays by polling: a move reads the state afresh, decides, and acts through the Driver. Every
 * wait for a condition runs through Await, which steps one frame at a time and throws with
 * Whereabouts when its time is up. The larger moves are chains of the smaller ones: WinLevel runs
 * StartLevel, which runs ReachMenu, and then fights and closes the victory window.
 */
#include "driver/Bot.h"

#include <fmt/core.h>

#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "platform/scene/Screen.h"
#include "platform/time/Clock.h"

namespace {

std::string Whereabouts(const Driver& driver) {
    std::string text = fmt::format("frame {}, time scale {}", Clock::frame(), Clock::timeScale());
    // GameState describes only the newer game, so a stall in the older one is reported with the
    // frame and time scale alone.
    if (driver.isOlder()) return text;
    const GameState state = GameState::Read();
    return text + fmt::format(", node {}, level {}, hero {}, turn {}, bar {}, enemy {}", state.node, state.level,
                              EnumName(state.playerState), EnumName(state.turn), state.isBarOn ? "on" : "off",
                              state.enemy ? state.enemy->type : "none");
}

}  // namespace

void Bot::Wait(float seconds) { _driver.Step(Math::RoundToInt(seconds / Driver::kFrameSeconds)); }

void Bot::Await(std::string_view what, const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step, so one that already holds costs no frame. The
    // default 60 s allow 3600 steps, with a last test after the final one.
    for (int left = Math::RoundToInt(seconds / Driver::kFrameSeconds); !condition(); --left) {
        if (left == 0) throw Error(fmt::format("Waited in vain for {} ({})", what, Whereabouts(_driver)));
        _driver.Step();
    }
}

void Bot::AwaitNode(std::string_view node) {
    Await(fmt::format("the node {}", node), [node] { return GameState::Read().node == node; });
}

void Bot::AwaitBar() {
    Await("the bar", [] { return GameState::Read().isBarOn; });
}

bool Bot::CanClick(std::string_view widget) {
    const std::optional<ui::Widget> found = Driver::FindWidget(widget);
    return found && found->clickable;
}

void Bot::Click(std::string_view widget) {
    std::optional<Vec2> before;
    Await(fmt::format("the widget {}", widget), [&] {
        const std::optional<ui::Widget> found = Driver::FindWidget(widget);
        if (!found || !found->clickable) return false;
        // The exchange stores the new centre and yields that of the previous sighting. The first
        // sighting has none to compare with, so at least one frame passes before a click. A widget
        // that moves 5 pixels and then 1 is accepted at the third sighting.
        const std::optional<Vec2> last = std::exchange(before, found->center());
        return last && glm::distance(*last, found->center()) < 2;
    });
    _driver.Click(widget);
}

void Bot::RequireNoErrors() {
    if (Log::errorCount() == 0) return;
    std::string errors = "Errors were counted:";
    // The lines are taken out of the log here, so a later call cannot quote them again.
    for (const std::string& line : Log::TakeLines()) {
        if (line.starts_with("error: ")) errors += "\n  " + line;
    }
    throw Error(errors);
}

void Bot::ReachMenu() {
    // Either node may come first. When the game already stands at Main, both waits return without
    // a step, so StartLevel can call this every time.
    Await("a menu", [] {
        const std::string node = GameState::Read().node;
        return node == "Gdpr" || node == "Main";
    });
    if (GameState::Read().node == "Gdpr") {
        Click("Consent_Toggle");
        Click("Consent_Ok");
    }
    AwaitNode("Main");
}

void Bot::StartLevel() {
    ReachMenu();
    Click("Start");
    AwaitNode("Game");
}

void Bot::TapScreen() { _driver.Tap(Screen::current().size() * 0.5f); }

void Bot::Strike(HitResult zone) {
    // The zone stays Undefined while the bar is off, so waiting for a real zone also waits for the
    // bar. Await returns without another step, so the press goes into the very next frame.
    Await(fmt::format("the zone {}", EnumName(zone)), [zone] { return GameState::Read().zone == zone; });
    TapScreen();
}

void Bot::FightToVictory(HitResult zone) {
    constexpr int kFramesToAim = 150;
    constexpr float kLongestLevel = 600;
    int aimed = 0;
    // This condition also acts: a tap inside it steps two frames on top of the one that Await
    // steps, so the limit of 600 s counts polls rather than frames. `aimed` counts successive
    // polls with the bar on and starts again when it goes off. From the 151st on, any landing zone
    // will do.
    const auto fight = [&] {
        const GameState state = GameState::Read();
        aimed = state.isBarOn ? aimed + 1 : 0;
        const bool lands = state.zone == HitResult::Regular || state.zone == HitResult::Perfect;
        if (state.zone == zone || (lands && aimed > kFramesToAim)) TapScreen();
        // All three nodes end the wait, so that a lost level is noticed at once; only Victory
        // passes the check below.
        return state.node == "Victory" || state.node == "Revive" || state.node == "Main";
    };
    Await("the end of the level", fight, kLongestLevel);
    if (GameState::Read().node != "Victory") throw Error(fmt::format("The level was lost ({})", Whereabouts(_driver)));
}

void Bot::WinLevel(HitResult zone) {
    StartLevel();
    FightToVictory(zone);
    Click("Victory_Ok");
    AwaitNode("Main");
}
