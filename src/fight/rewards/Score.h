// The score of a run, which grows over won levels and returns to 0 with a lost attempt, and the best score.
#pragma once

#include "schema/SystemBases.h"

// A kill is worth the level's number, and twice that when it was perfect.
struct OnDeadHitInfo_AddScore_System : ReactTo<GameEntity, Dead_HitInfoComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<GameEntity> killed) override;
};

struct AddScoreDiff_ToStaticPlayerScoreSystem : ReactTo<CmdEntity, Score_DiffComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<CmdEntity> commands) override;
};

// Saves a record at once, while play is running.
class BestScoreSystem : public ReactTo<GameEntity, ScoreComponent, StaticPlayerComponent> {
public:
    explicit BestScoreSystem(Contexts& contexts);

private:
    void Execute(Batch<GameEntity> players) override;
};
