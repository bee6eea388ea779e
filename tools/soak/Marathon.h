// A good player who goes on and on: buys what upgrades the coins allow, wins the level, and again.
#pragma once

#include "driver/Bot.h"

class Marathon {
public:
    // Taken on the main menu.
    struct Sample {
        GameState game;
        int objects = 0;
        int upgrades = 0;  // Bought so far.
    };

    explicit Marathon(Driver& driver) : _driver(driver), _bot(driver) {}

    // An Error if the game stalls, the level is lost or an error is counted.
    Sample PlayLevel();

private:
    void BuyUpgrades();
    bool Buy(std::string_view button);

    Driver& _driver;
    Bot _bot;
    int _upgrades = 0;
};
