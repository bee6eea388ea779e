/*
 * Takes the leaderboard's place in the service registry, passes scores and requests for the board
 * to the game-services client, and logs its login results while enabled.
 */
#include "base/online/Leaderboard.h"

#include "platform/core/Log.h"
#include "platform/kits/GameServices.h"
#include "schema/Contexts.h"

namespace {

constexpr char kBoard[] = "Best Score";

kits::GameServices& Client() { return kits::GameServices::current(); }

}  // namespace

void LeaderboardService::OnCreate() {
    RunningGame().Services.Leaderboard = this;
    Client().Initialize();
}

void LeaderboardService::OnEnable() {
    Client().loginSucceeded.Add(this, [] { Log::Info("GameServices: User logged in successfully."); });
    Client().loginFailed.Add(this, [] { Log::Info("GameServices: User login failed."); });
}

void LeaderboardService::OnDisable() {
    Client().loginSucceeded.Remove(this);
    Client().loginFailed.Remove(this);
}

// With an uninitialised client, a request only starts the initialisation again and opens no board,
// so the player has to ask once more.
void LeaderboardService::Show_Ui() {
    if (Client().isInitialized()) {
        Client().ShowLeaderboard(kBoard);
    } else {
        Client().Initialize();
    }
}

void LeaderboardService::Send_BestScore(int score) { Client().ReportScore(kBoard, score); }
