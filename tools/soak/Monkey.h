// Random taps, drags, Escape, pauses and resumes. The game has to take all of it.
#pragma once

#include <random>

#include "driver/Bot.h"

class Monkey {
public:
    Monkey(Driver& driver, unsigned seed) : _driver(driver), _bot(driver), _random(seed) {}

    // An Error as soon as an error is counted, a balance is negative, or time has stood still for long with nothing to
    // press.
    void Play(int frames);
    // Does what a player would who finds the game like this. An Error unless that leads to a fight which takes a tap.
    void FindWayBack();

private:
    void Act();
    void ClickAnything();
    void CheckBalances() const;
    void CheckTimeMoves();
    [[nodiscard]] bool isStuck() const;
    void TakeOneStepBack();
    [[nodiscard]] bool isBarOn() const;
    [[nodiscard]] bool wouldHit() const;
    int Below(int limit) { return static_cast<int>(_random() % limit); }
    Vec2 AnyPoint();

    Driver& _driver;
    Bot _bot;
    std::mt19937 _random;      // Its own, so that it does not change the game's draws.
    int64_t _stuckSince = -1;  // The frame from which time has stood still with nothing to press; -1 while it moves.
};
