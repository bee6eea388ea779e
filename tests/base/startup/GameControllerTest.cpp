/*
 * Tests the life of the game from its start to its end: what start-up creates, when the save is
 * written, and what a failure, a reset or a reload leaves behind. Tests boot, change values in the
 * contexts, then pause, restart or reboot, and read Prefs or the file itself. Pausing and quitting
 * write the save and resuming does not. After a reset or a failed start, quitting must not write
 * either.
 */
#include "base/startup/GameController.h"

#include "platform/core/Log.h"
#include "platform/scene/Input.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class StartUp : public GameTest {
protected:
    // Reads the file and not Prefs, so a value that is only held in memory does not count. A
    // missing file reads as an empty text.
    std::string SavedOnDisk() { return Files::Read(dataFolder / "prefs.json").value_or(""); }

    void Press(Key key) {
        // Both the press and the release are queued before the one step, so the game has to notice
        // a key that is down for less than a frame.
        Input::PushKey(key, true);
        Input::PushKey(key, false);
        Step();
    }
};

TEST_F(StartUp, TheShippedGameBootsSavesAndStartsAgainFromItsSave) {
    UseShippedContent();
    Boot();
    EXPECT_TRUE(Scenes::Find(SceneIds::Singletons));
    EXPECT_EQ(staticPlayer().coins().Value, 0);
    EXPECT_EQ(Prefs::GetInt(PrefIds::FirstStart), 2);

    // The second round saves from a game that was itself loaded from a save. The values differ
    // between rounds, so an old save cannot pass for the new one.
    for (int run = 1; run <= 2; ++run) {
        StepSeconds(1);
        staticPlayer().ReplaceCoins(100 * run);
        staticPlayer().ReplaceLevel_CurI(run);
        Reboot();
        EXPECT_EQ(staticPlayer().coins().Value, 100 * run);
        EXPECT_EQ(staticPlayer().level_CurI().Value, run);
    }
}

TEST_F(StartUp, TheFirstGameEntitiesTakeTheirIdsInTheOrderOfStartUp) {
    UseShippedContent();
    Prefs::SetInt(PrefIds::BestScore, 12);
    LoadManager();
    // Ids count up from 0 in the order of creation, so moving a step of start-up changes them. The
    // current enemy's entity exists already, but with -1 it points to no enemy yet.
    EXPECT_EQ(game().enemy_CurPowerEntity()->id().Value, 0);
    EXPECT_EQ(staticPlayer().id().Value, 1);
    EXPECT_EQ(game().enemy_CurEntity()->id().Value, 2);
    EXPECT_EQ(game().score_BestEntity()->id().Value, 3);
    EXPECT_EQ(game().score_Best().Value, 12);
    EXPECT_EQ(game().enemy_Cur().Id_GameEnt, -1);
}

TEST_F(StartUp, APauseReachesTheDiskEvenIfOneSaveHandlerFails) {
    Boot();
    // The first handler throws. The second must still run, the file must still be written, and the
    // error must be reported once.
    GameController::OnWritePrefs().Add([](Contexts&) { throw Error("broken handler"); });
    GameController::OnWritePrefs().Add([](Contexts&) { Prefs::SetString("Later", "written"); });
    // The level, which unlike the balance is not saved as soon as it changes.
    staticPlayer().ReplaceLevel_CurI(98765);
    engine->SetPaused(true);
    Step();
    EXPECT_THAT(SavedOnDisk(), testing::AllOf(HasSubstr("98765"), HasSubstr("written")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken handler")));

    GameController::OnWritePrefs().Clear();
    staticPlayer().ReplaceLevel_CurI(1);
    engine->SetPaused(false);
    Step();
    EXPECT_EQ(Prefs::GetInt(PrefIds::Level_CurI), 98765) << "resuming writes nothing";
}

TEST_F(StartUp, OtherBehavioursHearOfPauseAndQuitBeforeTheSave) {
    struct PaysOnLeaving : Behaviour {
        // The two calls set different balances, so the saved number tells which of them it came
        // from: 1 after the pause, 2 after the quit that Restart brings.
        void OnPause(bool) override { staticPlayer().ReplaceCoins(1); }
        void OnQuit() override { staticPlayer().ReplaceCoins(2); }
    };
    Boot();
    SceneObject::Create("Payer")->Add<PaysOnLeaving>();
    engine->SetPaused(true);
    Step();
    EXPECT_EQ(Prefs::GetInt(PrefIds::Rubies), 1);
    Restart();
    EXPECT_EQ(Prefs::GetInt(PrefIds::Rubies), 2);
}

TEST_F(StartUp, QuittingAfterAResetWritesNothingBack) {
    Boot();
    staticPlayer().ReplaceCoins(50);
    // The flag tells the quitting game not to save. Without it, Restart would put the 50 coins and
    // the language back into the emptied store.
    state().isResetSaveData(true);
    Prefs::DeleteAll();
    Restart();
    // FindInt tells a key that is absent from one that holds 0.
    EXPECT_EQ(Prefs::FindInt(PrefIds::Rubies), std::nullopt);
    EXPECT_EQ(Prefs::FindInt(PrefIds::Lang), std::nullopt);
}

TEST_F(StartUp, AFailedStartEndsTheRunAndLeavesTheSaveAlone) {
    Prefs::SetInt(PrefIds::Rubies, 7);
    Restart();
    const std::string saved = SavedOnDisk();

    struct Failing : System {
        void Initialize() override { throw Error("no luck"); }
    };
    // The system is added by way of the assembly's hook, so it fails in the middle of a normal
    // start. The error has to reach the caller of LoadManager and also stay readable in the
    // engine's failure text.
    GameAssembly::current().addFeatures = [](Contexts&, Feature& root) { root.Add<Failing>(); };
    EXPECT_THROW(LoadManager(), Error);
    EXPECT_THAT(engine->failure(), testing::Optional(HasSubstr("no luck")));
    Restart();
    // The whole text is compared, so the end of the failed run may not change even one value with
    // its half-loaded state.
    EXPECT_EQ(SavedOnDisk(), saved);
}

TEST_F(StartUp, ANegativeLevelInTheSaveIsReportedAndReadAsTheFirst) {
    Prefs::SetInt(PrefIds::Level_CurI, -3);
    Boot();
    EXPECT_EQ(staticPlayer().level_CurI().Value, 0);
    EXPECT_THAT(Log::TakeLines(), Contains(HasSubstr("Level_CurI")));
}

TEST_F(StartUp, TheDevelopmentKeysWorkOnlyInTheEditor) {
    // In the editor A gives 100 coins and P stops the time; elsewhere neither does anything. The
    // editor's round comes last because the H key after the loop needs it.
    for (const bool isEditor : {false, true}) {
        options.isEditor = isEditor;
        Reboot();
        Press(Key::A);
        Press(Key::P);
        EXPECT_EQ(staticPlayer().coins().Value, isEditor ? 100 : 0);
        EXPECT_EQ(registry().Time->timeScale(), isEditor ? 0 : 1);
    }
    Press(Key::H);
    EXPECT_THAT(*state().unlockedHelmets().Indexes, ElementsAre(0, 1, 2, 3));
}

TEST_F(StartUp, ReloadingTheIntroReplacesTheHeroAndLeavesNothingBehind) {
    Boot();
    const auto reload = [this] {
        bool isLoaded = false;
        GameController::ReloadScene_Intro(contexts(), [&] { isLoaded = true; });
        // The callback writes to a local variable, so the lambda must not return before the scene
        // has loaded.
        EXPECT_TRUE(StepUntil([&] { return isLoaded; }));
        return std::tuple(game().count(), Scenes::CountObjects());
    };
    // The first reload gives the numbers to compare with, not the boot, which may leave other
    // objects. If the second gives more, something of the old scene has stayed.
    const auto counts = reload();
    const int firstHero = game().player_CurEntity()->id().Value;
    EXPECT_EQ(reload(), counts);
    // A new id shows that the hero was made anew and not merely kept.
    EXPECT_NE(game().player_CurEntity()->id().Value, firstHero);
    EXPECT_TRUE(game().player_CurEntity()->isDead_DontDestroy());
}

TEST_F(StartUp, AnUnsetServiceStopsTheStartWithItsName) {
    // This scene has the controller but none of its services, so the start must stop and name one
    // that is missing.
    Content::Define("scenes/Manager",
                    R"({"objects": [{"name": "Manager", "components": [{"type": "GameController"}]}]})");
    EXPECT_THROW(LoadManager(), Error);
    EXPECT_THAT(engine->failure(), testing::Optional(HasSubstr("ILocalizeService")));
}

}  // namespace
