/*
 * Pins down the typed access layer over entities: where a component's index comes from, how a
 * context handles a component that one entity at a time holds, how code reaches a component shared
 * by several contexts, and what an entity looks like as text. The tests build bare contexts and
 * call them directly, with no engine and no systems running. As each test makes its own contexts,
 * entity counts start from zero and can be compared exactly.
 */
#include <gtest/gtest.h>

#include <span>

#include "schema/ContextsKey.h"
#include "schema/EntityIds.h"

namespace {

// Turns a thrown EntityError into its message so that a test can compare the wording. An action
// that returns normally yields "no error", which makes a missing throw show up as a readable
// mismatch; an exception of another type passes through and fails the test.
std::string ErrorOf(auto action) {
    try {
        action();
    } catch (const EntityError& error) {
        return error.what();
    }
    return "no error";
}

TEST(ComponentLookups, SortByClassNameWithoutRegardToCase) {
    struct Case {
        int index;
        int expected;
        const char* why;
    };
    // An index is a position in a sorted list, so a component that sorts in front of one of these
    // moves its number up by one. Destroy shows that an index means nothing without its context:
    // it is 3 in Settings and 39 in Game.
    const Case cases[] = {
        {GameComponentsLookup::BossHands_StepI_Continue, 12, "an underscore comes before the suffix's C"},
        {GameComponentsLookup::Tr, 167, "a class without the suffix comes before its longer relatives"},
        {GameComponentsLookup::DeadRemovedListener, 38, "listener lists are sorted in with the rest"},
        {GameComponentsLookup::PosSyncEntFromViewComp, 110, "case plays no part"},
        {GameStateComponentsLookup::Input, 58, "the suffix counts"},
        {CmdComponentsLookup::CmdAnyGameWin_BeginListener, 37, "a shared class's list bears the context's name"},
        {SettingsComponentsLookup::TypeToI<Destroy>, 3, "a shared class has an index in each context"},
        {GameComponentsLookup::TypeToI<Destroy>, 39, "a shared class has an index in each context"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.index, c.expected) << c.why;

    Contexts contexts{ContextsKey{}};
    std::string sizes;
    for (const IContext* context : contexts.allContexts()) {
        sizes += std::string(context->name()) + "=" + std::to_string(context->info().componentNames.size()) + " ";
    }
    // The loop puts a space after each pair, hence the one at the end. GameState's 90 are the 88
    // shared components checked in the next test and two that come after them.
    EXPECT_EQ(sizes, "Achieve=10 Analytics=9 Cmd=84 Game=196 GameState=90 Pre=18 Settings=8 Trig=23 Tut=4 ");
}

// Tools and older data may know a component by its index: what the game adds comes after the state that every copy of
// the game shares, so that adding one never moves the others.
TEST(ComponentLookups, TheGameStateKeepsItsSharedComponentsAtTheirIndicesAndAddsAfterThem) {
    const std::string shared =
        "Ad_Inter_Ready Ad_Reward_Available AdInterFreqComp AdOverlapDelayComp AdRewardAmountComp AdRewardFreqComp "
        "AnyAd_Inter_ReadyListener AnyAd_Reward_AvailableListener AnyBoughtToysListener AnyCam_CurIdListener "
        "AnyCoins_CollectedInThisLevelListener AnyDevMenu_ChromaKeyListener AnyEnemy_SizeListener "
        "AnyGame_ActiveListener AnyGdpr_AcceptListener AnyInput_PowerBar_OnListener AnyLangListener "
        "AnyLevel_Progress01Listener AnyLevel_SectionNextIListener AnyLocation_CountryCodeListener "
        "AnyMouse_DragBeginListener AnyMouse_DragListener AnyRound_ActiveListener AnyUnlockedHelmetsListener "
        "AppIsQuitting Boss_DeadCount BoughtToys Cam_CurId CanStartGameComp Check_MissPoint Check_TimescalePoint "
        "Coins_CollectedInThisLevel Destroy DestroyWith_Counter DevMenu_ChromaKey DoubleCoinsComp Enemy_Size "
        "Equip_AdBuyCounter Equip_AdFailedIndexes FreeToy Game_Active Game_ResultPrev Game_RootPos "
        "GameContinue_Running GameLose_Running GameRestart_Running GameRestore_Running GameSkin_Count GameSkin_Index "
        "GameStart_Running GameWin_Running Gdpr_Accept GiftCoinsReceivedCount GiftCoinsWaitLeft "
        "HadRecordInThisPlayComp Id Input_PowerBar_On Input_PowerBar_Value Input IsRandomChar IsRandomHelmet Lang "
        "Level_CurData Level_CurIBoss Level_Enemy_Killed Level_Enemy_Total Level_FinishReached Level_GoToNext "
        "Level_Progress01 Level_SectionNextI Level_SectionOrder Location_CountryCode MegaBoss_DeadCount "
        "Mouse_DragBegin Mouse_Drag NoAdsComp ResetSaveData Revive_CountInThisGameSession Revive_Pos Round_Active "
        "Score_ModCur ToyPrice ToyPriceListener Trophies_ItemsClaimedIndexes Trophies_PartCollected "
        "Trophies_PartsCollected Turn UnlockedHelmets ";
    std::string first;
    // Calling first(88) requires a table of at least 88 names. These fill indices 0 to 87, so the
    // first component that the game adds gets 88.
    for (std::string_view name : std::span(GameStateComponentsLookup::componentNames).first(88)) {
        first += std::string(name) + " ";
    }
    EXPECT_EQ(first, shared);
    EXPECT_EQ(GameStateComponentsLookup::Level_WonNextI, 88);
}

TEST(UniqueComponents, ReplaceCreatesOneEntityAndRemoveDestroysIt) {
    GameStateContext state;
    // Reading the value while no entity holds the component throws; hasTurn is the question that
    // may be asked at such a time.
    EXPECT_THROW((void)state.turn(), EntityError);
    state.ReplaceTurn(Turn::Player);
    // The first Replace had to create the entity. This one finds it and changes the value there,
    // so the count stays at 1.
    state.ReplaceTurn(Turn::MegaBoss);
    EXPECT_EQ(state.count(), 1);
    EXPECT_EQ(state.turn().Value, Turn::MegaBoss);

    // The entity goes along with its component, which is why the count falls back to 0.
    state.RemoveTurn();
    EXPECT_FALSE(state.hasTurn());
    EXPECT_EQ(state.count(), 0);
}

TEST(UniqueComponents, ASecondSetNamesTheClassAndChangesNothing) {
    GameContext game;
    game.SetScore_Best(1);
    game.SetMapHeightComp(1);
    // The message uses the name in three forms: bare, with the Component suffix, and with a small
    // first letter for the entity accessor.
    EXPECT_EQ(ErrorOf([&] { game.SetScore_Best(2); }),
              "Could not set Score_Best!\nGame already has an entity with Score_BestComponent!\nYou should check if "
              "the context already has a score_BestEntity before setting it or use context.ReplaceScore_Best().");
    // A class whose name already ends in Comp is given as it is, without a further Component
    // suffix.
    EXPECT_NE(ErrorOf([&] { game.SetMapHeightComp(2); }).find("with MapHeightComp!"), std::string::npos);
    EXPECT_EQ(game.score_Best().Value, 1);
    // Two unique components live on two entities, and neither refused call left a third behind.
    EXPECT_EQ(game.count(), 2);
}

TEST(UniqueComponents, AFlagIsFoundWhereverItWasPut) {
    GameContext game;
    game.isStaticPlayer(true);
    // Setting a flag that is already set neither throws nor makes a second entity.
    game.isStaticPlayer(true);
    game.staticPlayerEntity()->AddCoins(5);
    // Clearing the flag destroys the entity that carries it, even though it has since been given
    // coins.
    game.isStaticPlayer(false);
    EXPECT_EQ(game.count(), 0);

    GameEntity& hero = game.CreateEntity();
    // The flag is set on an ordinary entity here, not through the context, and the context still
    // finds its holder.
    hero.isPlayer_Cur(true);
    EXPECT_EQ(game.player_CurEntity(), &hero);
    game.CreateEntity().isPlayer_Cur(true);
    // With two holders there is no single answer, so the question itself throws instead of picking
    // one.
    EXPECT_THROW((void)game.isPlayer_Cur(), EntityError);
}

TEST(SharedComponents, OneRoutineServesEveryContextThatHoldsThem) {
    Contexts contexts{ContextsKey{}};
    // Knows nothing of contexts: the cast succeeds for an entity whose type implements
    // ICoinsEntity. ReplaceCoins also serves an entity that has no coins yet, as both callers
    // below show.
    const auto pay = [](IEntity& entity) {
        auto* purse = dynamic_cast<ICoinsEntity*>(&entity);
        if (purse) purse->ReplaceCoins(7);
        return purse != nullptr;
    };
    GameEntity& pickup = contexts.game.CreateEntity();
    AchieveEntity& achievement = contexts.achieve.CreateEntity();
    ASSERT_TRUE(pay(pickup) && pay(achievement));
    EXPECT_EQ(pickup.coins().Value + achievement.coins().Value, 14);
    // Cmd entities do not implement ICoinsEntity, so the cast gives null and the routine reports
    // false.
    EXPECT_FALSE(pay(contexts.Of<CmdEntity>().CreateEntity()));
}

TEST(EntityText, UsesAComponentsOwnFormWhereItHasOne) {
    GameContext game;
    GameEntity& entity = game.CreateEntity();
    entity.AddSetViewParentComp("Root", true);
    entity.AddPrefabId("Coin001");
    entity.isDead(true);
    // The parts follow the order of the component names, although they were added the other way
    // round. A flag gives its name alone, while SetViewParentComp supplies its own text, without
    // the suffix and with the bool spelt True.
    EXPECT_EQ(entity.ToString(), "Game entity 0 (Dead, PrefabId: Coin001, SetViewParent: Root, True)");
}

}  // namespace
