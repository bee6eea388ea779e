/*
 * Checks the rules of the equipment, trophy and achievement catalogues: when a look changes, whose
 * power counts, which trophy can be folded next and how a mission is worded. Some tests only load
 * the manager and work on entities made by hand, while those about saved progress boot the whole
 * game, since booting reads the preferences. State goes through the shared contexts, and the
 * services are called with them.
 */
#include "base/catalogues/Achievements.h"
#include "base/catalogues/Equipment.h"
#include "base/catalogues/Trophies.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using CataloguesTest = GameTest;

TEST_F(CataloguesTest, EquipmentAnnouncesALookOnlyWhenItChanges) {
    LoadManager();
    GameEntity& piece = game().CreateEntity();
    std::vector<std::pair<int, int>> changes;
    game().GetGroup(GameMatcher::Equip_VisualLevelI()).OnEntityAdded.Add([&](GameEntity& ent) {
        changes.emplace_back(ent.equip_LevelI().Value, ent.equip_VisualLevelI().Value);
    });
    for (int level = 0; level <= 20; ++level) registry().Equip->ReplaceEquip_LevelI(contexts(), piece, level);
    // Of the 21 levels only 0, 1, 9 and 19 bring a new look, so replacing the look with an equal
    // one on other levels would show up here as extra pairs.
    EXPECT_THAT(changes, ElementsAre(std::pair(0, 0), std::pair(1, 1), std::pair(9, 2), std::pair(19, 3)));
    EXPECT_EQ(piece.equip_PowerDiff().Value, config().Calc_Equip_Power(20));
}

TEST_F(CataloguesTest, OnlyTheOwnersLivingEquipmentAddsPower) {
    LoadManager();
    const int owner = game().CreateEntity().id().Value;
    const auto give = [](int ownerId, float power) -> GameEntity& {
        GameEntity& piece = game().CreateEntity();
        piece.AddOwner(ownerId);
        piece.AddEquip_PowerDiff(power);
        return piece;
    };
    // Each power is a different power of two, so the sum tells exactly which pieces were counted:
    // 3 is 1 + 2, without the dead, the destroyed and the other owner's piece.
    give(owner, 1);
    give(owner, 2);
    give(owner, 4).isDead(true);
    give(owner, 8).isDestroy(true);
    give(owner + 1, 16);
    EXPECT_EQ(registry().Equip->Calc_Equip_Power(contexts(), owner), 3);
}

TEST_F(CataloguesTest, ALookBeyondTheListIsSoldOut) {
    ListObj_EquipInfo arms;
    arms.Set(std::vector<EquipInfo>(2));
    EquipService_SObj catalogue;
    // The copy shares its entries with arms, so the pointers below can be compared.
    catalogue._arm = arms;
    EXPECT_EQ(catalogue.GetEquipInfo(Equip_Group::Arm, 1), &arms.Get()[1]);
    EXPECT_EQ(catalogue.GetEquipInfo(Equip_Group::Arm, 2), nullptr);
    EXPECT_EQ(catalogue.GetEquipInfo(Equip_Group::Arm, -1), nullptr);
    EXPECT_THROW(catalogue.GetEquipInfo(Equip_Group::Undefined, 0), Error);
}

TEST_F(CataloguesTest, TrophiesAreAssembledInOrderAndStayClaimed) {
    Boot();
    TrophiesService_SObj trophies;
    for (const int parts : {3, 4, 5}) {
        trophies._infos.push_back(
            {.Localize_Title = LangIds::Trophy_Pale_Mask, .Parts = std::vector<TrophyPartInfo>(parts)});
    }
    // Parts fill the trophies in order, with running totals of 3, 7 and 12. Something is there to
    // fold once the total of a trophy not yet claimed is reached.
    const auto canFoldWith = [&](int parts) {
        state().ReplaceTrophies_PartsCollected(parts);
        return trophies.HasTrophiesToFold(contexts());
    };
    EXPECT_THAT(trophies.PartInfos(), SizeIs(12));
    EXPECT_FALSE(canFoldWith(2));
    EXPECT_TRUE(canFoldWith(3));

    // The booted game knows the two trophies of the test content, and would name a third as beyond them.
    for (const int index : {1, 0, 1}) trophies.ClaimTrophy(contexts(), index);
    // Trophies 0 and 1 are claimed, so only the third is left, and it needs all 12 parts.
    EXPECT_FALSE(canFoldWith(11));
    EXPECT_TRUE(canFoldWith(12));

    Reboot();
    // The second claim of 1 left no duplicate, and the indexes are saved in ascending order
    // although 1 was claimed first.
    EXPECT_EQ(Prefs::GetString(PrefIds::TrophiesClaimed), R"({"Values":[0,1]})");
    EXPECT_EQ(state().trophies_PartsCollected().Value, 12);
    trophies.ClaimTrophy(contexts(), 2);
    EXPECT_FALSE(canFoldWith(12));
}

TEST_F(CataloguesTest, DamagedTrophyProgressIsReadAsAbsent) {
    // Set before booting, because that is when they are read. A negative count and an object
    // without its list are each reported by a warning and replaced by zero and an empty list.
    Prefs::SetInt(PrefIds::TrophiesParts, -1);
    Prefs::SetString(PrefIds::TrophiesClaimed, "{}");
    Boot();
    EXPECT_THAT(Log::TakeLines(), testing::Contains(testing::StartsWith("warning: ")).Times(2));
    EXPECT_EQ(state().trophies_PartsCollected().Value, 0);
    EXPECT_THAT(*state().trophies_ItemsClaimedIndexes().Values, IsEmpty());
}

TEST_F(CataloguesTest, AMissionIsDescribedByItsFirstCondition) {
    LoadManager();
    AchieveEntity& mission = contexts().achieve.CreateEntity();
    // The first condition is the first in the service's own order, not the first added: each
    // condition added below takes over the text from those before it.
    const auto text = [&] { return registry().Achieve->GenDescription(contexts(), mission); };
    EXPECT_EQ(text(), "Undefined");
    mission.AddAchieve_OnMegaBossDeadCount(CompareOp::GE, 2);
    EXPECT_EQ(text(), "Kill 2 Mega Bosses");
    mission.AddAchieve_OnBossDeadCount(CompareOp::GE, 3);
    EXPECT_EQ(text(), "Kill 3 Bosses");
    mission.AddAchieve_OnEquipLevelI(CompareOp::GE, 5, Equip_Group::Head);
    // Equipment for the head has no text, and the description does not fall back to the boss
    // conditions that are still there.
    EXPECT_EQ(text(), "");
    mission.ReplaceAchieve_OnEquipLevelI(CompareOp::GE, 5, Equip_Group::Leg);
    EXPECT_EQ(text(), "Buy Level 5 Leg Equipment");
    mission.AddAchieve_OnLevelI(CompareOp::GE, 7);
    EXPECT_EQ(text(), "Complete Level 7");
}

}  // namespace
