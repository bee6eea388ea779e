// Short runs of what arvend-soak does at length, and the game under a failing disk.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "driver/OlderGame.h"
#include "driver/Protocol.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/View.h"
#include "play/PlayTest.h"
#include "soak/KillProbe.h"
#include "soak/Marathon.h"
#include "soak/Monkey.h"
#include "soak/ProgressCurve.h"

using Json = nlohmann::json;
using testing::Contains;
using testing::HasSubstr;

namespace {

using EnduranceTest = PlayTest;

TEST_F(EnduranceTest, AGoodPlayerWinsLevelAfterLevelAndBuysUpgrades) {
    Launch();
    Marathon marathon(*driver);
    Marathon::Sample last;
    // Each sample replaces the one before, so the checks below judge the state after the sixth
    // level.
    for (int i = 0; i < 6; ++i) last = marathon.PlayLevel();
    EXPECT_GE(last.game.level, 5);
    EXPECT_GT(last.upgrades, 0);
}

// Without an error in his timing the curve's player meets the middle of the bar, so a miss would be a fault of his aim.
TEST_F(EnduranceTest, TheCurvesPlayerWithASteadyHandNeverMisses) {
    Launch();
    const std::vector<CurveLevel> levels = CurveRun(*driver, {"steady", 0, true}, 1).Play(4, 3);
    ASSERT_EQ(levels.size(), 4);
    int taps = 0, perfect = 0, misses = 0;
    for (const CurveLevel& level : levels) {
        EXPECT_EQ(level.attempts, 1);
        taps += level.taps[1] + level.taps[2] + level.taps[3];
        perfect += level.taps[static_cast<size_t>(HitResult::Perfect)];
        misses += level.taps[static_cast<size_t>(HitResult::Miss)];
        EXPECT_GT(level.blows[CurveLevel::kPlanet], 0);
    }
    EXPECT_EQ(misses, 0);
    // The division drops the remainder: of 30 taps, 90 / 4 gives 22, so at least 23 must be
    // perfect.
    EXPECT_GT(perfect, taps * 3 / 4);
    EXPECT_GT(levels.back().power, levels.front().power) << "he buys";
}

// A look counts as reached only when every run reached it, and a purchase that skips a look still wears it.
TEST(CurveTableTest, NamesTheLatestRunToWearEachLookAndCountsTheChangesOfLook) {
    const auto run = [](const std::vector<std::array<int, 3>>& looks) {
        std::vector<CurveLevel> levels;
        for (const std::array<int, 3>& look : looks) {
            // The size is read before the new entry is added, so level indices start at 0, while
            // the printed levels start at 1.
            levels.push_back({.levelI = static_cast<int>(levels.size()), .attempts = 1, .power = 100, .looks = look});
        }
        return levels;
    };
    testing::internal::CaptureStdout();
    PrintCurve({"fixture"}, {run({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {3, 3, 3}}),
                             run({{1, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 3, 3}})});
    const std::string printed = testing::internal::GetCapturedStdout();
    // Before the slash is the level by which one piece has the look or a higher one, after it the
    // level by which all three have, each taken from the slower run. Look 1 is on all three pieces
    // at level 1 in the first run and at level 2 in the second, hence 1/2. The first run never
    // gets to look 4, hence the dashes.
    EXPECT_THAT(printed, HasSubstr("the latest of the runs: 1 at 1/2, 2 at 4/4, 3 at 4/4, 4 at -/-\n"));
    // The first looks count as changes from 0, and a jump from 1 to 3 is one change. The runs make
    // 6 and 10, and their mean is 8.0.
    EXPECT_THAT(printed, HasSubstr("; 8.0 changes of a piece's look\n"));
}

TEST_F(EnduranceTest, PlayingALevelAgainAndAgainLeavesNothingBehind) {
    Launch();
    std::vector<std::pair<int, int>> counts;
    for (int attempt = 0; attempt < 4; ++attempt) {
        bot->StartLevel();
        bot->Strike(HitResult::Regular);
        bot->Strike(HitResult::Miss);
        bot->Click("Revive_Cancel");
        bot->AwaitNode("Main");
        bot->Wait(2);
        // Counted in the menu after a pause, so the entities and objects of the level just left
        // should be gone.
        counts.emplace_back(state().entities, Scenes::CountObjects());
    }
    // The first attempt sets the measure, so a count that creeps up by even one object fails.
    EXPECT_THAT(counts, testing::Each(counts.front()));
}

struct MonkeyTest : PlayTest, testing::WithParamInterface<kits::AdEnding> {};

TEST_P(MonkeyTest, NothingItDoesBreaksTheGame) {
    options.ads = GetParam();
    // The ending's number is also the seed for the game and the monkey, so each ending gets a run
    // of its own, and odd numbers play in the phone's shape.
    options.engine.seed = static_cast<unsigned>(GetParam());
    options.engine.isPhone = options.engine.seed % 2 == 1;
    LaunchWithSave(R"({"Level_CurI": 3, "Rubies": 500})");
    Monkey monkey(*driver, static_cast<unsigned>(options.engine.seed));
    monkey.Play(8000);
    // After the random input the game must still lead back to a playable place; an Error thrown
    // here fails the test.
    monkey.FindWayBack();
}

INSTANTIATE_TEST_SUITE_P(Advertisements, MonkeyTest,
                         testing::Values(kits::AdEnding::Reward, kits::AdEnding::Skip, kits::AdEnding::Fail));

TEST_F(EnduranceTest, NothingAMonkeyDoesBreaksTheOlderGame) {
    options.older = true;
    Launch();
    Monkey monkey(*driver, 1);
    monkey.Play(8000);
    monkey.FindWayBack();
}

// A few short runs of the kill probe, which plays the real game in a process of its own.
TEST(KillProbe, AGameKilledAtRandomKeepsWhatItsSavesPromisedInBothGames) {
    for (const bool older : {false, true}) {
        const KillReport report = RunKills({.drive = Files::BesideProgram("arvend-drive"),
                                            .older = older,
                                            .seed = 7,
                                            .runs = 3,
                                            .seconds = 60,
                                            .longestRun = 600});
        EXPECT_EQ(report.runs, 3) << older;
        // Without this, a probe that found no files would pass the next check with 0 equal to 0.
        EXPECT_GT(report.files, 0) << older;
        EXPECT_EQ(report.validFiles, report.files) << older;
        EXPECT_THAT(report.losses, testing::IsEmpty()) << older;
    }
}

// The tutorial gone while time stays stopped, as a misdirected Escape once left it.
TEST_F(EnduranceTest, AMonkeyFailsAGameThatStandsStillWithNothingToPress) {
    options.older = true;
    Launch();
    OlderBot player(*driver);
    player.Click("Start");
    // The tutorial has to be up before it is hidden, or it could still appear afterwards and give
    // the monkey something to press.
    player.Await("the tutorial", [] { return Bot::CanClick("Tutorial_Ok"); });
    ui::HideView("General", "Tutorial", /*instant=*/true);
    EXPECT_THAT([&] { Monkey(*driver, 1).Play(2000); }, testing::ThrowsMessage<Error>(HasSubstr("stood still")));
}

TEST_F(EnduranceTest, TheSameSeedAndInputGiveTheSameGame) {
    const auto play = [this] {
        LaunchWithSave(R"({"Level_CurI": 6, "Rubies": 500})");
        Monkey(*driver, 1).Play(3000);
        // The list of widgets stands for the whole game: a difference in chance or timing that
        // reaches the screen shows up in it.
        return Answer(*driver, "widgets");
    };
    EXPECT_EQ(play(), play());
}

// The parameter is the damage: a JSON value, or "" for a missing key.
struct DamagedKeyTest : PlayTest, testing::WithParamInterface<const char*> {
    // The file is taken by value, so the caller's copy stays whole. The key is erased first, which
    // is all that happens when the parameter is empty.
    static Json Damaged(Json file, const std::string& key) {
        file.erase(key);
        if (*GetParam()) file[key] = Json::parse(GetParam());
        return file;
    }
    // These change with every launch.
    static bool IsTally(std::string_view key) {
        return key.starts_with("Session_") || key == "Level_Attempts" || key.starts_with("First_");
    }
    // A mission is completed by the values that it watches, damaged or not.
    static bool IsMission(const Json& value) { return value.dump().find("IsComplete") != std::string::npos; }

    // A value of the wrong kind has a copy of its file kept, which is said; nothing else may go wrong.
    void FindWayBack() {
        try {
            Monkey(*driver, 0).FindWayBack();
        } catch (const Error& error) {
            std::istringstream said(error.what());
            std::string line;
            std::getline(said, line);
            // The first line tells counted errors from any other failure, such as a game that
            // stands still, and the lines after it are the errors themselves.
            EXPECT_EQ(line, "Errors were counted:");
            while (std::getline(said, line)) EXPECT_THAT(line, testing::HasSubstr("is kept as"));
        }
    }

    // Plays as far as one blow, and answers with what is saved then.
    Json PlayAndSave() {
        FindWayBack();
        bot->Wait(0.2f);
        // The store is read only after the game has quit and can no longer write to it.
        Quit();
        return Json::parse(Files::Read(folder / "prefs.json").value());
    }
};

TEST_P(DamagedKeyTest, TheGamePlaysAndKeepsEveryOtherValue) {
    errorsExpected = true;
    LaunchWithSave(
        R"({"Level_CurI": 2, "Rubies": 77, "BestScore": 900, "Gdpr_Accept": 1, "Equip_Arm": 3, "Equip_Leg": 2,
                       "Equip_Head": 1, "TrophiesParts": 2, "IsMusicOn": 0, "Lang": 3, "Boss_DeadCount": 1})");
    // The measure is what the game itself saves after one blow, so keys that it adds are damaged
    // in their turn as well.
    const Json whole = PlayAndSave();

    for (const auto& [key, value] : whole.items()) {
        SCOPED_TRACE(key);
        // Each round starts from the whole save with a single key damaged, so damage never adds
        // up.
        LaunchWithSave(Damaged(whole, key).dump());

        const Json after = PlayAndSave();
        for (const auto& [other, kept] : whole.items()) {
            if (other == key || IsTally(other) || IsMission(kept)) continue;
            // A key that has vanished reads as null and fails the comparison, where at() would
            // throw and end the test.
            EXPECT_EQ(after.value(other, Json()), kept) << other;
        }
    }
}

TEST_P(DamagedKeyTest, TheOlderGamePlaysAndKeepsEveryOtherValue) {
    options.older = true;
    errorsExpected = true;
    const auto launchAndSave = [this](const Json& files) {
        for (const auto& [name, file] : files.items()) Files::WriteAtomically(folder / name, file.dump());
        Launch();
        FindWayBack();
        // Damage such as -5 in the coin count must not come through as a debt.
        EXPECT_GE(OlderState::Read().coins, 0);
        Quit();
        Json saved;
        for (const auto& [name, file] : files.items()) saved[name] = Json::parse(Files::Read(folder / name).value());
        return saved;
    };
    const Json whole = launchAndSave(Json::parse(R"({
        "ShopInfo.json": {"coinsCount": 77, "helmetsLists": [[true], [true]]},
        "OptionsInfo.json": {"sound": true, "music": true}, "prefs.json": {"Best": 900, "gameCount": 3, "coinCount": 4}})"));

    for (const auto& [name, file] : whole.items()) {
        for (const auto& [key, value] : file.items()) {
            SCOPED_TRACE(key);
            Json damaged = whole;
            damaged[name] = Damaged(file, key);
            Json after = launchAndSave(damaged);
            // The damaged key may hold anything now, and gameCount changes with each launch, so
            // both are put back before everything else is compared at once.
            after[name][key] = value;
            after["prefs.json"]["gameCount"] = whole["prefs.json"]["gameCount"];
            EXPECT_EQ(after, whole);
        }
    }
}

// Each text except the empty one is valid JSON, so parsing it here succeeds. 2147483647 is the
// largest 32-bit integer, where adding one overflows. The last two are strings: one holds JSON
// that breaks off, the other begins with a null character.
INSTANTIATE_TEST_SUITE_P(Damage, DamagedKeyTest,
                         testing::Values("", "[true]", "-5", "2147483647", R"("{\"Values\":[0,")",
                                         R"("\u0000../rubbish")"));

TEST_F(EnduranceTest, AKillWhileSavingLeavesTheOldStoreOrTheNew) {
    const std::string padding(20'000, 'x');
    std::mt19937 random(1);
    for (int kills = 0; kills < 200; ++kills) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t saver = fork();
        // The child never leaves its loop, so it cannot run on into the rest of the test. The step
        // of the loop comes after its body, so the byte is sent only once a first save is
        // complete.
        if (saver == 0) {
            const Engine engine(options.engine);
            for (bool told = false;; told = told || write(ready[1], "", 1) == 1) {
                const int turn = Prefs::GetInt("first") + 1;
                Prefs::SetInt("first", turn);
                Prefs::SetString("middle", padding);
                Prefs::SetInt("other", turn);
                Prefs::Flush();
            }
        }
        char byte = 0;
        // With the parent's copy of the writing end closed, a child that dies early makes read
        // return 0 instead of waiting for good.
        close(ready[1]);
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        // A random delay of up to 5 milliseconds lets the kill land at different points of a save.
        usleep(random() % 5000);
        kill(saver, SIGKILL);
        // The child has to be gone before its store is read.
        waitpid(saver, nullptr, 0);

        const Json store = Json::parse(Files::Read(folder / "prefs.json").value());
        // Each child carries on from the stored number and saves at least once, so after the first
        // kill it is at least 1, after the second at least 2.
        ASSERT_GT(store.at("first"), kills);
        // The two numbers are set before and after the long text, so a store that mixed two saves
        // would show them apart.
        ASSERT_EQ(store.at("first"), store.at("other"));
        ASSERT_EQ(store.at("middle"), padding);
    }
}

TEST_F(EnduranceTest, ADataFolderThatCannotBeWrittenIsReportedAndPlayGoesOn) {
    // Permissions would not stop root; a file in the folder's place stops anybody.
    Files::WriteAtomically(folder / "file", "");
    options.engine.dataDir = folder / "file/saves";
    options.engine.isPhone = true;
    errorsExpected = true;
    Launch();
    bot->WinLevel();
    // The win counts in the running game although nothing could be stored.
    EXPECT_EQ(state().level, 1);
    EXPECT_THAT(Log::TakeLines(), Contains(HasSubstr("Progress is not being saved")));
}

}  // namespace
