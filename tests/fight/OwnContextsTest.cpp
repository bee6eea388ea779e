/*
 * Runs single systems and services on a second set of contexts, mine, while the booted game stands
 * in its first level. The constructor gives mine its services, a static player and the bar's
 * input. Tests then add the entities they need, build a system on mine before the command or
 * component it reacts to appears, and execute it by hand. Effects are expected in mine, and the
 * running game is checked for having stayed as it was.
 */
#include "base/catalogues/Trophies.h"
#include "base/factories/GameEnt.h"
#include "base/startup/ContextsSetup.h"
#include "fight/FightTest.h"
#include "fight/arena/StandHits.h"
#include "fight/chain/Approach.h"
#include "fight/chain/EnemyChain.h"
#include "fight/hits/Tap.h"
#include "meta/Upgrades.h"
#include "platform/entities/EntityLink.h"
#include "platform/ui/Image.h"
#include "schema/ContextsKey.h"
#include "schema/EntityIds.h"

namespace {

// Systems and services built on contexts of their own, as a benchmark or a tool may build them, beside the running
// game in the middle of its first level.
class OwnContextsTest : public FightTest {
protected:
    OwnContextsTest() {
        Load(kPlanets);
        // Comes before the first CreateEntity, because the tests and systems refer to entities by
        // id.
        EntId::SubscribeId(mine);
        ContextsExtensions2::InitServices(mine);
        // The tuning is shared, not copied, so what a test changes through config() counts for
        // both sets of contexts.
        mine.Services.Config = contexts().Services.Config;

        // A static player far past the levels that go easy on beginners, and the input of the bar.
        GameEntity& player = mine.game.CreateEntity();
        player.isStaticPlayer(true);
        player.AddLevel_CurI(40);
        // Setting the flag creates the unique input entity that the next line asks for, so the two
        // cannot be swapped.
        mine.gameState.isInput(true);
        GameStateEntity& input = mine.gameState.RequireUniqueEntity<InputComponent>();
        input.AddInput_PowerBar_Value(0);
        input.AddInput_PowerBar_On(false);
    }
    // The objects made for the own contexts go with the engine, before the contexts do.
    ~OwnContextsTest() override { Stop(); }

    // A hero and a giant of the arena, in the given contexts.
    static GameEntity& StandOff(Contexts& contexts) {
        GameEntity& hero = contexts.game.CreateEntity();
        hero.isPlayer(true);
        hero.isPlayer_Cur(true);
        GameEntity& giant = contexts.game.CreateEntity();
        giant.isEnemy(true);
        giant.AddEnemy_Type(EnemyTypeIds::MegaBoss);
        giant.AddFightMode(FightModeIds::Stand);
        // The current enemy is kept as an id, not as a pointer, so the giant must already have one
        // here.
        contexts.game.ReplaceEnemy_Cur(giant.id().Value);
        contexts.gameState.ReplaceTurn(Turn::Player);
        return giant;
    }

    // An enemy made from its template in the own contexts, as the chain's commands make them.
    Ref<EntityLink> MyEnemy(const std::string& resId) {
        Ref<SceneObject> instance;
        const std::vector<GameEntity*> ents =
            GameEnt::CreateEntsFromResId(mine, resId, instance, holder, holder->position(), Quat());
        // The view of the first entity carries the link that a chain lists as its enemy; at()
        // throws if the template made no entity.
        return ents.at(0)->view().GameObj->Get<EntityLink>();
    }

    // A bar whose one zone, inside the whole ring, hits perfectly wherever the pointer is.
    Ref<PowerBar_Service_MBeh> MyBar() {
        // Builds a zone on an object of its own under holder, with the circle it draws on beside
        // it. An arc of 1 is the full ring.
        const auto zone = [this](const std::string& name, float arc) {
            const Ref<SceneObject> object = SceneObject::Create(name);
            object->SetParent(holder);
            const Ref<PowerBar_Zone_MBeh> zone = object->Add<PowerBar_Zone_MBeh>();
            zone->_circle = object->Add<ui::CircleArc>();
            zone->ArcNormalized(arc);
            return zone;
        };
        const Ref<PowerBar_Zone_MBeh> whole = zone("Whole", 1);
        const Ref<PowerBar_Zone_MBeh> perfect = zone("Perfect", 1);
        // Adding the component with mine also makes it the bar of mine.Services and leaves the
        // running game's bar in place, which the tap test asserts before it relies on it.
        const Ref<PowerBar_Service_MBeh> bar = holder->Add<PowerBar_Service_MBeh>(mine);
        bar->_zones = {perfect};
        bar->_zoneParentDefault = whole;
        bar->_pointerAngle = holder->Add<CfCmd_PowerBarValue_ToPointerAngle_MBeh>();
        bar->SetZones({{1, 0.5f, HitResult::Perfect, -1}});
        return bar;
    }

    Contexts mine{ContextsKey{}};
    // Host of the components built for mine and parent of the bar's zones. As a member it is
    // created after the base constructor has restarted the engine and before the constructor body
    // loads the level.
    Ref<SceneObject> holder = SceneObject::Create("Mine");
};

TEST_F(OwnContextsTest, AMissInTheArenaReachesOnlyTheContextsTheSystemWasGiven) {
    OnHit_Miss_Stand_System miss(mine);
    System& system = miss;
    GameEntity& giant = StandOff(mine);
    // The ids are those of the hero and the giant in mine, so only a system that looks them up
    // there finds the right pair.
    mine.Services.CmdEnt->Hit_Miss(mine, 0, mine.game.player_CurEntity()->id().Value, giant.id().Value);
    system.Execute();

    EXPECT_TRUE(giant.isHp_DamageGive_Trigger());
    // Both the trigger and the command are counted in the running game, so a leak of either would
    // show.
    EXPECT_EQ(game().GetGroup(GameMatcher::Hp_DamageGive_Trigger()).count(), 0);
    EXPECT_EQ(contexts().cmd.GetGroup(CmdMatcher::Hit_Miss()).count(), 0);
}

TEST_F(OwnContextsTest, AChainOfItsOwnIsBuiltFromItsOwnLevelAndKillsAndLeavesTheRunningChainAlone) {
    ICurMapService& running = *contexts().Services.CurMap;
    const size_t runningLength = running.GetEnemyEntLinks().size();
    const float runningPower = ChainEnemy(0).power().Value;
    // Until level index 10 one enemy is left out at the front. The player of mine is at 40, so
    // both of its enemies must remain.
    config()._Beginner_Enemy_RemoveFirst_UntilLevelI = 10;
    config()._Beginner_Enemy_RemoveFirst = 1;
    // A boss has half its power until three have been killed. With 99 kills in mine the giant
    // there gets full power, while the running game would still halve it.
    config()._Beginner_MegaBoss_PowerMult_UntilKillCount = 3;
    config()._Beginner_MegaBoss_PowerMult = 0.5f;
    mine.gameState.ReplaceMegaBoss_DeadCount(99);  // The running game has killed none, so it still goes easy.

    const Ref<CurMapService_MBeh> chain = holder->Add<CurMapService_MBeh>(mine);
    chain->_enemies = {MyEnemy("Giant"), MyEnemy("Chest")};
    ASSERT_EQ(mine.Services.CurMap.object(), chain.get());
    // The running service is known here only by its interface, so the cast reaches its Object side
    // to compare identity.
    ASSERT_EQ(contexts().Services.CurMap.object(), dynamic_cast<Object*>(&running));

    // The running game is on its first level, where the first enemies are left out; this one is not.
    const EntLinkList& enemies = chain->GetEnemyEntLinks();
    ASSERT_EQ(enemies.size(), 2);
    GameEntity& giant = *enemies[0]->entityAs<GameEntity>();
    // 40 is the level index the constructor gave the player of mine. The next check makes sure
    // that the running contexts give another power, since equal numbers would not show which
    // contexts were used.
    EXPECT_EQ(giant.power().Value, static_cast<float>(config().Calc_Power(mine, giant, 40)));
    EXPECT_NE(giant.power().Value, static_cast<float>(config().Calc_Power(contexts(), giant, 40)));
    // Only one of the two enemies counts as regular, so this differs from the length of the list.
    EXPECT_EQ(chain->GetEnemyRegularCount(), 1);

    EXPECT_EQ(running.GetEnemyEntLinks().size(), runningLength);
    EXPECT_EQ(ChainEnemy(0).power().Value, runningPower);
}

// Takes the fog that the systems ask for instead of changing the world's.
struct FogWanted : Object, IFogService {
    // Takes the new value at once and ignores the second argument, so the test can read it right
    // after Execute.
    void Set(float newValue, float) override { value = newValue; }
    // Stays at -1 until a system asks for a fog, which tells "never called" from a computed value.
    float value = -1;
};

TEST_F(OwnContextsTest, TheFogAroundAnEnemyOfItsOwnFollowsThatEnemysSize) {
    const Ref<FogWanted> fog = mine.Services.Own<FogWanted>();
    mine.Services.Fog = fog;
    OnPlayerReachedEnemy_EnemyFocused_FogSet_EnemyBattleBegin_System reached(mine);
    System& system = reached;

    // With two different ends the fog depends on the enemy's size. If they were equal, the size in
    // mine and the running one would give the same fog and the test could not tell them apart; the
    // assertion below checks that they differ.
    config()._fog_Begin = 0.006f;
    config()._fog_End = 0.0002f;
    mine.gameState.ReplaceEnemy_Size(config().Enemy_SizeMax());
    mine.gameState.ReplaceCheck_TimescalePoint(true);
    const float runningSize = state().enemy_Size().Value;
    ASSERT_NE(config().CalcFog(runningSize), config().CalcFog(config().Enemy_SizeMax()));
    GameEntity& hero = mine.game.CreateEntity();
    hero.isPlayer(true);
    hero.isPlayer_Cur(true);
    GameEntity& planet = mine.game.CreateEntity();
    planet.isEnemy(true);
    planet.AddEnemy_Type(EnemyTypeIds::Regular);
    mine.game.ReplaceEnemy_Cur(planet.id().Value);
    // Set last, when the planet is already the current enemy and the sizes are in place, because
    // this is the event the system handles.
    hero.ReplacePlayer_ReachedEnemy(planet.id().Value);
    system.Execute();

    EXPECT_FLOAT_EQ(fog->value, config().CalcFog(config().Enemy_SizeMax()));
    EXPECT_TRUE(planet.isEnemy_Focused());
    // The running game has a current enemy too, and it must not be the one that gets focused.
    EXPECT_FALSE(CurEnemy(contexts()).isEnemy_Focused());
    EXPECT_EQ(state().enemy_Size().Value, runningSize);
}

TEST_F(OwnContextsTest, ATapOnABarOfItsOwnIsJudgedByThatBarAndIssuedThere) {
    Start();
    // The running bar has to be on as well, so that a system reaching for the wrong bar would find
    // one ready to judge the tap.
    AwaitBar();
    PowerBar_Service_MBeh& running = bar();
    const Ref<PowerBar_Service_MBeh> myBar = MyBar();
    ASSERT_EQ(mine.Services.PowerBar.object(), myBar.get());
    ASSERT_EQ(contexts().Services.PowerBar.object(), &running);

    OnInputPlayerTouchDown_CalcHitResult_System tap(mine);
    System& system = tap;
    StandOff(mine);
    mine.Services.CmdEnt->Input_Player_TouchDown(mine);
    system.Execute();

    // The only zone of this bar is perfect all round, so the result does not depend on where the
    // pointer stands.
    EXPECT_EQ(mine.cmd.GetGroup(CmdMatcher::Hit_Perfect()).count(), 1);
    EXPECT_EQ(contexts().cmd.GetGroup(CmdMatcher::Hit_Perfect()).count(), 0);
    // The tap must not have switched off the running bar.
    EXPECT_TRUE(isBarOn());
}

TEST_F(OwnContextsTest, AnUpgradeBoughtInAGameOfItsOwnIsPaidAndPoweredThereAlone) {
    // A tuning of its own, whose first level of equipment is stronger than the running game's.
    GameConfig& tuning = *mine.Services.Own<GameConfig>();
    // The cast limits the assignment to the GameTuning part; the rest of the new GameConfig stays
    // as it was made.
    static_cast<GameTuning&>(tuning) = config();
    // The 7 extra sets the two tunings apart, so a power computed from the wrong one would not
    // match below.
    tuning._equip_Power_Base = config()._equip_Power_Base + 7;
    mine.Services.Config = &tuning;
    mine.Services.Equip = registry().Equip;
    mine.Services.Analytics = registry().Analytics;
    // These contexts were never booted, so the counters are put in by hand.
    mine.gameState.ReplaceEquip_AdBuyCounter(0);
    mine.gameState.ReplaceDestroyWith_Counter(0);
    GameEntity& player = *mine.game.staticPlayerEntity();
    player.AddCoins(1'000'000);
    // The arm starts at level 0, so one purchase must bring it to level 1.
    mine.Services.GameEnt->AddOrReplaceEquipEnt(mine, player, Equip_Group::Arm, 0).AddEquip_AdI(0);
    const GameEntity& runningArm = *registry().Equip->FindPlayerEquipEnt(contexts(), Equip_Group::Arm);
    const int runningLevel = runningArm.equip_LevelI().Value;
    const float runningPower = runningArm.equip_PowerDiff().Value;
    const int runningCoins = StaticPlayer(contexts()).coins().Value;

    OnEquipBuy_IncreaseEquipLevelI_System buy(mine);
    System& system = buy;
    mine.Services.CmdEnt->Equip_Buy(mine, Equip_Group::Arm);
    system.Execute();

    const GameEntity& arm = *registry().Equip->FindPlayerEquipEnt(mine, Equip_Group::Arm);
    EXPECT_EQ(arm.equip_LevelI().Value, 1);
    EXPECT_EQ(arm.equip_PowerDiff().Value, static_cast<float>(tuning.Calc_Equip_Power(1)));
    // The price taken is the one for level 1, the level being bought, at ad index 0 as set above.
    EXPECT_EQ(player.coins().Value, 1'000'000 - tuning.Calc_Equip_Price(1, 0));
    EXPECT_EQ(runningArm.equip_LevelI().Value, runningLevel);
    EXPECT_EQ(runningArm.equip_PowerDiff().Value, runningPower);
    EXPECT_EQ(StaticPlayer(contexts()).coins().Value, runningCoins);
}

TEST_F(OwnContextsTest, ATrophyFoldedInAGameOfItsOwnIsClaimedThereAlone) {
    // One service serves both games; the contexts passed to each call decide whose parts and
    // claims it works on.
    ITrophiesService& trophies = *registry().Trophies;
    mine.Services.Trophies = registry().Trophies;
    mine.Services.Analytics = registry().Analytics;
    // Exactly as many parts as the first trophy needs, so one trophy can be folded and no parts
    // are left over.
    mine.gameState.ReplaceTrophies_PartsCollected(static_cast<int>(trophies.Infos().at(0).Parts.size()));
    mine.gameState.ReplaceTrophies_ItemsClaimedIndexes(MakeSharedList<int>(std::vector<int>()));
    // A copy of the list, not a handle to it, so a claim that wrongly changed the running list
    // would show in the last check.
    const std::vector<int> runningClaimed = *state().trophies_ItemsClaimedIndexes().Values;
    ASSERT_FALSE(trophies.HasTrophiesToFold(contexts()));  // The running game has found no part yet.

    EXPECT_TRUE(trophies.HasTrophiesToFold(mine));
    trophies.ClaimTrophy(mine, 0);

    EXPECT_EQ(*mine.gameState.trophies_ItemsClaimedIndexes().Values, std::vector<int>{0});
    // The claim has used up the only complete set, so nothing more can be folded in mine.
    EXPECT_FALSE(trophies.HasTrophiesToFold(mine));
    EXPECT_EQ(*state().trophies_ItemsClaimedIndexes().Values, runningClaimed);
}

}  // namespace
