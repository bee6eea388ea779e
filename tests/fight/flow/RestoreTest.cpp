/*
 * Checks that reloading a level always ends in the same clean state, whatever was going on before.
 * The tests play or set up a state, ask for a reload, let it finish and then compare heroes,
 * entities, scene objects and the window on show. Counting everything before and after is how
 * leftovers are found.
 */
#include "fight/FlowTest.h"
#include "fight/flow/Outcome.h"
#include "fight/flow/Session.h"

namespace {

using testing::IsEmpty;

struct Restore : FlowTest {
    // The number of scene objects followed by the number of entities in each context. Comparing
    // the whole list catches a leftover of any kind, and the position of the differing number
    // tells where it is.
    static std::vector<int> Census() {
        std::vector<int> counts{Scenes::CountObjects()};
        for (const IContext* context : contexts().allContexts()) counts.push_back(context->count());
        return counts;
    }
    static int heroCount() { return game().GetGroup(GameMatcher::Player()).count(); }
};

TEST_F(Restore, ReloadingAgainAndAgainLeavesOneHeroAndNothingElseBehind) {
    Boot();
    const auto playAndReload = [this] {
        StartPlay();
        Utils::ReloadCurLevel(contexts());
        FinishReload();
    };
    playAndReload();
    // The counts are taken after one full round and not after the boot, so things made once during
    // the first play are not mistaken for leftovers.
    const std::vector<int> census = Census();

    for (int i = 0; i < 10; ++i) {
        const int heroId = CurHero(contexts()).id().Value;
        playAndReload();
        // A new id shows that the hero was really made anew and not merely kept.
        ASSERT_NE(CurHero(contexts()).id().Value, heroId);
        ASSERT_EQ(heroCount(), 1);
        ASSERT_EQ(CurEnemy(contexts()).enemy_Index().Value, 0);
        ASSERT_EQ(Census(), census);
    }
}

TEST_F(Restore, OneAskedForWhileScenesAreLoadingWaitsItsTurn) {
    Boot();
    const int objects = Scenes::CountObjects();
    // One to three frames between the requests catch the first reload at different stages of its
    // loading.
    for (int framesBetween = 1; framesBetween <= 3; ++framesBetween) {
        SCOPED_TRACE(framesBetween);
        const int levelI = staticPlayer().level_CurI().Value;
        Utils::ReloadCurLevel(contexts());
        Step(framesBetween);
        Utils::GoToNextLevel(contexts(), /*isSkip=*/true);
        FinishReload();

        // The skip must be carried out and not swallowed by the reload already under way; together
        // they advance by exactly one.
        EXPECT_EQ(staticPlayer().level_CurI().Value, levelI + 1);
        // Two scenes take turns: an even index leads to an odd level, which is Level_B, and an odd
        // one back to Level_A.
        EXPECT_TRUE(Scenes::Find(levelI % 2 == 0 ? "Level_B" : "Level_A"));
        EXPECT_EQ(Scenes::CountObjects(), objects);
        EXPECT_EQ(heroCount(), 1);
    }
}

TEST_F(Restore, StopsAFightThatWasRunning) {
    Boot();
    StartPlay();
    const SessionMark session = SessionMark::Now(contexts());
    // The state of a fight is set by hand, bar on, miss check on and time nearly still, so that
    // each part can be seen to be undone.
    state().ReplaceInput_PowerBar_On(true);
    state().ReplaceCheck_MissPoint(true);
    contexts().Services.Time->timeScale(0.01f);

    Utils::ReloadCurLevel(contexts());
    FinishReload();

    EXPECT_TRUE(session.hasEnded());
    EXPECT_FALSE(state().game_Active().Value);
    EXPECT_FALSE(state().input_PowerBar_On().Value);
    EXPECT_FALSE(state().check_MissPoint().Value);
    EXPECT_EQ(contexts().Services.Time->timeScale(), 1);
    EXPECT_EQ(staticPlayer().player_State().Value, PlayerState::Intro);
}

TEST_F(Restore, AsksForConsentOnlyWhereItIsNeededAndNeverAfterAWin) {
    // An empty country, "n/a" and "no_internet" all count as unknown, and then consent is asked
    // for as in a country that needs it, only with another placement. A null placement means that
    // no popup may be reported.
    const struct {
        Game_Result result;
        bool hasConsent;
        const char* country;
        const char* node;
        const char* placement;
    } cases[] = {
        {Game_Result::Lose, false, "de", "Gdpr", "country"},
        {Game_Result::Lose, false, "", "Gdpr", "no_internet"},
        {Game_Result::Lose, false, "n/a", "Gdpr", "no_internet"},
        {Game_Result::Lose, false, "no_internet", "Gdpr", "no_internet"},
        {Game_Result::Lose, false, "us", "Main", nullptr},
        {Game_Result::Lose, true, "de", "Main", nullptr},
        {Game_Result::Win, false, "de", "Empty", nullptr},  // The landing leads to the menu.
    };
    Boot();
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        (void)kits::TakeEvents();
        // Result, consent and country are read when the reload ends, so they have to be in place
        // before it is asked for.
        state().ReplaceGame_ResultPrev(c.result);
        state().ReplaceGdpr_Accept(c.hasConsent);
        state().ReplaceLocation_CountryCode(c.country);
        Utils::ReloadCurLevel(contexts());
        FinishReload();

        EXPECT_EQ(node(), c.node);
        if (c.placement) {
            EXPECT_THAT(TakeReported("gdpr_popup_show"), OnceWith("placement", c.placement));
        } else {
            EXPECT_THAT(TakeReported("gdpr_popup_show"), IsEmpty());
        }
    }
}

}  // namespace
