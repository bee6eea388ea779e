// The moves of a player, made through the Driver's real taps. A wait that runs out is an Error which says where the
// game stands, so a stall cannot pass unnoticed.
#pragma once

#include <functional>
#include <string_view>

#include "driver/Driver.h"
#include "driver/GameState.h"

class Bot {
public:
    static constexpr float kPatience = 60;  // Seconds.

    explicit Bot(Driver& driver) : _driver(driver) {}

    void Wait(float seconds);
    // Steps until the condition holds; `what` completes "waited in vain for ...".
    void Await(std::string_view what, const std::function<bool()>& condition, float seconds = kPatience);
    void AwaitNode(std::string_view node);
    void AwaitBar();
    [[nodiscard]] static bool CanClick(std::string_view widget);
    // Waits until the widget can be clicked and has stopped moving.
    void Click(std::string_view widget);

    // An Error that quotes the log, if any error has been counted.
    static void RequireNoErrors();

    // From a launch: accepts the terms if they are shown, and waits for the main menu.
    void ReachMenu();
    void StartLevel();
    // Waits for the bar, and taps when the needle is in that zone.
    void Strike(HitResult zone);
    // Strikes that zone until the victory window opens, or the level is left; a zone that is too thin to be met is
    // given up for a regular blow.
    void FightToVictory(HitResult zone = HitResult::Perfect);
    // From the main menu to the main menu of the next level.
    void WinLevel(HitResult zone = HitResult::Perfect);

protected:
    void TapScreen();

private:
    Driver& _driver;
};
