#include "soak/Monkey.h"

#include <fmt/core.h>

#include "driver/OlderGame.h"
#include "platform/scene/Screen.h"
#include "platform/time/Clock.h"

void Monkey::Play(int frames) {
    for (const int64_t end = Clock::frame() + frames; Clock::frame() < end;) {
        Act();
        Bot::RequireNoErrors();
        CheckBalances();
        CheckTimeMoves();
        if (_driver.hasQuit()) throw Error("The game has quit");
    }
}

void Monkey::Act() {
    // Left to chance alone it would seldom see a boss, let alone the arena.
    if (isBarOn() && Below(10) < 8) {
        for (int i = 0; i < 200 && isBarOn() && !wouldHit(); ++i) _driver.Step();
        return _driver.Tap(Screen::current().size() * 0.5f);
    }
    const int choice = Below(100);
    if (choice < 20) {
        _driver.Tap(AnyPoint());
    } else if (choice < 50) {
        ClickAnything();
    } else if (choice < 56) {
        const Vec2 from = AnyPoint();
        _driver.Drag(from, AnyPoint());
    } else if (choice < 61) {
        _driver.Press(Key::Escape);
    } else if (choice < 63) {
        _driver.SetPaused(true);
        if (Below(2) == 0) _driver.Tap(AnyPoint());
        _driver.SetPaused(false);
    } else {
        _driver.Step(1 + Below(choice < 95 ? 20 : 200));
    }
}

Vec2 Monkey::AnyPoint() { return {Below(Screen::current().width), Below(Screen::current().height)}; }

void Monkey::ClickAnything() {
    std::vector<ui::Widget> widgets = ui::VisibleWidgets();
    std::erase_if(widgets, [](const ui::Widget& widget) { return !widget.clickable; });
    if (widgets.empty()) return _driver.Step();
    const Vec2 point = widgets[Below(static_cast<int>(widgets.size()))].center();
    // Impatient fingers tap twice.
    for (int taps = Below(5) == 0 ? 2 : 1; taps > 0; --taps) _driver.Tap(point);
}

bool Monkey::isBarOn() const { return _driver.isOlder() ? OlderState::Read().isBarOn : GameState::Read().isBarOn; }

bool Monkey::wouldHit() const {
    if (_driver.isOlder()) return OlderState::Read().fill > OlderState::Read().border;
    const HitResult zone = GameState::Read().zone;
    return zone == HitResult::Regular || zone == HitResult::Perfect;
}

void Monkey::CheckBalances() const {
    const auto lowest = [](const auto& state) { return std::min(state.coins, state.score); };
    const int balance =
        _driver.isOlder() ? lowest(OlderState::Read()) : std::min(lowest(GameState::Read()), GameState::Read().purse);
    if (balance < 0) throw Error("A balance is negative");
}

// A stop near an enemy lasts until a tap, and a window that stops time has something to press: a player who finds
// neither for this long has nothing left to do.
void Monkey::CheckTimeMoves() {
    constexpr int64_t kPatience = 600;
    if (!isStuck()) {
        _stuckSince = -1;
    } else if (_stuckSince < 0) {
        _stuckSince = Clock::frame();
    } else if (Clock::frame() - _stuckSince > kPatience) {
        throw Error(fmt::format("Time has stood still since frame {} with nothing to press", _stuckSince));
    }
}

bool Monkey::isStuck() const {
    constexpr float kStill = 0.01f;  // As good as still: either game slows this far only while its bar awaits a tap.
    if (Clock::timeScale() > kStill || isBarOn()) return false;
    return std::ranges::none_of(ui::VisibleWidgets(), &ui::Widget::clickable);
}

void Monkey::FindWayBack() {
    constexpr int kTries = 200;
    for (int i = 0; i < kTries; ++i) {
        if (isBarOn()) {
            _driver.Tap(Screen::current().size() * 0.5f);
            if (!isBarOn()) return Bot::RequireNoErrors();
        }
        TakeOneStepBack();
        _bot.Wait(0.5f);
    }
    throw Error("There is no way back into a fight");
}

void Monkey::TakeOneStepBack() {
    // The upgrade tutorial wants a purchase, and a look that is still locked has to be left.
    for (const char* widget : {"Start", "Victory_Ok", "Revive_Cancel", "Consent_Ok", "Consent_Toggle", "Tutorial_Ok",
                               "Continue_No", "Restart", "Back", "Look_Next", "Buy_Arm"}) {
        if (Bot::CanClick(widget)) return _driver.Click(widget);
    }
    _driver.Press(Key::Escape);
}
