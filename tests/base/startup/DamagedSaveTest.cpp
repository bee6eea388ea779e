/*
 * Boots the game from saves with wrong, huge or repeated values and checks that it can still be
 * played. BootWith writes one value under a long list of keys straight into the file, and Play
 * runs a short fixed game and returns the counts that a pause saves. Comparing them with the
 * counts of a new game shows whether damage has leaked into play.
 */
#include <fmt/core.h>
#include <climits>

#include "fight/flow/Outcome.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using namespace PrefIds;

// These keys are damaged and also read back as whole numbers by Play. Those in kOtherKeys are only
// damaged. A new key of the save is covered here only once it is in one of the two lists.
constexpr const char* kCounts[] = {Rubies,
                                   BestScore,
                                   Level_CurI,
                                   TrophiesParts,
                                   Boss_DeadCount,
                                   MegaBoss_DeadCount,
                                   Equip_Arm,
                                   Equip_Arm_AdI,
                                   Equip_Leg,
                                   Equip_Leg_AdI,
                                   Equip_Shoulder,
                                   Equip_Shoulder_AdI,
                                   Equip_AdBuyCounter,
                                   Session_I,
                                   Session_Attempts,
                                   Session_Revives,
                                   Level_Attempts,
                                   Level_Revives,
                                   Ad_Performed};
constexpr const char* kOtherKeys[] = {FirstStart,      Tut_Equip_Finished, Equip_Head,       Equip_Head_Random,
                                      UnlockedHelmets, TrophiesClaimed,    PlayerResI,       PrefIds::Lang,
                                      Gdpr_Accept,     IsMusicOn,          IsSoundOn,        IsVibrateOn,
                                      First_Date,      First_TimeStamp,    Session_LoseFocus};

class DamagedSave : public GameTest {
protected:
    // Boots from a save in which every key holds this JSON value.
    void BootWith(const std::string& value) {
        // Each entry begins with a comma, and substr(1) below drops the first one. The value goes
        // in as it stands, so it has to be valid JSON, with its own quotes if it is a text.
        std::string members;
        for (const char* key : kCounts) members += fmt::format(",\"{}\":{}", key, value);
        for (const char* key : kOtherKeys) members += fmt::format(",\"{}\":{}", key, value);
        // The running game must be stopped first, or it would write its own save over the damaged
        // file when it ends.
        Stop();
        Files::WriteAtomically(dataFolder / "prefs.json", "{" + members.substr(1) + "}");
        Reboot();
    }

    // Kills an enemy, wins ten coins and the level, buys an upgrade and saves. Answers with the saved counts.
    std::map<std::string, int> Play() {
        ICmdEntService& commands = *registry().CmdEnt;
        commands.GameStart_Begin(contexts());
        Step(2);
        commands.Hp_Damage(contexts(), game().player_CurEntity()->id().Value, game().enemy_Cur().Id_GameEnt, 100);
        Step(2);
        // The winnings are set by hand, so they don't depend on what the fight drops. This must
        // come before the change of level, which pays them out.
        state().ReplaceCoins_CollectedInThisLevel(10);
        Utils::GoToNextLevel(contexts(), /*isSkip=*/false);
        Step(6);
        commands.Equip_Buy(contexts(), Equip_Group::Arm);
        Step(2);
        // Pausing is what writes the counts; without it the loop below would read old values for
        // those not saved on change.
        engine->SetPaused(true);
        Step();

        std::map<std::string, int> counts;
        for (const char* key : kCounts) counts[key] = Prefs::GetInt(key);
        return counts;
    }
};

TEST_F(DamagedSave, NonsenseIsReportedAndPlaysLikeANewGame) {
    Boot();
    std::map<std::string, int> fresh = Play();
    // A balance of 5, neither 0 nor 10, shows that the level has paid and the upgrade was bought,
    // so the comparison below rests on a game that really ran.
    ASSERT_EQ(fresh[Rubies], 5);

    // The numbers are chosen for the ways a reader can go wrong: 4294967297 is 2^32 + 1 and would
    // turn into 1 if cut to 32 bits, 1e300 fits no integer, 1.5 could be rounded, and "7x" begins
    // like a number.
    for (const char* value : {"-1", "-2147483648", "4294967297", "1e300", "1.5", "\"7x\"", "true", "null", "[3]"}) {
        SCOPED_TRACE(value);
        BootWith(value);
        const std::vector<std::string> lines = Log::TakeLines();
        EXPECT_THAT(lines, Contains(HasSubstr(Rubies)));
        // A value of the wrong kind, here in a text at least, has a copy of the file kept, which is said.
        EXPECT_THAT(lines, Contains(HasSubstr("A copy of the file is kept as")));
        std::ignore = TakeErrors();
        // The damaged best score has to read as 0. This is checked before Play, which could set a
        // new record.
        EXPECT_EQ(game().score_Best().Value, 0);

        std::map<std::string, int> counts = Play();
        // It is written only by a new record.
        counts[BestScore] = fresh[BestScore];
        EXPECT_EQ(counts, fresh);
    }
}

TEST_F(DamagedSave, TheLargestCountsNeverWrapAround) {
    BootWith(std::to_string(INT_MAX));
    // Each text that holds the number is named; the first has the copy made, the others are held in it.
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.front(), HasSubstr("A copy of the file is kept as"));
    for (size_t i = 1; i < errors.size(); ++i) EXPECT_THAT(errors[i], HasSubstr("prefs.json.damaged holds it"));
    // Power is worked out from equipment levels that are all at the maximum, so a sum that
    // overflowed could show up here as a negative number.
    EXPECT_GT(staticPlayer().power().Value, 0);
    const std::map<std::string, int> counts = Play();
    for (const auto& [key, count] : counts) EXPECT_GE(count, 0) << key;
    // Play wins ten more coins and one more level. Both counts have to stop at the maximum, where
    // a plain addition would overflow.
    EXPECT_EQ(counts.at(Rubies), INT_MAX);
    EXPECT_EQ(counts.at(Level_CurI), INT_MAX);
}

TEST_F(DamagedSave, AHelmetThatIsListedTwiceIsOwnedOnce) {
    Prefs::SetString(UnlockedHelmets, R"({"Values":[2,0,2,2]})");
    Boot();
    // The first mention of each index counts, and the order of the list is kept: 2, 0, 2, 2
    // becomes 2, 0.
    EXPECT_THAT(*state().unlockedHelmets().Indexes, ElementsAre(2, 0));
}

}  // namespace
