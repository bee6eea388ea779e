/*
 * Checks that scores count only once a scene object has brought the service, and that the board
 * opens only a step later, after the sign-in.
 */
#include "base/online/Leaderboard.h"

#include "platform/kits/ScoreBoard.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

namespace {

using LeaderboardTest = GameTest;

TEST_F(LeaderboardTest, ScoresCountOnceASceneBringsTheServiceAndAreShownAfterTheSignIn) {
    Boot();
    // This is the higher score, so the 42 shown at the end proves that it was not kept.
    registry().Leaderboard->Send_BestScore(99);

    SceneObject::Create("Leaderboard")->Add<LeaderboardService>();
    registry().Leaderboard->Send_BestScore(42);
    registry().Leaderboard->Show_Ui();
    EXPECT_FALSE(Scenes::FindFirst<kits::ScoreBoard>());

    Step();
    registry().Leaderboard->Show_Ui();
    EXPECT_EQ(Scenes::FindFirst<kits::ScoreBoard>()->places.at(0)->text, "42");
}

}  // namespace
