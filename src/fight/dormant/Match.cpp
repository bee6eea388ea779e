/*
 * Scores and settles rounds between players, with a player's material as the key that ties him to
 * his score givers and his round record. Score givers are summed into player scores, and scores
 * are ranked into score states. On the game-over check, Handle chooses the loser, decides the
 * round, fills in its records and starts the win, the revive layer or the loss. The parts of
 * GameStart_BeginSystem at the end create players, either singly or from the round's records.
 */
#include "fight/dormant/Match.h"

#include <algorithm>
#include <tuple>

#include "base/ids/Ids.h"
#include "fight/flow/Start.h"
#include "fight/levels/LevelChoice.h"

namespace {

Group<GameEntity>& Players(Contexts& contexts) { return contexts.Services.Groups->Game_Player_None_Destroy(); }

bool IsInMatch(const GameEntity& entity) { return !entity.isDestroy() && !entity.isDead_DontDestroy(); }
// A player who has no score yet counts as 0.
int ScoreOf(const GameEntity& player) { return player.hasScore() ? player.score().Value : 0; }

// The first match is returned, so each player needs a material of his own.
GameEntity* FindPlayerOf(Contexts& contexts, const Ref<Material>& color) {
    for (GameEntity& player : Players(contexts)) {
        if (player.hasMaterial() && player.material().Value == color) return &player;
    }
    return nullptr;
}

// Of several players with the lowest score, a bot loses.
GameEntity& ChooseLoser(Contexts& contexts) {
    // On an empty range min_element returns the end, which must not be dereferenced.
    if (Players(contexts).empty()) throw EntityError("A round needs players");
    // A player already marked Min is taken as he is. Players who tie for the lowest score get no
    // Min from the score system, so they go on to the comparison below.
    for (GameEntity& player : Players(contexts)) {
        if (player.hasPlayer_ScoreState() && player.player_ScoreState().Value == PlayerScoreState::Min) return player;
    }
    // False sorts before true, so with a human and a bot both at 3 the pairs are (3, true) and (3,
    // false), and the bot is the minimum.
    GameEntity& loser = *std::ranges::min_element(Players(contexts), {}, [](const GameEntity& player) {
        return std::pair(ScoreOf(player), !player.isAgent_Bot());
    });
    loser.ReplacePlayer_ScoreState(PlayerScoreState::Min);
    return loser;
}

void DecideRound(Contexts& contexts, IMatchService& match, const GameEntity& loser) {
    if (loser.isAgent_Human()) {
        contexts.Services.Log->Log("GameOver. Bots win.");
        match.RoundState(Match_RoundState::Revive);
    } else if (Players(contexts).count() == 2) {
        contexts.Services.Log->Log("Player wins");
        match.RoundState(Match_RoundState::WinMatch);
    } else {
        contexts.Services.Log->Log("Player wins. Go to next round");
        match.PrepareNextRound();
        match.RoundState(Match_RoundState::WinRound);
    }
}

void RecordResults(Contexts& contexts, std::vector<Round_PlayerInfo>& records, const GameEntity& loser) {
    for (Round_PlayerInfo& record : records) {
        const GameEntity* player = FindPlayerOf(contexts, record.ColorMaterial);
        // A record whose colour no player has keeps its old values.
        if (!player) continue;
        record.ColorScore = ScoreOf(*player);
        record.IsHuman = player->isAgent_Human();
        record.Name = player->playerName().Value;
        record.IsLose = player == &loser;
    }
    // Only the scores have a and b swapped, which makes them descend. Scores of 5, 7 and 2, with 2
    // the loser, end as 7, 5, 2. The loser comes last even on equal scores, and names break the
    // other ties.
    std::ranges::stable_sort(records, [](const Round_PlayerInfo& a, const Round_PlayerInfo& b) {
        return std::tie(a.IsLose, b.ColorScore, a.Name) < std::tie(b.IsLose, a.ColorScore, b.Name);
    });
}

GameEntity& CreatePlayer(Contexts& contexts, bool isHuman) {
    return contexts.Services.GameEnt->Create(contexts, isHuman ? EntIds::Player : EntIds::Player_Bot, contexts.game,
                                             /*addView=*/true);
}

}  // namespace

void InitRoundPlayerInfos_System::Initialize() {
    _contexts.Services.Match->Reset();
    GameStateContext& state = _contexts.gameState;
    state.ReplaceLevel_CurData(LevelType::Regular, 0);
    state.ReplaceLevel_CurIBoss(0);
    state.ReplaceLevel_SectionNextI(0);
    state.ReplaceLevel_SectionOrder(MakeSharedList<int>());
    Utils::Level_SwitchCurData(_contexts);
}

bool OnMaterialScoreGiver_RefreshPlayerScore_System::Filter(const GameEntity& entity) const {
    return ReactTo::Filter(entity) && IsInMatch(entity);
}

void OnMaterialScoreGiver_RefreshPlayerScore_System::Execute(Batch<GameEntity>) {
    // Totals start from nothing on each run and are written after the loop, so a player's score is
    // replaced once: givers of 2 and 3 lead to a single write of 5.
    std::vector<std::pair<GameEntity*, int>> totals;
    for (const GameEntity& giver : _contexts.Services.Groups->Game_Material_ScoreGiver_None_Destroy()) {
        GameEntity* player = FindPlayerOf(_contexts, giver.material().Value);
        if (!player) continue;
        auto total = std::ranges::find(totals, player, &std::pair<GameEntity*, int>::first);
        // The iterator is taken from insert, since the old one is invalid once the vector has
        // grown.
        if (total == totals.end()) total = totals.insert(total, {player, 0});
        total->second = Math::SaturatingAdd(total->second, giver.score_Giver().Value);
    }
    for (const auto& [player, total] : totals) player->ReplaceScore(total);
}

bool OnScore_SetPlayerScoreState_System::Filter(const GameEntity& entity) const {
    return ReactTo::Filter(entity) && IsInMatch(entity);
}

void OnScore_SetPlayerScoreState_System::Execute(Batch<GameEntity>) {
    for (GameEntity& player : Players(_contexts)) {
        // Both tests are strict, so a tie denies the rank: 1, 4, 4 gives Min, Normal, Normal. A
        // lone player has no rival to fail against, keeps both flags and comes out as Min, which
        // is tested first.
        bool isLast = true;
        bool isFirst = true;
        for (const GameEntity& rival : Players(_contexts)) {
            if (&rival == &player) continue;
            isLast = isLast && ScoreOf(player) < ScoreOf(rival);
            isFirst = isFirst && ScoreOf(player) > ScoreOf(rival);
        }
        using enum PlayerScoreState;
        player.ReplacePlayer_ScoreState(isLast ? Min : isFirst ? Max : Normal);
    }
}

void OnGameOverCheck_GameWinBegin_System::Handle(CmdEntity&) {
    IMatchService& match = *_contexts.Services.Match;
    const GameEntity& loser = ChooseLoser(_contexts);
    DecideRound(_contexts, match, loser);
    RecordResults(_contexts, match.GetRound(match.RoundI()).RoundInfos(), loser);
    _contexts.gameState.ReplaceRound_Active(false);

    switch (match.RoundState()) {
        case Match_RoundState::WinMatch:
        case Match_RoundState::WinRound: _contexts.Services.CmdEnt->GameWin_Begin(_contexts); break;
        case Match_RoundState::Revive: _contexts.Services.WmLayer->ShowLayer(UiNodeIds::Revive); break;
        default: _contexts.Services.CmdEnt->GameLose_Begin(_contexts);
    }
}

void GameStart_BeginSystem::PreparePlayer(Contexts& contexts, GameEntity* playerEnt) {
    // A player who is there already is kept, and no second one is made.
    if (!playerEnt) CreatePlayer(contexts, /*isHuman=*/true);
}

void GameStart_BeginSystem::AddOtherPlayer(Contexts& contexts) { CreatePlayer(contexts, /*isHuman=*/false); }

void GameStart_BeginSystem::AddPlayersFromRoundPlayerInfos(Contexts& contexts) {
    IMatchService& match = *contexts.Services.Match;
    for (const Round_PlayerInfo& record : match.GetRound(match.RoundI()).RoundInfos()) {
        GameEntity& player = CreatePlayer(contexts, record.IsHuman);
        player.ReplacePlayerName(record.Name);
        // The colour has to be restored, since FindPlayerOf matches players to score givers and
        // records by it.
        player.ReplaceMaterial(record.ColorMaterial);
    }
}
