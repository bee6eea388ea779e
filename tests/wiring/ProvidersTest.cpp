/*
 * Loads value providers and snapshot behaviours from wiring text and checks what they hand back.
 * Most tests call Wire, which spawns a new scene object, stores it in root and returns the wired
 * behaviour; the test then calls Get, before or after changing entities of the running game. Since
 * Wire replaces root, paths looked up through root belong to the latest wiring. The snapshot tests
 * keep a pose, overwrite it, restore it and compare.
 */
#include <set>

#include "WiringTest.h"
#include "base/wiring/Snapshots.h"
#include "platform/entities/EntityLink.h"
#include "platform/graphics/Material.h"
#include "platform/ui/RectTransform.h"
#include "wiring/providers/GenericProviders.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The generic providers are records, which a behaviour holds.
struct Records : Behaviour {
    ProviderValue<int> value;
    ProviderRandomList<int> list;
    ProviderWeighted<int> weighted;
    // The inner provider takes no entity, so a null entity is accepted here, unlike in ofView.
    ProviderTFromNullEnt<int> withoutEntity;
    ProviderTFromEntGameObj<std::string> ofView;
    FIELDS(value, list, weighted, withoutEntity, ofView)
};

// Returning the name of the object it is handed shows which object the surrounding provider
// picked.
struct NameOfObject : Behaviour, IProviderTFromGameObj<std::string> {
    std::string Get(Ref<SceneObject> gameObj) override { return gameObj->name; }
};

}  // namespace

using ProvidersTest = WiringTest;
using SnapshotsTest = WiringTest;

TEST_F(ProvidersTest, TextsComeFromNumbersEntitiesAndLists) {
    GameEntity& boss = game().CreateEntity();
    boss.AddEnemy_Type("Boss");
    staticPlayer().ReplaceCoins(42);
    // The doubled braces are fmt escapes. The text starts with the bare type name and leaves its
    // outer brace open, because Wire writes the 'type' key before it and the closing brace after
    // it.
    const auto of = [](std::string_view what, int id) {
        return fmt::format("'ProviderString_GameEnt_{}_MBeh', '_providerId_GameEnt': {{'type': 'Int', 'value': {}}}",
                           what, id);
    };
    // No text is expected for an empty list, for ids that name no entity (-1 and 123456) and for
    // an entity without the component. The case with the override uses the boss's valid id and
    // still gives nothing: the root is not linked to an entity, and the override wins over the id.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"'ProviderString_Format_Int32_MBeh', '_providerInt32': {'type': 'ProviderInt32_PlayerCoins_MBeh'}", "42"},
        {"'ProviderString_Format_Single_MBeh', '_stringFormat': 'x{0}', '_providerSingle': {'type': 'Float', 'value': "
         "0.1}",
         "x0.1"},
        {"'Provider_String_Random_MBeh', '_strList': ['only']", "only"},
        {"'Provider_String_Random_MBeh'", std::nullopt},
        {of("EnemyType", boss.id().Value), "Boss"},
        {of("EnemyType", -1), std::nullopt},
        {of("EnemyType", 123456), std::nullopt},
        {of("EnemyType", boss.id().Value) +
             ", '_providerGameEnt_Override': {'type': 'ProviderGameEnt_FromLink', '_linkHolder': '.'}",
         std::nullopt},
        {of("FightMode", boss.id().Value), std::nullopt},
    };
    for (const auto& [wiring, text] : cases) EXPECT_EQ(Wire<IStringProvider>(wiring)->Get(), text) << wiring;
    // ElementsAre demands exactly one error, so only the absent FightMode may be reported; the
    // other empty results have to stay silent.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("!ent.hasFightMode")));
}

TEST_F(ProvidersTest, APartIsFoundThroughTheLinkedEntitysView) {
    const auto part = Wire<ISceneObjectProvider>(
        "'ProviderGameObj_FromGameObjProvider_MBeh', '_key': 'Anim', '_providerOverride': {'type': "
        "'ProviderGameObj_FromGameEnt_MBeh',"
        "'_provider': {'type': 'ProviderGameEnt_FromLink', '_linkHolder': '.'}}",
        "{'name': 'View', 'components': [{'type': 'GameObjProvider', '_goDict': {'Anim': 'Body'}}], 'children': "
        "[{'name': 'Body'}]}");
    // The root has no linked entity yet. The same part succeeds below, so the chain from link to
    // entity to view to 'Anim' is followed at Get and not fixed at load.
    EXPECT_THROW(part->Get(), Error);
    GameEntity& ent = game().CreateEntity();
    ent.AddView(root->FindChild("View"));
    LinkEntity(*root, ent);
    EXPECT_EQ(part->Get(), root->FindChild("View/Body"));
    ent.RemoveView();
}

TEST_F(ProvidersTest, TheGenericProvidersLoadAsFieldsOfABehaviour) {
    // Both types must be registered before Wire, since the wiring creates them by these names.
    TypeRegistry::current().Add<Records>("Records");
    TypeRegistry::current().Add<NameOfObject>("NameOfObject");
    Records& records = *Wire<Records>(R"('Records', 'value': {'Value': 4}, 'list': {'Values': [1, 2]},
        'weighted': {'_entries': [{'Item': 7, 'Num': 1}]}, 'withoutEntity': {'_provider': {'type': 'Int', 'value': 9}},
        'ofView': {'_provider': {'type': 'NameOfObject'}})");
    EXPECT_EQ(records.value.Get(), 4);
    EXPECT_EQ(records.weighted.Get(), 7);
    EXPECT_EQ(records.withoutEntity.Get(nullptr), 9);

    // The set sorts and drops duplicates, so the order of the draws does not matter. With two
    // equally likely values, 50 draws miss one of them with a chance of about 2 to the power of
    // -49.
    std::set<int> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(records.list.Get());
    EXPECT_THAT(drawn, ElementsAre(1, 2));
    records.list.Values.clear();
    EXPECT_ANY_THROW(records.list.Get());

    GameEntity* enemy = registry().Helper->GetCurEnemyEnt(contexts());
    EXPECT_EQ(records.ofView.Get(enemy), enemy->view().GameObj->name);
    // With a key set, the object handed to NameOfObject is no longer the view's own but the one
    // named LandPoint.
    records.ofView.Key("LandPoint");
    EXPECT_EQ(records.ofView.Get(enemy), "LandPoint");
    EXPECT_THROW(records.ofView.Get(nullptr), Error);
}

TEST_F(ProvidersTest, EntitiesAreChosenOrMadeByKey) {
    const auto ofGame = [this](std::string key) {
        return Wire<IGameEntProvider>("'ProviderGameEntChoose', '_gameEnt': '" + key + "'")->Get();
    };
    const auto ofAny = [this](std::string key) {
        return Wire<IProvider<IEntity*>>("'ProviderIEntity_Choose_MBeh', '_entKey': '" + key + "'")->Get();
    };
    EXPECT_THAT((std::vector{ofGame("CurPlayerEnt"), ofGame("StaticPlayerEnt"), ofGame("CurEnemy")}),
                ElementsAre(&CurHero(contexts()), &staticPlayer(), &CurEnemy(contexts())));
    EXPECT_EQ(ofAny("CurPlayerEnt"), &CurHero(contexts()));
    // Create_Game makes a new entity at each Get, so two calls never give the same one.
    EXPECT_NE(ofAny("Create_Game"), ofAny("Create_Game"));
    EXPECT_TRUE(dynamic_cast<CmdEntity*>(ofAny("Create_Cmd")));
    EXPECT_THROW(ofGame("Undefined"), NotImplementedError);
    EXPECT_THROW(ofAny("Undefined"), NotImplementedError);
}

TEST_F(ProvidersTest, AnUnnamedMaterialPropertyIsTheColours) {
    // The material has to be defined before the wiring refers to it as '@paint'.
    Content::Define("paint", Json("{'type': 'Material'}"));
    const auto property = Wire<IGetSet<float>>("'GetSet_MaterialProperty_MBeh', '_material': '@paint'");
    property->GetSet(0.25f);
    EXPECT_EQ(property->GetSet(), 0.25f);
    // Loading the content again shows the written value, so the property writes to the shared
    // material and not to a private copy.
    EXPECT_EQ(Content::Load<Material>("paint")->GetFloat(Material::PropertyId("_Color")), 0.25f);
}

TEST_F(ProvidersTest, WeightedDrawsFollowTheWeights) {
    ProviderWeighted<int> provider;
    EXPECT_THROW(provider.Get(), OutOfRangeError);
    // The entries are pairs of item and weight. The weights add up to 4, so 4000 draws should give
    // item 0 about 4000 * 1 / 4 = 1000 times and item 1 never. The standard deviation is about 27,
    // which leaves the tolerance of 120 more than four of them wide.
    provider._entries = {{0, 1}, {1, 0}, {2, 3}};
    Random::Seed(1);
    std::array<int, 3> drawn{};
    for (int i = 0; i < 4000; ++i) ++drawn.at(provider.Get());
    EXPECT_NEAR(drawn[0], 1000, 120);
    EXPECT_EQ(drawn[1], 0);
}

TEST_F(SnapshotsTest, OneKeepServesManyRestores) {
    const auto snapshot =
        Wire<IKeepRestore>("'KeepRestore_TransformValues_MBeh', 'Tr': 'Body'",
                           "{'name': 'Body', 'position': [1, 2, 3], 'rotation': [10, 20, 30], 'scale': 2}");
    const Ref<SceneObject> body = root->FindChild("Body");
    snapshot->Keep();
    // The second round fails if Restore uses up the kept values.
    for (int i = 0; i < 2; ++i) {
        body->SetLocalPosition(Vec3(9));
        body->SetLocalEulerAngles(Vec3(0));
        body->SetLocalScale(Vec3(9));
        snapshot->Restore();
        EXPECT_EQ(body->localPosition(), Vec3(1, 2, 3));
        EXPECT_TRUE(Math::Approximately(body->localRotation(), Math::Euler({10, 20, 30})));
        EXPECT_EQ(body->localScale(), Vec3(2));
    }
}

TEST_F(SnapshotsTest, ARectangleGetsBackAllButItsPivot) {
    const auto snapshot = Wire<IKeepRestore>(
        "'KeepRestore_RectTransformValues_MBeh', 'RectTr': {'type': 'RectTransform', 'anchorMax': 1, 'sizeDelta': [3, "
        "4]}");
    ui::RectTransform& rect = *root->Get<ui::RectTransform>();
    snapshot->Keep();
    rect.anchorMin = rect.anchorMax = rect.anchoredPosition = rect.sizeDelta = rect.pivot = Vec2(7);
    snapshot->Restore();
    // The pivot keeps the 7 written above, as it is not restored. The wiring sets neither
    // anchorMin nor anchoredPosition, so 0.5 and 0 are their defaults, and its single number for
    // anchorMax fills both axes.
    EXPECT_THAT((std::vector{rect.anchorMin, rect.anchorMax, rect.anchoredPosition, rect.sizeDelta, rect.pivot}),
                ElementsAre(Vec2(0.5f), Vec2(1), Vec2(0), Vec2(3, 4), Vec2(7)));
}
