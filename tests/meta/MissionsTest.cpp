/*
 * Puts missions into the achievements catalogue, boots the game and checks when they complete,
 * what a claim pays and which records reach Prefs. Each mission's parameter object fills in its
 * achievement entity, so the missions have to be in the catalogue before the game loads it. Claims
 * address a mission by its place in the catalogue, which makes the order of the Add calls matter.
 * Purchases, deaths and claims are worked off by the next Step.
 */
#include <nlohmann/json.hpp>
#include "base/catalogues/Achievements.h"

#include "fight/FlowTest.h"
#include "platform/storage/Files.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One template serves every kind of mission: the type of the condition decides which component the
// achievement gets, and so which counter it is compared with.
template <class Condition>
struct Mission : EntParam_Base {
    Mission(std::string saveId, Condition condition) : saveId(std::move(saveId)), condition(condition) {}

    void Act(Contexts&, IEntity& ent) override {
        // The cast to a reference throws if the parameter is applied to anything but an
        // achievement.
        auto& achievement = dynamic_cast<AchieveEntity&>(ent);
        achievement.AddAchieve_SaveId(saveId);
        // Each mission pays 30, so the totals below tell how many were paid: 60 means two.
        achievement.AddCoins(30);
        achievement.Replace(condition);
    }

    // Also the key in Prefs under which the mission's record is kept.
    std::string saveId;
    Condition condition;
};

struct Missions : FlowTest {
    template <class Condition>
    static void Add(const char* saveId, Condition condition) {
        // The loaded catalogue itself is changed, not a private copy, so that the game's own
        // loading finds the new entries.
        auto& catalogue = Content::Load<AchieveService_SSObj>("catalogues/Achievements")->_achieveEntConfigs;
        catalogue.emplace_back()._params = {std::make_shared<Mission<Condition>>(saveId, condition)};
    }

    // The order fixes the places used by Claim: 0 level, 1 arm, 2 leg, 3 boss, 4 giant.
    void BootWithMissions() {
        Add("level", Achieve_OnLevelIComponent{CompareOp::GE, 5});
        Add("arm", Achieve_OnEquipLevelIComponent{CompareOp::GE, 1, Equip_Group::Arm});
        Add("leg", Achieve_OnEquipLevelIComponent{CompareOp::GE, 1, Equip_Group::Leg});
        Add("boss", Achieve_OnBossDeadCountComponent{CompareOp::GE, 2});
        Add("giant", Achieve_OnMegaBossDeadCountComponent{CompareOp::GE, 1});
        Boot();
    }

    // Lists in catalogue order, not in order of completion: level comes before arm even when it
    // was completed later.
    static std::vector<std::string> completed() {
        std::vector<std::string> saveIds;
        for (const AchieveEntity* achievement : contexts().achieve.GetEntities()) {
            if (achievement->isAchieve_Complete()) saveIds.push_back(achievement->achieve_SaveId().Value);
        }
        return saveIds;
    }

    void Claim(int catalogueI) {
        // The place is turned into the entity's id, which is what the command takes; at() throws
        // for a place that does not exist.
        commands().Achieve_Claim(contexts(), contexts().achieve.GetEntities().at(catalogueI)->id().Value);
        Step();
    }
};

TEST_F(Missions, EachCompletesInThePassInWhichItsOwnCounterGetsThere) {
    // The boss count and the level start one short of their goals, and the rubies pay for a single
    // purchase.
    Prefs::SetInt("Boss_DeadCount", 1);
    Prefs::SetInt("Level_CurI", 4);
    Prefs::SetInt("Rubies", 5);
    BootWithMissions();
    EXPECT_THAT(completed(), IsEmpty());

    // The purchase and the death fall into one step and must both be noticed in it. Leg stays
    // open, since the purchase was for another group.
    commands().Equip_Buy(contexts(), Equip_Group::Arm);
    CreateWithView(EntIds::Enemy_Boss001).isDead(true);
    Step();
    EXPECT_THAT(completed(), ElementsAre("arm", "boss"));

    staticPlayer().ReplaceLevel_CurI(5);
    CreateWithView(EntIds::Enemy_MegaBoss001).isDead(true);
    Step();
    // Falling back below the goal must not undo a completed mission.
    staticPlayer().ReplaceLevel_CurI(0);
    Step();
    EXPECT_THAT(completed(), ElementsAre("level", "arm", "boss", "giant"));

    Restart();
    // The mega boss has a counter of its own and leaves this one at 2.
    EXPECT_EQ(Prefs::GetInt("Boss_DeadCount"), 2);
    EXPECT_EQ(Prefs::GetInt("MegaBoss_DeadCount"), 1);
}

TEST_F(Missions, OnlyACompleteOnePaysAndOnlyOnceEvenAcrossARestart) {
    Prefs::SetInt("Level_CurI", 6);
    Prefs::SetInt("Equip_Arm", 1);
    BootWithMissions();
    // No achievement has this id, and the claim must pass without effect.
    commands().Achieve_Claim(contexts(), 999);
    // Level is claimed twice and the incomplete leg once, yet only one payment of 30 follows.
    for (const int catalogueI : {0, 0, 2}) Claim(catalogueI);
    EXPECT_EQ(coins(), 30);
    EXPECT_THAT(TakeReported("mission_claimed"), OnceWith("mission_name", "level"));

    Restart();
    EXPECT_EQ(Prefs::GetString("level"), R"({"IsComplete":true,"IsClaimed":true})");
    EXPECT_EQ(Prefs::GetString("arm"), R"({"IsComplete":true,"IsClaimed":false})");
    EXPECT_EQ(Prefs::FindString("leg"), std::nullopt);

    // Read back from its record, level pays nothing more, while arm, complete but unclaimed, adds
    // its 30 to the first 30.
    BootWithMissions();
    for (const int catalogueI : {0, 1}) Claim(catalogueI);
    EXPECT_EQ(coins(), 60);
}

// Only a complete mission is saved, and one whose record cannot be read may have been paid.
TEST_F(Missions, AnUnreadableRecordCountsAsClaimedSoThatItNeverPaysAgain) {
    // The counters meet all five goals, so a mission that does not pay can only have been stopped
    // by its record.
    Prefs::SetInt("Level_CurI", 6);
    Prefs::SetInt("Equip_Arm", 1);
    Prefs::SetInt("Equip_Leg", 1);
    Prefs::SetInt("Boss_DeadCount", 2);
    Prefs::SetInt("MegaBoss_DeadCount", 1);
    // The four damaged records are cut off, hold text for a truth value, are a list, or are a
    // number instead of text. The one for boss can be read and merely lacks IsClaimed, which
    // counts as unpaid.
    Prefs::SetString("level", R"({"IsComplete":tr)");
    Prefs::SetString("arm", R"({"IsComplete":"yes"})");
    Prefs::SetString("leg", "[true]");
    Prefs::SetInt("giant", 1);
    Prefs::SetString("boss", R"({"IsComplete":true})");
    BootWithMissions();
    EXPECT_THAT(completed(), ElementsAre("level", "arm", "leg", "boss", "giant"));
    for (int catalogueI = 0; catalogueI < 5; ++catalogueI) Claim(catalogueI);
    EXPECT_EQ(coins(), 30) << "only the mission whose record says it is unpaid";

    Restart();
    for (const char* saveId : {"level", "arm", "leg", "boss", "giant"})
        EXPECT_EQ(Prefs::GetString(saveId), R"({"IsComplete":true,"IsClaimed":true})") << saveId;
}

// The store leaves a record that it has named out of its next write, which may come before the game saves its
// missions: so the record is written as it reads at once, and a start after a kill still finds the mission claimed.
TEST_F(Missions, AnUnreadableRecordIsWrittenAsClaimedAsItIsRead) {
    // The engine has to be stopped before the file is replaced, so that the next start reads this
    // file and the running store cannot write over it.
    Stop();
    Files::WriteAtomically(dataFolder / "prefs.json",
                           R"({"Level_CurI": 6, "level": "{\"IsComplete\":tr", "giant": 1})");
    Restart();
    Add("level", Achieve_OnLevelIComponent{CompareOp::GE, 5});
    Add("giant", Achieve_OnMegaBossDeadCountComponent{CompareOp::GE, 1});
    // Nothing is stepped or stopped after loading, so the records checked below can only have been
    // written while they were read.
    LoadManager();
    EXPECT_EQ(TakeErrors().size(), 2u) << "each record named";
    for (const char* saveId : {"level", "giant"})
        EXPECT_EQ(Prefs::GetString(saveId), R"({"IsComplete":true,"IsClaimed":true})") << saveId;
}

}  // namespace
