// What a script can see of the running game.
#pragma once

#include <optional>
#include <string>

#include "schema/Enums.h"

struct GameState {
    struct Enemy {
        std::string type;
        int index = 0;
        float hp = 0;
        float power = 0;
    };

    // Of the game that the process runs: a script looks in from outside, as the engine calls in.
    [[nodiscard]] static GameState Read();

    // The part of the bar that is no miss against the present enemy.
    [[nodiscard]] float safeShare() const { return enemy ? power / (power + enemy->power) : 1; }

    std::string node;  // Of the interface graph; empty until that has started.
    int level = 0;     // From 0.
    // From a win until the next level is chosen: the level that the win leads to, and that a save holds.
    std::optional<int> wonNext;
    int coins = 0;
    int purse = 0;      // The level's coins that are not banked yet.
    int unsettled = 0;  // What a save adds to the balance while a helmet's draw or the wheel runs.
    int score = 0;
    int best = 0;
    float power = 0;
    PlayerState playerState = PlayerState::Undefined;
    Turn turn = Turn::Undefined;  // Whose move it is against the enemy now fought: the player's but in the arena.
    bool isBarOn = false;
    HitResult zone = HitResult::Undefined;  // What a tap now would hit.
    std::optional<Enemy> enemy;
    int entities = 0;
};
