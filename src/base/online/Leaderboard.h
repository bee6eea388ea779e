// The board of best scores, kept by the game-services client.
#pragma once

#include "base/wiring/Entries.h"
#include "platform/scene/Behaviour.h"
#include "schema/Services.h"

// Stands in the registry until a scene brings a LeaderboardService.
struct Leaderboard_Null_Service : Object, ILeaderboardService {
    void Show_Ui() override {}
    void Send_BestScore(int) override {}
};

class LeaderboardService : public GameBehaviour, public ILeaderboardService {
public:
    void Show_Ui() override;
    void Send_BestScore(int score) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
