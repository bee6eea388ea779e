// What a script can see of the older game, and the moves of its player.
#pragma once

#include "driver/Bot.h"

struct OlderState {
    // All zero while the game's scene is not loaded.
    [[nodiscard]] static OlderState Read();

    int level = 0;  // From 0.
    int coins = 0;
    int score = 0;
    bool alive = false;
    bool isBarOn = false;
    float fill = 0;    // From 0 to 1.
    float border = 0;  // The fill that a tap has to reach.
};

class OlderBot : public Bot {
public:
    enum class Aim { Miss, Regular, Perfect };

    using Bot::Bot;

    // From the menu to the first running bar.
    void StartRun();
    // Each load of the scene shows it at the first enemy.
    void PassTutorial();
    // Waits for the bar, and taps when its fill suits the aim.
    void Strike(Aim aim);
    // Strikes until the level's boss is dead.
    void FightToNextLevel(Aim aim = Aim::Regular);
};
