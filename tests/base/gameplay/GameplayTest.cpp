/*
 * Tests the scene behaviours of a level by calling them directly and reading what they write to
 * entities, state and widgets. A common fixture loads the manager, switches its controller off and
 * makes a hero; the fixtures built on it add coin bursts, a boss's hands or a row of enemies with
 * an icon panel. Time moves on through the Step calls, so a result follows from a known number of
 * seconds.
 */
#include "base/gameplay/CoinFlight.h"
#include "base/gameplay/EnemyPanel.h"
#include "base/gameplay/EnemyViews.h"
#include "base/gameplay/Hero.h"
#include "base/startup/GameController.h"
#include "base/wiring/GameObjProvider.h"
#include "platform/animation/Timeline.h"
#include "platform/ui/Image.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

// The game's services and a hero, but no systems: the views are driven by hand.
struct GameplayTest : GameTest {
    // The controller has to be off before the first steps, or its systems would act on the views
    // as well.
    GameplayTest() {
        LoadManager();
        Scenes::FindFirst<GameController>()->SetEnabled(false);
        Step(2);
        hero = &CreateWithView(EntIds::Empty);
        hero->isPlayer(true);
        hero->isPlayer_Cur(true);
    }

    static Ref<SceneObject> Place(const std::string& name) {
        return Instantiate(Content::Load<SceneObject>("gameplay/views/" + name));
    }

    GameEntity* hero = nullptr;
};

TEST_F(GameplayTest, TheHeroFallsWhileTheGameIsActiveAndStopsAtTheTimescalePoint) {
    const Ref<SceneObject> body = hero->view().GameObj;
    body->Add<PlayerMover_MBeh>()->_playerTr = body;
    body->SetPosition({3, 0, 4});
    hero->AddStat_MoveSpeed(10);
    GameEntity& enemy = CreateWithView(EntIds::Empty, {0, -0.8f, 0});
    enemy.view().GameObj->Add<GameObjProvider>()->Set(GameObjProviderIds::TimescalePoint, enemy.view().GameObj);
    game().ReplaceEnemy_Cur(enemy.id().Value);
    state().ReplaceCheck_TimescalePoint(true);
    // At speed 10 a frame of 0.2 s would cover 2 units, but the fall below is 0.5, as much as 0.05
    // s gives.
    const auto longFrame = [&] {
        engine->Step(0.2f);
        return body->position();
    };

    EXPECT_EQ(longFrame(), Vec3(3, 0, 4));
    state().ReplaceGame_Active(true);
    EXPECT_EQ(longFrame(), Vec3(3, -0.5f, 4));
    // A full step would end at -1.0; the enemy's point at -0.8 stops the hero there.
    EXPECT_EQ(longFrame(), Vec3(3, -0.8f, 4));

    state().ReplaceCheck_TimescalePoint(false);
    state().ReplaceGame_Active(false);
    // A running win keeps the hero falling though the game is no longer active: -0.8 - 0.5 = -1.3.
    state().isGameWin_Running(true);
    EXPECT_FLOAT_EQ(longFrame().y, -1.3f);
}

struct CoinFlightTest : GameplayTest {
    CoinFlightTest() {
        particleCounts._coins = {{0, 5}};
        config()._coinParticles = particleCounts;
        config()._coins_Speed = 300;
        config()._coins_DelayMoveToPlayer = 0.1f;
    }

    static Ref<CoinsMover_MBeh> Launch(int coins) {
        // Resetting the total lets each launch be checked alone. The coins and the link to the
        // entity must be there before Begin, which is called by hand as no system runs.
        state().ReplaceCoins_CollectedInThisLevel(0);
        GameEntity& burst = game().CreateEntity();
        burst.AddCoins(coins);
        const Ref<SceneObject> view = Place("Coins");
        LinkEntity(*view, burst);
        view->Get<CoinsMover_MBeh>()->Begin(contexts());
        return view->Get<CoinsMover_MBeh>();
    }
    static int collected() { return state().coins_CollectedInThisLevel().Value; }

    CoinParticlesConfig_SObj particleCounts;
};

TEST_F(CoinFlightTest, AFinishedFlightPaysExactlyItsCoins) {
    // Each burst scatters in its own way, so the coins arrive in many orders.
    for (int coins = 1; coins <= 30; ++coins) {
        Launch(coins);
        Step();
        EXPECT_EQ(collected(), 0);
        StepSeconds(2);
        EXPECT_EQ(collected(), coins);
    }
    EXPECT_TRUE(hero->isCoins_CollectFlag());
}

TEST_F(CoinFlightTest, CoinsInTheAirAreLostWithTheirViewOrTheHero) {
    const Ref<CoinsMover_MBeh> mover = Launch(23);
    mover->Begin(contexts());
    mover->SetEnabled(false);
    StepSeconds(2);
    EXPECT_EQ(collected(), 0);

    Launch(23);
    hero->isDestroy(true);
    StepSeconds(2);
    EXPECT_EQ(collected(), 0);
}

struct BossHandsTest : GameplayTest {
    struct Boss : ProviderGameEnt_Base_MBeh {
        GameEntity* Get() override { return &entity; }
        GameEntity& entity = contexts().game.CreateEntity();
    };

    BossHandsTest() {
        hands->_gameEntProvider = boss;
        // Six steps run from 0 to 5, so step 5 is the last and the one that kills.
        boss.entity.AddBossHands_StepTotal(6);
        boss.entity.isEnemy_Focused(true);
    }

    // The 0.2 s gives the timeline time to reach the step's own second: after step 4 it stands at
    // 4.
    void GoToStep(int step) {
        boss.entity.ReplaceBossHands_StepI(step);
        hands->OnStepI();
        StepSeconds(0.2f);
    }

    Boss boss;
    Ref<BossHands_MBeh> hands = Place("Hands")->Get<BossHands_MBeh>();
    // Members are initialised in the order of their declaration, so this must stay below hands,
    // which it reads.
    TimelineDirector& timeline = *hands->_directorHands;
};

TEST_F(BossHandsTest, TheLastStepKillsAndAReviveResumesWithoutKillingAgain) {
    GoToStep(4);
    EXPECT_NEAR(timeline.time(), 4, 1e-4);
    EXPECT_FALSE(hero->isDead());
    GoToStep(5);
    EXPECT_TRUE(hero->isDead());
    EXPECT_TRUE(timeline.isPlaying());

    hero->isDead(false);
    // The step goes back before OnContinueBegin is called, so the hands take up again from 4 and
    // the kill waits until step 5 is reached once more.
    boss.entity.ReplaceBossHands_StepI(4);
    hands->OnContinueBegin();
    GoToStep(4);
    EXPECT_NEAR(timeline.time(), 4, 1e-4);
    EXPECT_FALSE(hero->isDead());
    GoToStep(5);
    EXPECT_TRUE(hero->isDead());
}

struct EnemyPanelTest : GameplayTest {
    struct Chain : Object, ICurMapService {
        void PlaceNextEnemy(Contexts&, bool) override {}
        const std::vector<Ref<EntityLink>>& GetEnemyEntLinks() override { return links; }
        void AddEnemy(Ref<EntityLink> link) override { links.push_back(link); }
        int GetEnemyRegularCount() override { return 0; }
        std::vector<Ref<EntityLink>> links;
    };
    // Takes the place of a panel command and appends its text to a shared list, so a test can
    // check which commands ran and in which order.
    struct Note : CfCmd_Base_MBeh {
        Note(std::vector<std::string>& notes, std::string text) : notes(notes), text(std::move(text)) {}
        void Run() override { notes.push_back(text); }
        std::vector<std::string>& notes;
        std::string text;
    };
    struct HpBar : Sub_Ent_Self_Base_MBeh {
        void Sub(IEntity& ent) override { watched = &ent; }
        void UnSub(IEntity&) override { watched = nullptr; }
        IEntity* watched = nullptr;
    };

    EnemyPanelTest() {
        registry().CurMap = chain;
        panel->_subHp = bar;
        panel->_command_PlanetsShow = panel->object().Add<Note>(ran, "planets");
        panel->_command_BossIcons_Show = panel->object().Add<Note>(ran, "boss");
        panel->_command_FromPlanetsToBoss = panel->object().Add<Note>(ran, "change");
    }

    GameEntity& AddEnemy(const std::string& type, int index) {
        GameEntity& enemy = CreateWithView(EntIds::Empty);
        enemy.AddEnemy_Type(type);
        enemy.AddEnemy_Index(index);
        enemy.isEnemy_Boss(type == EnemyTypeIds::Boss);
        chain.AddEnemy(enemy.view().GameObj->Get<EntityLink>());
        return enemy;
    }
    void Reach(GameEntity& enemy) {
        game().ReplaceEnemy_Cur(enemy.id().Value);
        panel->OnPlayerReachedEnemy(contexts(), enemy.id().Value);
    }
    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        for (const auto& icon : panel->_planetIcons) ids.push_back(icon->object().activeSelf() ? icon->EntId : -1);
        return ids;
    }

    Chain chain;
    HpBar bar;
    std::vector<std::string> ran;
    Ref<EnemyInfo_MBeh> panel = Place("Panel")->Get<EnemyInfo_MBeh>();
};

TEST_F(EnemyPanelTest, IconsShowTheEnemiesThatWereCountedFromTheEndOfTheRow) {
    chain.AddEnemy(SceneObject::Create("Removed")->Add<EntityLink>());
    GameEntity& first = AddEnemy(EnemyTypeIds::Regular, 0);
    AddEnemy(EnemyTypeIds::Chest, 1);
    GameEntity& second = AddEnemy(EnemyTypeIds::Regular, 2);
    AddEnemy(EnemyTypeIds::Regular, 3);  // There are three icons.
    GameEntity& boss = AddEnemy(EnemyTypeIds::Boss, 4);

    Reach(first);
    // The enemies at index 0 and 2 get icons, filled in reverse: slot 1 for the first, slot 0 for
    // the second. The chest at index 1 takes none, so slot 2 stays hidden.
    EXPECT_THAT(ShownIds(), ElementsAre(second.id().Value, first.id().Value, -1));
    EXPECT_FALSE(panel->_barHp->activeSelf());

    first.isDead(true);
    panel->OnEnemy_Died(first.id().Value);
    EXPECT_TRUE(panel->_planetIcons[1]->Anim_Dead()->isPlaying());
    Reach(second);
    panel->OnContinueBegin(contexts());
    // After a revive the icons are coloured by the state of their enemies: black for the dead
    // first one, white for the living second.
    EXPECT_EQ(panel->_planetIcons[1]->_icon->color, Math::kBlack);
    EXPECT_EQ(panel->_planetIcons[0]->_icon->color, Math::kWhite);

    Reach(boss);
    EXPECT_THAT(ShownIds(), ElementsAre(-1, -1, -1));
    EXPECT_EQ(bar.watched, &boss);
    EXPECT_THAT(ran, ElementsAre("planets", "boss", "planets", "change"));
}

TEST_F(EnemyPanelTest, ALoneBossSkipsThePlanets) {
    Reach(AddEnemy(EnemyTypeIds::Boss, 0));
    EXPECT_TRUE(panel->_barHp->activeSelf());
    // With no regular enemy in the row "planets" never runs, and "change" comes before "boss", not
    // after it as in the longer row.
    EXPECT_THAT(ran, ElementsAre("change", "boss"));
}

}  // namespace
