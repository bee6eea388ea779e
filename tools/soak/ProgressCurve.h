// A simulated player for reading the progress curve: he aims at the middle of the zone he wants and misses his moment
// by a normal error of a given spread, takes the revive, and may buy upgrades with his coins after every level. He
// leaves the wheel, the missions and every other advertisement alone.
#pragma once

#include <array>
#include <random>
#include <string>
#include <vector>

#include "app/Application.h"
#include "driver/Bot.h"
#include "schema/Contexts.h"

struct CurvePlayer {
    std::string name;
    float spreadSeconds = 0.08f;  // Of the timing error, one standard deviation.
    bool buys = true;             // Upgrades, after every level, the cheapest first while the coins last.

    static const std::vector<CurvePlayer>& All();  // Casual, frugal and skilled.
};

// What one won level cost and brought. A boss level counts as a level of its own.
struct CurveLevel {
    enum Foe { kPlanet, kBoss, kGiant, kFoes };

    int levelI = 0;
    bool isBossLevel = false;
    int attempts = 0;
    double seconds = 0;  // Of the attempt that won, from the start button to the victory window.
    double clock = 0;    // Since the launch, when the level was won.
    // Over all attempts.
    std::array<int, 4> taps{};                    // By HitResult.
    std::array<double, kFoes> safe{}, perfect{};  // Sums of the bar's shares over the blows against each foe.
    std::array<int, kFoes> blows{};
    int bosses = 0, giants = 0, chests = 0;  // Met in the attempt that won.
    int earned = 0, spent = 0, held = 0;     // Coins; held is after shopping.
    int won = 0;                             // Coins held when the level was won, before shopping.
    int cheapest = 0;                        // Of the upgrades for coins then; 0 when there is none.
    int cheapestAfter = 0;                   // And after shopping.
    float power = 0, equipment = 0;          // After shopping.
    std::array<int, 3> pieces{}, looks{};    // The levels of the arm, shoulder and leg after shopping, and their looks.
    std::vector<float> gains;                // Of power, by each purchase made after the level.
};

class CurveRun {
public:
    CurveRun(Driver& driver, const CurvePlayer& player, unsigned seed);

    // Plays until the level index reaches `levels`, or a level takes more than `maxAttempts`.
    std::vector<CurveLevel> Play(int levels, int maxAttempts);

private:
    bool PlayAttempt(CurveLevel& level);  // True when won.
    void Blow(CurveLevel& level);
    void Shop(CurveLevel& level);

    Contexts& _contexts = Application::Game();  // The game that the driver plays.
    Driver& _driver;
    Bot _bot;
    CurvePlayer _player;
    std::mt19937 _random;  // Its own, so that it does not change the game's draws.
};

// The table, one line for each band of ten levels, over all the runs of one player.
void PrintCurve(const CurvePlayer& player, const std::vector<std::vector<CurveLevel>>& runs);
