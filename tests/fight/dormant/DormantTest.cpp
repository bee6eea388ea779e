#include "base/config/SavedValues.h"
#include "base/startup/GameController.h"
#include "base/wiring/GameObjProvider.h"
#include "fight/FlowTest.h"
#include "fight/dormant/Characters.h"
#include "fight/dormant/Match.h"
#include "fight/dormant/Shooting.h"
#include "fight/flow/Start.h"
#include "platform/core/Log.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Physics.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A catalogue of three characters, a, b and c, whose data is one and the same object for every
// index. Whatever the tests do not expect to be used throws, so a stray request for a colour, a
// sound or a character by name shows up at once. All are bought when three indexes are listed; the
// list is not searched for duplicates.
struct ThreeCharacters : Object, ICharDataService, ICharacterData {
    Ref<SceneObject> CharPrefab() const override { return SceneObject::Create("a"); }
    ::Color Color() const override { throw NotImplementedError(); }
    Ref<AudioClip> StepSound() const override { throw NotImplementedError(); }

    const ICharacterData& GetCharData(int) override { return *this; }
    const ICharacterData& GetCharData(const std::string&) override { throw NotImplementedError(); }
    std::vector<std::string> GetCharNames() override { return {"a", "b", "c"}; }
    int GetCount() override { return 3; }
    bool HasBoughtAllChars(Contexts& contexts) override { return contexts.gameState.boughtToys().Indexes->size() == 3; }
};

// A match that is its own only round: any round index returns this object, and the calls that
// would advance it do nothing. State and records are plain fields, so a test can fill them
// beforehand and read them afterwards. A reset clears the state but keeps the records.
struct OneRound : Object, IMatchService, IMatch_Round {
    int RoundI() const override { return 0; }
    void RoundI(int) override {}
    int RoundCount() const override { return 1; }
    Match_RoundState RoundState() const override { return state; }
    void RoundState(Match_RoundState value) override { state = value; }
    IMatch_Round& GetRound(int) override { return *this; }
    void Reset() override { state = Match_RoundState::Undefined; }
    void PrepareNextRound() override {}
    void AdvanceRoundI() override {}
    std::vector<Round_PlayerInfo>& RoundInfos() override { return records; }
    void RoundInfos(std::vector<Round_PlayerInfo> value) override { records = std::move(value); }

    Match_RoundState state = Match_RoundState::Undefined;
    std::vector<Round_PlayerInfo> records;
};

struct Dormant : FlowTest {
    Dormant() { Boot(); }
};

TEST_F(Dormant, CharactersGetDearerAndAreSoldOnceEach) {
    contexts().Services.CharData = contexts().Services.Own<ThreeCharacters>();
    // The first character is owned from the start, which leaves two to buy.
    state().ReplaceBoughtToys(MakeSharedList<int>({0}));
    state().ReplaceToyPrice(100);
    const auto buyWith = [this](int balance) {
        staticPlayer().ReplaceCoins(balance);
        contexts().Services.PreEnt->BuyChar(contexts());
        Step();
        return balance - coins();
    };

    // The braces fix the order of the calls. The first purchase costs 100 and raises the price to
    // 150, so 149 buys nothing and 150 buys the last one; with nothing left to sell, 999 stays
    // untouched.
    EXPECT_THAT((std::vector{buyWith(100), buyWith(149), buyWith(150), buyWith(999)}), ElementsAre(100, 0, 150, 0));
    // Which character a purchase gives is not fixed, so only the set is compared.
    EXPECT_THAT(*state().boughtToys().Indexes, testing::UnorderedElementsAre(0, 1, 2));
}

TEST_F(Dormant, OfTwoPlayersTiedForLastPlaceTheBotLosesTheRound) {
    OneRound& match = *contexts().Services.Own<OneRound>();
    contexts().Services.Match = match;
    OnGameOverCheck_GameWinBegin_System gameOver(contexts());

    GameEntity* players[] = {&CurHero(contexts()), &game().CreateEntity(), &game().CreateEntity()};
    const char* names[] = {"human", "weak bot", "strong bot"};
    Material colors[3];
    for (int i = 0; i < 3; ++i) {
        players[i]->isPlayer(true);
        players[i]->isAgent_Human(i == 0);
        players[i]->isAgent_Bot(i != 0);
        players[i]->AddPlayerName(names[i]);
        players[i]->AddMaterial(colors[i]);
        // A record starts with a colour alone. The colour links it to its player, and name and
        // score are filled in by the game-over check.
        match.records.push_back({colors[i]});
    }
    // Each thing gives 10 points to the owner of its colour, so the human and the weak bot have 10
    // each and the strong bot has 20.
    for (const int owner : {0, 1, 2, 2}) {
        GameEntity& thing = game().CreateEntity();
        thing.AddScore_Giver(10);
        thing.AddMaterial(colors[owner]);
    }
    // The score states come from systems, which need a pass after the things are made.
    Step();
    // The human shares the lowest score but is not marked as last.
    EXPECT_EQ(players[0]->player_ScoreState().Value, PlayerScoreState::Normal);
    EXPECT_EQ(players[2]->player_ScoreState().Value, PlayerScoreState::Max);

    commands().GameOver_Check(contexts());
    Execute(gameOver);
    EXPECT_EQ(match.state, Match_RoundState::WinRound);
    std::vector<std::pair<std::string, int>> ranking;
    for (const Round_PlayerInfo& record : match.records) ranking.emplace_back(record.Name, record.ColorScore);
    // Records are sorted by falling score, and at 10 points each the human goes ahead of the bot.
    // That tie-break is what makes the round a win.
    EXPECT_THAT(ranking, ElementsAre(testing::Pair("strong bot", 20), testing::Pair("human", 10),
                                     testing::Pair("weak bot", 10)));
    EXPECT_TRUE(state().isGameWin_Running());
}

TEST_F(Dormant, AShotLeavesFromTheShooterUsesAmmunitionAndLastsOnePass) {
    GameEntity& weapon = game().CreateEntity();
    // One round of ammunition: enough for the first shot, so the second must return null.
    weapon.AddWeapon_AmmoLeft(1);
    weapon.AddWeapon_ProjectileEntId(EntIds::Coin001);
    // The shooter needs a view, because the projectile starts from its place in the world.
    GameEntity& shooter = CreateWithView(EntIds::Empty, {4, 5, 6});
    shooter.AddWeapon_Cur(weapon.id().Value);

    const GameEntity* projectile = Utils_Shoot::Shoot(contexts(), shooter);
    ASSERT_NE(projectile, nullptr);
    EXPECT_EQ(projectile->tr().Value->PosWorld(), Vec3(4, 5, 6));
    EXPECT_TRUE(shooter.isShoot());
    // The shoot mark is there for the systems of one pass and is gone after it.
    Step();
    EXPECT_FALSE(shooter.isShoot());
    EXPECT_EQ(Utils_Shoot::Shoot(contexts(), shooter), nullptr);
}

TEST_F(Dormant, CharactersSurviveASaveAndAnUnknownOneGivesWayToTheFirst) {
    contexts().Services.CharData = contexts().Services.Own<ThreeCharacters>();
    PlayerCharName_Init_System loader(contexts());
    // This name is not in the catalogue, so the loader falls back to the first character and
    // counts it as owned.
    Prefs::SetString(PrefIds::PlayerCharName, "stranger");
    loader.Initialize();
    EXPECT_EQ(staticPlayer().characterName().Value, "a");
    EXPECT_THAT(*state().boughtToys().Indexes, ElementsAre(0));
    const int firstPrice = state().toyPrice().Value;

    // Only index 2 is owned, listed twice, so a random draw can give nothing but "c".
    state().ReplaceBoughtToys(MakeSharedList<int>({2, 2}));
    GameStart_BeginSystem::SetRandomChar(contexts());
    EXPECT_EQ(staticPlayer().characterName().Value, "a") << "the switch is off";
    state().ReplaceIsRandomChar(true);
    GameStart_BeginSystem::SetRandomChar(contexts());
    // Raising the event writes the state to the saved values without leaving the game.
    GameController::OnWritePrefs().Raise(contexts());

    // Switching it off in memory only means that a true after loading can come from nowhere but
    // the save.
    state().ReplaceIsRandomChar(false);
    loader.Initialize();
    EXPECT_TRUE(state().isRandomChar().Value);
    EXPECT_EQ(staticPlayer().characterName().Value, "c");
    EXPECT_EQ(state().toyPrice().Value, firstPrice + contexts().Services.Config->AddPricePerChar());
}

// A character that this catalogue does not have, as a later one may, is named and left out, and so never drawn.
TEST_F(Dormant, ACharacterOrASwitchBeyondWhatTheGameKnowsIsNamedAndLeftOut) {
    contexts().Services.CharData = contexts().Services.Own<ThreeCharacters>();
    PlayerCharName_Init_System loader(contexts());
    // With three characters the valid indexes are 0 to 2. The list holds one just past the end,
    // one below zero and one far off, mixed with good ones whose order must survive.
    SavedValues::WriteList(PrefIds::BoughtToysI, {0, 3, 2, -1, 999999});
    // A 3 lies outside the range for the switch, which then reads as off rather than as on.
    Prefs::SetInt(PrefIds::IsRandomChar, 3);
    // Capturing has to begin before the load, or its messages would be missed.
    Log::StartCapture();
    loader.Initialize();
    EXPECT_THAT(*state().boughtToys().Indexes, ElementsAre(0, 2));
    EXPECT_FALSE(state().isRandomChar().Value);
    EXPECT_THAT(
        Log::TakeLines(),
        testing::IsSupersetOf({HasSubstr(R"("IsRandomChar" (not an index from 0 to 2: 3))"),
                               HasSubstr(R"("BoughtToysI" (not a list of indexes from 0 to 2: 3, -1, 999999))")}));

    // The same keys with good values, 2 being the highest index allowed, must load whole and
    // without a complaint.
    SavedValues::WriteList(PrefIds::BoughtToysI, {0, 1, 2});
    Prefs::SetInt(PrefIds::IsRandomChar, 1);
    loader.Initialize();
    EXPECT_THAT(*state().boughtToys().Indexes, ElementsAre(0, 1, 2));
    EXPECT_TRUE(state().isRandomChar().Value);
    EXPECT_THAT(Log::TakeLines(), testing::Not(testing::Contains(HasSubstr("saved value"))));
}

TEST_F(Dormant, AMatchBeginsAfreshWithOnePlayerForEachRecord) {
    OneRound& match = *contexts().Services.Own<OneRound>();
    contexts().Services.Match = match;
    // State, boss level and level data are left as if an earlier match had ended, so that the
    // checks below can see them being reset.
    match.state = Match_RoundState::WinRound;
    state().ReplaceLevel_CurIBoss(3);
    staticPlayer().ReplaceLevel_CurI(1);
    InitRoundPlayerInfos_System(contexts()).Initialize();
    EXPECT_EQ(match.state, Match_RoundState::Undefined);
    EXPECT_EQ(state().level_CurIBoss().Value, 0);
    EXPECT_EQ(state().level_CurData().LevelI, 1);

    Material color;
    // The bot is made from this prefab, so it must be registered before the players are added.
    contexts().Services.PrefabHolder->Add(PrefabIds::Player_Bot, SceneObject::Create("Bot"));
    // The bot comes first on purpose: the existing hero must take the human's record by its flag,
    // not by its place in the list.
    match.records = {{color, "bot", /*IsHuman=*/false}, {color, "human", /*IsHuman=*/true}};
    GameStart_BeginSystem::AddPlayersFromRoundPlayerInfos(contexts());
    EXPECT_EQ(CurHero(contexts()).playerName().Value, "human");
    EXPECT_EQ(game().GetGroup(GameMatcher::Agent_Bot()).GetSingleEntity()->playerName().Value, "bot");
}

TEST_F(Dormant, TheWaitForAGiftStopsAtZero) {
    state().ReplaceGiftCoinsWaitLeft(2);
    // The wait runs 2, 1, 0 and then stays at 0 instead of going negative.
    for (const int left : {1, 0, 0}) {
        GameStart_BeginSystem::AdvanceGiftCoins(contexts());
        EXPECT_EQ(state().giftCoinsWaitLeft().Value, left);
    }
}

TEST_F(Dormant, AnEnemyShootsOnlyAsItCrossesInFrontOfItsParent) {
    using enum PosToParent;
    // The parent stands at the origin. A negative x means in front, where z tells FrontA
    // (positive) from FrontB (negative), and a positive x means behind. A shot needs a change from
    // one front side to the other. Coming from behind or staying on one side gives none, a chance
    // of 0 moves the side without a shot, and during a cooldown even the stored side stays as it
    // was.
    const struct {
        PosToParent before;
        Vec3 position;
        float chance;
        bool isCooling;
        PosToParent after;
        bool shoots;
    } cases[] = {
        {FrontB, {-1, 0, 1}, 1, false, FrontA, true},  {FrontA, {-1, 0, -1}, 1, false, FrontB, true},
        {FrontA, {-1, 0, 1}, 1, false, FrontA, false}, {Behind, {-1, 0, 1}, 1, false, FrontA, false},
        {FrontA, {1, 0, -1}, 1, false, Behind, false}, {FrontB, {-1, 0, 1}, 0, false, FrontA, false},
        {FrontB, {-1, 0, 1}, 1, true, FrontB, false},
    };
    EnemyShoot_System shooting(contexts());
    for (const auto& c : cases) {
        // The distance from the start of the array is the index of the case, which names it in a
        // failure.
        SCOPED_TRACE(&c - cases);
        GameEntity& weapon = game().CreateEntity();
        if (c.isCooling) weapon.AddWeapon_Cooldown_Trig(0);
        GameEntity& enemy = CreateWithView(EntIds::Enemy001, c.position);
        // Keeping the world position makes the case's coordinates hold after the change of parent.
        enemy.view().GameObj->SetParent(SceneObject::Create("Centre"), Keep::World);
        enemy.AddWeapon_Cur(weapon.id().Value);
        enemy.AddShoot_Chance(c.chance);
        enemy.AddPosToParent(c.before);

        Execute(shooting);
        EXPECT_EQ(enemy.posToParent().Value, c.after);
        EXPECT_EQ(enemy.isShoot(), c.shoots);
    }
}

TEST_F(Dormant, AProjectileKillsAnEnemyAndSticksInTheBase) {
    CollisionSystem collisions(contexts());
    GameEntity& enemy = CreateWithView(EntIds::Enemy001);
    GameEntity& base = CreateWithView(EntIds::LevelBase001, {0, -5, 0});
    const Ref<SceneObject> items = SceneObject::Create("Items", base.view().GameObj);
    // The base offers its items object under this id, and that is where a projectile that sticks
    // is hung.
    base.view().GameObj->Add<GameObjProvider>()->Set(GameObjProviderIds::ItemsParent, items);
    GameEntity& arrow = CreateWithView(EntIds::Empty, {1, 2, 3});
    arrow.isProjectile(true);
    const Ref<RigidBody> body = arrow.view().GameObj->Add<RigidBody>();
    const int arrowId = arrow.id().Value;

    // An id of -1 belongs to no entity, and that collision must be passed over without a failure.
    // The other two hit the enemy and then the base.
    for (const int other : {-1, enemy.id().Value, base.id().Value}) commands().Collision(contexts(), arrowId, other);
    Execute(collisions);
    EXPECT_EQ(CountIssued<GameOver_CheckComponent>(), 2);
    EXPECT_TRUE(enemy.isDead() && enemy.isDestroy());
    // A kinematic body is no longer moved by forces, so the arrow stays where it hit.
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(body->object().parent(), items);
    // The new parent belongs to a base 5 units lower, yet the arrow keeps its place in the world.
    EXPECT_EQ(body->object().position(), Vec3(1, 2, 3));

    // The arrow now hangs below the base and must go with it, entity included.
    base.isDestroy(true);
    Step();
    EXPECT_EQ(game().GetEntityWithId(arrowId), nullptr);
}

TEST_F(Dormant, OnlyTheLivingAreHealedAndWithoutALimit) {
    const auto heal = [this](int takerId, float amount) {
        // The command is built by hand, with -1 for no giver. Marking it for destruction at once
        // lets it act in a single pass, so one heal cannot leak into the next.
        CmdEntity& cmd = contexts().cmd.CreateEntity();
        cmd.AddHp_Heal(-1, takerId, amount);
        cmd.isDestroy(true);
        Step();
    };
    GameEntity& taker = game().CreateEntity();
    taker.AddHp_Total(2);
    // A heal may exceed the total: 1 + 5 gives 6 of 2. A taker at 0 stays dead, and 0.00009 is
    // dropped as too small; a float could hold 1.00009, so this is a rule and not rounding.
    for (const auto [before, amount, after] : {std::array{1.f, 5.f, 6.f}, {0.f, 5.f, 0.f}, {1.f, 0.00009f, 1.f}}) {
        taker.ReplaceHp(before);
        heal(taker.id().Value, amount);
        EXPECT_EQ(taker.hp().Value, after);
    }
    // A heal for a taker that does not exist must simply do nothing.
    heal(/*takerId=*/-1, 1);
}

TEST_F(Dormant, AnEnemyThatGetsPastTheHeroLosesARunningGame) {
    OnEnemyPos_GameLoseBegin_System check(contexts());
    GameEntity& enemy = CreateWithView(EntIds::Enemy001, {-1, 0, 0});
    // The enemy is already past the hero here, but the game is not running yet, so this must not
    // count as a loss.
    Execute(check);
    StartPlay();
    // Level with the hero is not yet past him; only the step back to -1 loses the game.
    enemy.tr().Value->PosWorld({0, 0, 0});
    Execute(check);
    EXPECT_EQ(state().game_ResultPrev().Value, Game_Result::Undefined);

    enemy.tr().Value->PosWorld({-1, 0, 0});
    Execute(check);
    EXPECT_EQ(state().game_ResultPrev().Value, Game_Result::Lose);
}

}  // namespace
