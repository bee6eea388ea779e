/*
 * Checks how a level is put together from pieces, each of which hangs its pivot on a free slot and
 * offers its own slot to the next. Pieces come as scene chunks that are moved into place, as
 * sections copied from one entity context to another, and as templates taken from the prefab
 * holder. Other tests cover what surrounds this: when a section is asked for, where the hero is
 * placed, how far the level reaches and which templates there are to choose from.
 */
#include <set>

#include "base/views/ViewParents.h"
#include "fight/FlowTest.h"
#include "fight/levels/BranchAssets.h"
#include "fight/levels/LevelChunks.h"
#include "fight/levels/MapSections.h"

namespace {

// Boots the game in the constructor, so the contexts and services are there before a test body
// runs.
struct LevelBuilding : FlowTest {
    LevelBuilding() { Boot(); }

    // Ten units from pivot to slot, with the pivot one above the chunk's origin.
    static Ref<SceneObject> AddChunk(Ref<SceneObject> level) {
        const Ref<SceneObject> object = SceneObject::Create("Chunk", level);
        const Ref<LevelChunk_MBeh> chunk = object->Add<LevelChunk_MBeh>();
        chunk->_pivot = SceneObject::Create("Pivot", object)->Add<LevelChunk_Pivot_MBeh>();
        chunk->_pivot->object().SetLocalPosition({0, 1, 0});
        chunk->_slot = SceneObject::Create("Slot", object)->Add<LevelChunk_Slot_MBeh>();
        chunk->_slot->object().SetLocalPosition({0, -9, 0});
        return object;
    }
};

TEST_F(LevelBuilding, ActiveChunksAreShuffledEndToEndBeforeTheFixedLastOne) {
    const Ref<SceneObject> level = SceneObject::Create("Level");
    const Ref<LevelChunk_Orderer_MBeh> orderer = level->Add<LevelChunk_Orderer_MBeh>();
    orderer->_rootSlot = level->Add<LevelChunk_Slot_MBeh>();
    const Ref<SceneObject> last = AddChunk(level);
    orderer->_levelChunksLast = {last->Get<LevelChunk_MBeh>()};
    const Ref<SceneObject> inactive = AddChunk(level);
    // It is a child of the level like the others, so only its inactive state tells the orderer to
    // pass it over.
    inactive->SetActive(false);
    const Ref<SceneObject> a = AddChunk(level), b = AddChunk(level), c = AddChunk(level);

    std::set<std::vector<float>> orders;
    // Three chunks have 3! = 6 orders, and with an even shuffle a hundred refreshes miss one of
    // them less than once in ten million runs. Repeating the call on chunks already moved also
    // shows that their places do not drift.
    for (int i = 0; i < 100; ++i) {
        orderer->Refresh(contexts());
        const std::vector<float> heights{a->position().y, b->position().y, c->position().y};
        // The root slot is at 0 and a pivot sits 1 above its chunk, so the first chunk lands at -1
        // with its slot at -10, the second at -11 with its slot at -20, and the third at -21.
        // Which chunk gets which height varies, but the set of heights does not.
        ASSERT_THAT(heights, testing::UnorderedElementsAre(-1, -11, -21));
        orders.insert(heights);
    }
    EXPECT_EQ(orders.size(), 6u);
    // The third chunk's slot is at -30, and the last chunk hangs 1 below it whatever the shuffle
    // gave.
    EXPECT_EQ(last->position().y, -31);
    EXPECT_EQ(inactive->position().y, 0);
}

TEST_F(LevelBuilding, ASectionIsCopiedOntoTheFreeSlotAndGoesWithAPurge) {
    // The section lives in a context of its own and serves as the pattern; the copies go into the
    // game's context.
    GameContext section;
    GameEntity& pivot = contexts().Services.GameEnt->MapPivot(contexts(), section, {1, 0, 0});
    contexts().Services.GameEnt->MapSlot(contexts(), section, {11, 0, 0});
    GameEntity& firstSlot = contexts().Services.GameEnt->MapSlot(contexts(), game(), {100, 5, 0});

    ILevelService& levels = *contexts().Services.Levels;
    // The shift is slot minus pivot, (100, 5, 0) - (1, 0, 0) = (99, 5, 0). It takes the section's
    // own slot from x 11 to 110 at height 5, and that copy is now the free slot, since the first
    // one has been filled.
    levels.Load(contexts(), section, &pivot, game(), &firstSlot);
    const GameEntity* nextSlot = levels.GetMapSlotEnt(contexts(), game());
    ASSERT_NE(nextSlot, nullptr);
    EXPECT_EQ(nextSlot->tr_PosLocal().Value, Vec3(110, 5, 0));

    commands().GamePurgeCmd(contexts());
    Step();
    EXPECT_TRUE(game().GetGroup(GameMatcher::LevelPartComp()).empty());
}

TEST_F(LevelBuilding, ATemplateSectionFillsTheSlotCountsItsEnemiesAndPlacesTheHero) {
    contexts().Services.ViewParents = contexts().Services.Own<ViewParentService>(contexts());
    contexts().Services.ViewParents->Set(ViewKeyIds::LevelParent, SceneObject::Create("Sections"));
    CreateWithView(EntIds::Empty, {100, 0, 0}).AddViewParentKey(EntKeyIds::Relative);
    contexts().Services.PrefabHolder->Add("Section", Spawn(R"({"name": "Section",
        "components": [{"type": "CreateEntList"}, {"type": "CreateEntProto", "_proto": "MapPivot001N"}],
        "children": [{"name": "Foe", "components": [{"type": "CreateEntProto", "_proto": "Enemy001"}]},
            {"name": "Start", "position": [3, 4, 0], "components": [{"type": "CreateEntProto", "_proto": "SpawnPoint"}]}]})"));
    const GameEntity& slot = CreateWithView(EntIds::MapSlot001N, {120.2f, 0, 0});
    OnMapSectionLoaded_PlacePlayersAtSpawnPoints_System placer(contexts());

    const std::vector<GameEntity*> section = LoadLevelSectionFromPrefabSystem::LoadMapSection(
        contexts(), ViewKeyIds::LevelParent, "Section", /*isIncrementMapSectionI=*/true, /*offsetX=*/1);
    ASSERT_EQ(section.size(), 3u);
    // The template's root carries the pivot prototype and comes first in the list, with Foe and
    // Start after it. The slot records the pivot that filled it, and the foe names the same pivot
    // as its parent.
    EXPECT_EQ(slot.mapSection_Slot_FilledByPivot().Id_GameEnt_Pivot, section[0]->id().Value);
    EXPECT_EQ(section[1]->mapSection_Child().Id_GameEnt_Parent, section[0]->id().Value);
    EXPECT_EQ(state().level_SectionNextI().Value, 1);

    Execute(placer);
    // The slot lies 120.2 - 100 = 20.2 from the Relative entity, and the offset of 1 makes that
    // 21.2. Start adds 3, and the expected 24 shows that the fraction is not carried over.
    EXPECT_EQ(CurHero(contexts()).tr().Value->PosWorld(), Vec3(24, 4, 0));
    state().ReplaceLevel_Enemy_Killed(1);
    Step();
    EXPECT_EQ(state().level_Progress01().Value, 0.25f) << "one of the level's three and the section's one";
}

TEST_F(LevelBuilding, AStartAsksForASectionUnlessASlotLiesAhead) {
    OnGameStart_Begin_ShouldLoadMapSection_System asker(contexts());
    // The limit for "ahead" lies between these two values: a slot at 0.004 still leads to a
    // request, one at 0.006 does not. The first slot stays in place during the second case, where
    // it makes no difference.
    for (const auto& [slotX, asked] : {std::pair{0.004f, 1}, {0.006f, 0}}) {
        CreateWithView(EntIds::MapSlot001N, {slotX, 0, 0});
        CmdEntity& start = commands().GameStart_Begin(contexts());
        Execute(asker);
        EXPECT_EQ(CountIssued<MapSection_ShouldLoadComponent>(), asked);
        // The flag goes off before the step, so that the step finds no start command, and the
        // request of the first case is gone before the second is counted.
        start.isGameStart_Begin(false);
        Step();
    }
}

TEST_F(LevelBuilding, TheFurthestPointLeavesOutTheDyingAndCountsWhatReachesUp) {
    const Group<GameEntity>& parts = game().GetGroup(GameMatcher::LevelPartComp());
    EXPECT_EQ(Levels::MaxLocalPosX(parts), Vec3(0));
    const auto add = [](Vec3 at) -> GameEntity& {
        return contexts().Services.GameEnt->MapSlot(contexts(), game(), at);
    };
    add({-2, 5, 0});
    add({-7, 1, 0}).AddVisibleOffsetComp(0, 10);
    add({99, 99, 0}).isDestroy(true);
    // The result may be negative: -2 beats -7, and no zero is mixed in as it is for an empty
    // group. The part at 99 is left out because it is marked for destruction.
    EXPECT_EQ(Levels::MaxLocalPosX(parts), Vec3(-2, 5, 0));
    // The visible offset lifts the second part from 1 to 1 + 10 = 11, above the first one's 5, and
    // the result holds the raised height.
    EXPECT_EQ(contexts().Services.Levels->MaxLocalPosYWithOffset(game(), parts), Vec3(-7, 11, 0));
}

TEST_F(LevelBuilding, BranchRangesListEachTemplateOnce) {
    for (const std::string name : {"a", "b", "c", "d"}) Content::Define(name, R"({"name": ")" + name + R"("})");
    Content::Define("pool", R"({"type": "BranchPrefabPoolObj", "_pool": {"_branches": ["@a", "@b"]}})");
    // The templates are listed as they are first met: a from the tutorial, b from the shared pool,
    // c from the boss pool and d from the level's range. The second mention of the shared pool
    // adds nothing.
    Content::Define("ranges",
                    R"({"type": "BranchPrefabRangesObj", "_tutorialBranch": "@a", "_ifNoRangeBranchPools": ["@pool"],
        "_bossBranchPools": [{"type": "BranchPrefabPoolObj", "_pool": {"_branches": ["@c"]}}], "_levelDatas": [{"_ranges": [
            {"_branchPools": ["@pool", {"type": "BranchPrefabPoolObj", "_pool": {"_branches": ["@d"]}}]}]}]})");

    std::string names;
    for (const auto& branch : Content::Load<BranchPrefabRangesObj>("ranges")->GetAllPrefabs()) names += branch->name;
    EXPECT_EQ(names, "abcd");
    const BranchPrefabPool& pool = Content::Load<BranchPrefabPoolObj>("pool")->_pool;
    EXPECT_EQ(pool.GetByName("b"), pool._branches[1]);
    EXPECT_FALSE(pool.GetByName("c"));
}

}  // namespace
