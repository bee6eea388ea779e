/*
 * Keeps the player's score and the best score up to date. Kills and score commands are each summed
 * over their batch in 64 bits, then added to the static player in one step that saturates to an
 * int. BestScoreSystem reacts to the player's score and raises the record when it is beaten.
 */
#include "fight/rewards/Score.h"

#include "base/ids/PrefIds.h"
#include "fight/EntityLookups.h"
#include "platform/storage/Prefs.h"

namespace {

void AddScore(Contexts& contexts, int64_t points) {
    GameEntity& player = Utils::StaticPlayer(contexts);
    player.ReplaceScore(Math::Saturate(player.score().Value + points));
}

}  // namespace

void OnDeadHitInfo_AddScore_System::Execute(Batch<GameEntity> killed) {
    const int64_t levelNumber = int64_t{_contexts.Services.Helper->GetLevelCurI(_contexts)} + 1;
    int64_t points = 0;
    // At level index 4 the level's number is 5, so a plain and a perfect kill in one batch give 5
    // + 10 = 15.
    for (const GameEntity& enemy : killed) points += (enemy.dead_HitInfo().IsPerfect ? 2 : 1) * levelNumber;
    AddScore(_contexts, points);
}

void AddScoreDiff_ToStaticPlayerScoreSystem::Execute(Batch<CmdEntity> commands) {
    int64_t points = 0;
    for (const CmdEntity& cmd : commands) points += cmd.score_Diff().Value;
    AddScore(_contexts, points);
}

BestScoreSystem::BestScoreSystem(Contexts& contexts) : ReactTo(contexts) {
    const auto starting =
        GameStateMatcher::AnyOf(GameStateMatcher::GameStart_Running(), GameStateMatcher::GameRestart_Running());
    contexts.gameState.GetGroup(starting).OnEntityAdded.Add(
        this, [this](GameStateEntity&) { _contexts.gameState.isHadRecordInThisPlayComp(false); });
}

void BestScoreSystem::Execute(Batch<GameEntity> players) {
    const int score = players.front().score().Value;
    // A score equal to the best is no record.
    if (!_contexts.gameState.game_Active().Value || score <= _contexts.game.score_Best().Value) return;
    _contexts.game.ReplaceScore_Best(score);
    Prefs::SetInt(PrefIds::BestScore, score);
    _contexts.gameState.isHadRecordInThisPlayComp(true);
}
