/*
 * Drives views, the scene objects behind entities, through a booted game and checks what is left
 * of them after pooling, release, moves and reloads. Hooks writes each life-cycle callback into
 * one text per run, so the order of callbacks is checked along with their presence. Tests mostly
 * set a flag on an entity, call Step so that the systems act on it, and then look at the object
 * through a Ref they kept. Templates are written inline as JSON and loaded by type name, which is
 * why the fixture registers Hooks first.
 */
#include "base/views/ResView.h"
#include "base/views/ViewParents.h"
#include "base/views/ViewPool.h"
#include "platform/content/TypeRegistry.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Heard {
    std::string text;
};

struct Hooks : Behaviour, IBeforeAcquire, IPreAfterLink, IAfterLink, IBeforeUnlink, IBeforeRelease {
    // When set, BeforeUnlink throws before it notes anything, so the failing hook leaves no word
    // in the text.
    bool _failsToUnlink = false;
    FIELDS(_failsToUnlink)

    void Note(const char* hook) { PerRun<Heard>().text += hook + object().name + " "; }
    // A note is the hook's word, the object's name and a space, so object B adds "acquireB ".
    void OnBeforeAcquire() override { Note("acquire"); }
    void PreAfterLink(Contexts&, GameEntity&) override { Note("pre"); }
    void AfterLink(Contexts&, GameEntity&) override { Note("link"); }
    void BeforeUnlink(Contexts&, GameEntity&) override {
        if (_failsToUnlink) throw Error("stuck");
        Note("unlink");
    }
    void OnBeforeRelease() override { Note("release"); }
};

class Views : public GameTest {
protected:
    Views() {
        TypeRegistry::current().Add<Hooks>("Hooks");
        Boot();
    }

    // Empties the text as it returns it, so a comparison covers only the callbacks since the last
    // take.
    static std::string TakeHeard() { return std::exchange(PerRun<Heard>().text, ""); }
    static IPrefabPoolService& pool() { return *registry().PrefabPool; }
    static Ref<SceneObject> Acquire() { return pool().Acquire(contexts(), PrefabIds::Coin001, nullptr, false); }
};

TEST_F(Views, APooledTemplateWithNestedEntitiesIsParkedWholeAndUsedAgain) {
    // A and B carry an entity as well as Hooks, while Plain has Hooks alone. The exact text
    // expected on creation names only A and B, so Plain must stay silent there.
    Content::Define("nest", R"({"name": "A",
        "components": [{"type": "CreateEntList"}, {"type": "CreateEntProto", "_proto": "Empty"}, {"type": "Hooks"}],
        "children": [{"name": "B", "components": [{"type": "CreateEntProto", "_proto": "Empty"}, {"type": "Hooks"}]},
                     {"name": "Plain", "components": [{"type": "Hooks"}]}]})");
    registry().PrefabHolder->Add("Nest", Content::Load<SceneObject>("nest"));

    Ref<SceneObject> used;
    for (int round = 0; round < 2; ++round) {
        const auto ents = registry().GameEnt->CreatePrefabEnts(contexts(), "Nest", /*isPooled=*/true, nullptr, false);
        // Acquiring goes from the child up to the root, linking from the root down, and each
        // object gets its pre hook right before its link hook.
        EXPECT_EQ(TakeHeard(), "acquireB acquireA preA linkA preB linkB ");
        const Ref<SceneObject> view = ents[0]->view().GameObj;
        EXPECT_TRUE(view->FindChild("B")->activeInHierarchy());
        // In round 0 used is still empty and the check passes; in round 1 the view must be the
        // very object parked before.
        EXPECT_TRUE(!used || used == view);
        used = view;

        ents[0]->isDestroy(true);
        Step();
        // B's unlink may come before or after this run of words, but A's unlink and the two
        // releases must follow each other without a gap.
        EXPECT_THAT(TakeHeard(), testing::AllOf(HasSubstr("unlinkA releaseB releaseA"), HasSubstr("unlinkB")));
        EXPECT_FALSE(view->activeInHierarchy());
        // Under an inactive parent activeInHierarchy would be false anyway; activeSelf shows that
        // B itself was switched off.
        EXPECT_FALSE(view->FindChild("B")->activeSelf());
    }
}

TEST_F(Views, ThePoolHandsOutTheLongestParkedAndOnlyEverGrows) {
    const Ref<SceneObject> first = Acquire(), second = Acquire();
    pool().Release(contexts(), second);
    pool().Release(contexts(), first);
    // Once released, first hangs under the object that holds the parked copies.
    const Ref<SceneObject> parking = first->parent();
    // Preload takes a size to reach, not a number to add: with two parked, 3 adds one, and 1 then
    // changes nothing, which leaves three.
    pool().Preload(contexts(), PrefabIds::Coin001, 3);
    pool().Preload(contexts(), PrefabIds::Coin001, 1);
    EXPECT_EQ(parking->children().size(), 3u);
    // Second was released before first, so it has waited longest and comes out first.
    EXPECT_EQ(Acquire(), second);
    EXPECT_THROW(pool().Acquire(contexts(), "Nope", nullptr, false), OutOfRangeError);
}

TEST_F(Views, AViewWithoutAPoolIsDestroyedUnlessItsEntitySaysOtherwise) {
    // The columns are the two flags, then whether the object still exists and whether it is
    // active. The row with both flags shows that deactivating wins over leaving the active state
    // alone.
    for (const auto& [deactivate, leave, exists, active] :
         {std::tuple{false, false, false, false}, {true, true, true, false}, {false, true, true, true}}) {
        GameEntity& ent = CreateWithView(EntIds::Empty);
        const Ref<SceneObject> view = ent.view().GameObj;
        ent.isView_AfterUnlink_Deactivate(deactivate);
        ent.isView_AfterUnlink_DontChangeActive(leave);
        ent.isDestroy(true);
        Step();
        EXPECT_EQ(static_cast<bool>(view), exists);
        // A destroyed object turns its Ref false, so it counts as inactive and activeSelf is not
        // called on it.
        EXPECT_EQ(view && view->activeSelf(), active);
    }
}

TEST_F(Views, ReleasingSucceedsWhenTheObjectIsGoneOrAHookFails) {
    GameEntity& orphan = CreateWithView(EntIds::Empty);
    GameEntity& stuck = CreateWithView(EntIds::Empty);
    orphan.view().GameObj->Destroy();
    stuck.view().GameObj->Add<Hooks>()->_failsToUnlink = true;
    // Destroy takes effect at the end of a frame, so a frame has to pass before the release is
    // asked for, or orphan would still have its object.
    Step();

    orphan.isReleaseViewFlag(true);
    stuck.isReleaseViewFlag(true);
    Step(3);
    EXPECT_FALSE(orphan.hasView() || orphan.hasTr() || stuck.hasView() || stuck.hasTr());
    // Exactly one error is expected: the missing object of orphan is no error, and the throwing
    // hook is reported without stopping the release.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("stuck")));
}

TEST_F(Views, TheControllerMirrorsItsOwnMovesButNotTinyOrDirectOnes) {
    GameEntity& parent = CreateWithView(EntIds::Empty, {0, 10, 0});
    GameEntity& ent = CreateWithView(EntIds::Empty, {1, 2, 3});
    ITransformController& tr = *ent.tr().Value;
    tr.SetParent(parent, /*worldPositionStays=*/true);
    // World (1, 2, 3) less the parent's (0, 10, 0) gives local (1, -8, 3).
    EXPECT_EQ(ent.tr_PosLocal().Value, Vec3(1, -8, 3));

    tr.PosWorld({0, 10, 0});
    // The first move puts the child on its parent, so local is zero. This one differs by a
    // millionth and must not reach the component, which is compared exactly.
    tr.PosWorld({1e-6f, 10, 0});
    EXPECT_EQ(ent.tr_PosLocal().Value, Vec3(0));

    // Clears the mark first, so that the next HasChanged answers for the direct move alone.
    tr.HasChanged(false);
    ent.view().GameObj->SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(tr.HasChanged());
    EXPECT_EQ(ent.tr_PosLocal().Value, Vec3(0));
    tr.SyncFromTransformToEnt();
    EXPECT_FALSE(tr.HasChanged());
    EXPECT_EQ(ent.tr_PosLocal().Value, Vec3(5, 0, 0));

    // The pivot is the parent's position, so a quarter turn about the up axis takes local (5, 0,
    // 0) to (0, 0, -5), give or take rounding.
    tr.RotateAround({0, 10, 0}, Math::kUp, 90);
    EXPECT_LT(glm::distance(ent.tr_PosLocal().Value, Vec3(0, 0, -5)), 1e-4);
}

TEST_F(Views, AResourceViewKeepsItsCopyUntilThePathChanges) {
    Content::Define("resources/Hat", R"({"name": "Hat"})");
    const auto view =
        Spawn(R"({"name": "Head", "components": [{"type": "ResView_MBeh", "_resPath": "Hat", "_parent": "."}]})")
            ->Get<ResView_MBeh>();
    view->Reload();
    const Ref<SceneObject> hat = view->Inst();
    view->Reload();
    // The same object must be the only child after two reloads: an unchanged path neither replaces
    // the copy nor adds one.
    EXPECT_THAT(view->object().children(), ElementsAre(hat));

    // A path that leads nowhere still removes the old copy, and the failure arrives as a reported
    // error, not as an exception.
    view->ResPath("Nope");
    view->Reload();
    Step();
    EXPECT_TRUE(view->object().children().empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Resources not found: Nope")));
}

TEST_F(Views, NamedParentsBecomeEntitiesOnlyOnce) {
    const char* json = R"({"name": "Parents", "children": [{"name": "Origin", "position": [1, 1, 1]}],
        "components": [{"type": "ViewParents", "_viewParentEntries": {"Relative": "Origin"}}]})";
    const Ref<SceneObject> first = Spawn(json), second = Spawn(json);
    Step();
    // The later duplicate is destroyed and the first stays the instance that answers for the
    // names.
    EXPECT_FALSE(second);
    EXPECT_EQ(ViewParents::Instance()->Get("Relative"), first->FindChild("Origin"));
    // Origin stands at (1, 1, 1), so an entity at (3, 3, 3) is (2, 2, 2) away from it.
    EXPECT_EQ(registry().Helper->GetRelativePos(contexts(), CreateWithView(EntIds::Empty, {3, 3, 3})), Vec3(2));
}

TEST_F(Views, AReusedCopyStandsAsDesignedAndItsControllerForgetsTheOldEntity) {
    Content::Define("spark", R"({"name": "Spark", "children": [{"name": "Body", "position": [1, 2, 3]}],
        "components": [{"type": "BeforeAcquire_ResetLocalTransform", "_transform": "Body"}]})");
    registry().PrefabHolder->Add(PrefabIds::Coin001, Content::Load<SceneObject>("spark"));
    pool().Preload(contexts(), PrefabIds::Coin001, 1);

    GameEntity& ent = registry().GameEnt->Create(contexts(), EntIds::Coin001, game(), /*addView=*/true);
    const Ref<SceneObject> view = ent.view().GameObj;
    const Ref<ITransformController> controller = ent.tr().Value;
    view->FindChild("Body")->SetLocalPosition(Vec3(9));
    ent.isDestroy(true);
    Step();

    CreateWithView(EntIds::Empty);
    // The controller was taken from an entity that is gone, so a move through it must throw and
    // not reach an entity created since.
    EXPECT_THROW(controller->PosLocal(Vec3(5)), Error);
    EXPECT_EQ(Acquire(), view);
    // Body was left at (9, 9, 9) when the view was parked. The same view is handed out again, so
    // the template's position must have been restored on it.
    EXPECT_EQ(view->FindChild("Body")->localPosition(), Vec3(1, 2, 3));
}

}  // namespace
