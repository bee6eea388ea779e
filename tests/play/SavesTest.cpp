#include <fmt/core.h>
#include <sys/stat.h>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "play/PlayTest.h"

using testing::HasSubstr;

namespace {

using SavesTest = PlayTest;

// The answers of a copy of the driver in a process of its own, to these commands, after `before` in its shell.
std::vector<nlohmann::json> RunCopy(const std::string& folder, const std::string& commands, const std::string& errors,
                                    const std::string& before = "") {
    const std::string command = fmt::format("{}printf '{}' | '{}' --data-dir '{}' 2>'{}'", before, commands,
                                            Files::BesideProgram("arvend-drive"), folder, errors);
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    std::vector<nlohmann::json> answers;
    for (std::array<char, 1 << 16> line{}; std::fgets(line.data(), line.size(), pipe.get());)
        answers.push_back(nlohmann::json::parse(line.data()));
    return answers;
}

std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().string()] = Files::Read(entry.path()).value();
    }
    return files;
}

TEST_F(SavesTest, ASecondCopyOnTheSameFolderSaysSoStartsAfreshAndSavesNothing) {
    TemporaryFolder elsewhere;
    LaunchWithSave(R"({"Rubies": 100, "Level_CurI": 4, "Gdpr_Accept": 1})");
    bot->ReachMenu();
    driver->Step(60);
    const std::map<std::string, std::string> before = Contents(folder.path());

    const std::vector<nlohmann::json> answers = RunCopy(folder.path(), "step 120\\nwidgets\\n", elsewhere / "errors");
    ASSERT_GE(answers.size(), 2u);
    EXPECT_EQ(answers[0]["coins"], 0);
    EXPECT_EQ(answers[0]["level"], 0);
    std::map<std::string, std::string> shown;
    for (const auto& widget : answers[1]["widgets"]) shown[widget["name"]] = widget["text"];
    EXPECT_THAT(shown["Notice_Words"], HasSubstr("Another copy of the game is using the saves in " + folder.path()));
    EXPECT_EQ(shown["Notice_Line"], "") << "the words say it all, and the line would only repeat them";
    EXPECT_THAT(Files::Read(elsewhere / "errors").value(), HasSubstr("Another copy of the game is using"));
    EXPECT_EQ(Contents(folder.path()), before);

    // The first copy goes on saving.
    bot->Click("Start");
    Launch();
    EXPECT_EQ(state().level, 4);
    EXPECT_EQ(state().coins, 100);
}

// A limit on the size of the files that the game may write is met as a full disk is: the save fails and says so, the
// old file stays whole, and the game goes on.
TEST_F(SavesTest, AWritePastTheLimitOfAFilesSizeIsReportedAndThePlayGoesOn) {
    TemporaryFolder elsewhere;
    const std::string text =
        fmt::format(R"({{"Rubies": 100, "Gdpr_Accept": 1, "PlayerCharName": "{}"}})", std::string(4096, 'x'));
    Files::WriteAtomically(folder / "prefs.json", text);

    const std::vector<nlohmann::json> answers =
        RunCopy(folder.path(), "step 90\\nquit\\n", elsewhere / "errors", "ulimit -f 2; ");
    ASSERT_EQ(answers.size(), 2u) << Files::Read(elsewhere / "errors").value_or("");
    EXPECT_EQ(answers[0]["coins"], 100);
    EXPECT_THAT(Files::Read(elsewhere / "errors").value(), HasSubstr("Progress is not being saved"));
    EXPECT_EQ(Files::Read(folder / "prefs.json"), text);
}

// Nothing that stands in the folder can keep it from being held; a folder that cannot be held is not saved in.
TEST_F(SavesTest, TheFolderIsHeldWhateverStandsAtItsLockAndOneThatCannotBeIsNotSavedIn) {
    namespace fs = std::filesystem;
    errorsExpected = true;
    TemporaryFolder elsewhere;
    const std::function<void()> locks[] = {
        [&] { fs::create_directory(folder / "lock"); },
        [&] { fs::create_symlink("/nowhere/lock", folder / "lock"); },
        [&] {
            Files::WriteAtomically(folder / "lock", "");
            fs::permissions(folder / "lock", fs::perms::none);
        },
    };
    for (const auto& make : locks) {
        Quit();
        fs::remove_all(folder / "lock");
        make();
        LaunchWithSave(R"({"Rubies": 100, "Level_CurI": 4, "Gdpr_Accept": 1})");
        const std::vector<nlohmann::json> answers = RunCopy(folder.path(), "step 60\\n", elsewhere / "errors");
        ASSERT_GE(answers.size(), 1u);
        EXPECT_EQ(answers[0]["coins"], 0);
        EXPECT_THAT(Files::Read(elsewhere / "errors").value(), HasSubstr("Another copy of the game is using"));
        EXPECT_EQ(state().coins, 100);
    }

    options.engine.dataDir = folder / "prefs.json";
    Launch();
    driver->Step(2);
    EXPECT_EQ(TextOf("Notice_Title"), "Progress is not being saved");
    EXPECT_THAT(TextOf("Notice_Words"), HasSubstr("cannot lock the saves in " + folder / "prefs.json"));
    EXPECT_EQ(TextOf("Notice_Line"), "Not a directory");
    EXPECT_EQ(state().coins, 0);
}

// A long path would shrink all the words of the notice to fit its card: the path gives way in its middle instead, and
// stays whole on standard error.
TEST_F(SavesTest, ALongPathInANoticeIsShortenedAndTheWordsAreNot) {
    errorsExpected = true;
    for (const size_t length : {67u, 200u}) {
        std::string path = folder.path() + "/";
        while (path.size() < length - 11) path += "Saves_of_Arvend/";
        path.resize(length - 11);
        path += "/prefs.json";
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        Files::WriteAtomically(path, "{}");
        options.engine.dataDir = path;
        Log::StartCapture();
        Launch();
        driver->Step(2);
        const std::string words = TextOf("Notice_Words");
        EXPECT_THAT(words, HasSubstr("cannot lock the saves in " + path.substr(0, 12) + "…" +
                                     path.substr(path.size() - 27) + " against"))
            << length;
        EXPECT_THAT(Log::TakeLines(), testing::Contains(HasSubstr(path))) << length;

        // And where a journal cannot be written: the words name it, and the line says why.
        const std::string journal = std::filesystem::path(path).parent_path() / "long/social.log";
        std::filesystem::create_directories(std::filesystem::path(journal).parent_path());
        mkfifo(journal.c_str(), 0644);
        options.engine.dataDir = std::filesystem::path(journal).parent_path();
        Launch();
        driver->Step(2);
        EXPECT_EQ(TextOf("Notice_Title"), "Events are not being recorded") << length;
        EXPECT_THAT(TextOf("Notice_Words"), HasSubstr("cannot write its events to social.log.")) << length;
        EXPECT_EQ(TextOf("Notice_Line"), "Not a regular file") << length;
        EXPECT_THAT(Log::TakeLines(), testing::Contains(HasSubstr("Cannot write " + journal + ":"))) << length;

        // And where the line says why a save was set aside: the words name the file already.
        const std::string damaged = std::filesystem::path(path).parent_path() / "damaged/prefs.json";
        std::filesystem::create_directories(std::filesystem::path(damaged).parent_path());
        Files::WriteAtomically(damaged, "[[[");
        options.engine.dataDir = std::filesystem::path(damaged).parent_path();
        Launch();
        driver->Step(2);
        EXPECT_EQ(TextOf("Notice_Title"), "A damaged save was set aside") << length;
        EXPECT_EQ(TextOf("Notice_Line"), "prefs.json cannot be parsed: line 1, column 4") << length;
        EXPECT_THAT(Log::TakeLines(), testing::Contains(HasSubstr(damaged + " cannot be parsed"))) << length;
    }
}

// One value that cannot be read costs that value alone, and the player is told which.
TEST_F(SavesTest, ValuesThatCannotBeReadAreNamedAndTheRestIsPlayed) {
    errorsExpected = true;
    const std::string text =
        "{\"Rubies\": 100, \"Other\": 1e999, \"Name\": \"\xFF\", \"Level_CurI\": 4, \"Gdpr_Accept\": 1}";
    LaunchWithSave(text);
    driver->Step(2);
    EXPECT_EQ(TextOf("Notice_Title"), "Part of a save could not be read");
    EXPECT_THAT(TextOf("Notice_Words"), HasSubstr("A copy of the file is kept as prefs.json.damaged"));
    EXPECT_EQ(TextOf("Notice_Line"),
              R"(Not read: "Other" (a number too large to hold: 1e999); "Name" (a text that is not UTF-8))");
    EXPECT_EQ(state().coins, 100);
    EXPECT_EQ(state().level, 4);
    driver->Step(60);
    EXPECT_NE(state().node, "Gdpr") << "the consent was read";
    EXPECT_EQ(Files::Read(folder / "prefs.json.damaged"), text);
}

// A list or a mission's record kept as a text inside a value is named as any other value that cannot be read, and the
// copy keeps it. A mission whose record cannot be read may have been paid, so it pays no more.
TEST_F(SavesTest, AListOrRecordInsideAValueThatCannotBeReadIsNamedAndKept) {
    errorsExpected = true;
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Rubies": 7, "UnlockedHelmets": "s\"Values\":[0,1,4]}"})",
         R"("UnlockedHelmets" (not a list of integers))"},
        {R"({"Rubies": 7, "TrophiesClaimed": "{\"Values\":[0,"})", R"("TrophiesClaimed" (not a list of integers))"},
        {R"({"Rubies": 7, "Boss_DeadCount": 2, "Mission_Bosses_2": "{\"IsComplete\":tr"})",
         R"("Mission_Bosses_2" (not a mission's record))"},
        {R"({"Rubies": 7, "Boss_DeadCount": 2, "Mission_Bosses_2": "{\"IsComplete\":true,\"IsClai1ed\":true}"})",
         R"("Mission_Bosses_2" (not a mission's record))"},
    };
    for (const auto& [text, named] : cases) {
        SCOPED_TRACE(named);
        LaunchWithSave(text);
        driver->Step(2);
        EXPECT_EQ(TextOf("Notice_Title"), "Part of a save could not be read");
        EXPECT_EQ(TextOf("Notice_Line"), "Not read: " + named);
        bot->Click("Notice_Close");
        bot->ReachMenu();
        bot->Click("Open_Missions");
        bot->Wait(1);
        EXPECT_FALSE(Bot::CanClick("Mission_Claim")) << "no mission is to be paid";
        EXPECT_EQ(state().coins, 7);
        Quit();
        EXPECT_EQ(Files::Read(folder / "prefs.json.damaged"), text) << "the save at quit leaves the copy alone";
        const auto saved = nlohmann::json::parse(Files::Read(folder / "prefs.json").value());
        if (named.starts_with("\"Mission_")) {
            EXPECT_EQ(saved.value("Mission_Bosses_2", ""), R"({"IsComplete":true,"IsClaimed":true})")
                << "the next start finds it claimed, and not open";
        }
        std::filesystem::remove(folder / "prefs.json.damaged");
    }
}

// A value that names one of the things that the game knows (a helmet, a language, a look, a trophy) or a
// switch reads as before while it is one of them. One beyond them, as a later version with more helmets may save,
// reads as if it were not there, or is left out of its list, and is named while the copy keeps it.
TEST_F(SavesTest, AValueBeyondWhatTheGameKnowsIsNamedAndKeptInTheCopy) {
    errorsExpected = true;
    Launch();
    driver->Step(2);
    const auto helmets = static_cast<int>(contexts().Services.Equip->GetEquipInfos_Head().size());
    const auto trophies = static_cast<int>(contexts().Services.Trophies->Infos().size());
    const auto list = [](const std::string& items) { return nlohmann::json(R"({"Values":[)" + items + "]}"); };
    const auto index = [](int count, const std::string& value) {
        return fmt::format("not an index from 0 to {}: {}", count - 1, value);
    };
    const auto indexes = [](int count, const std::string& values) {
        return fmt::format("not a list of indexes from 0 to {}: {}", count - 1, values);
    };
    const std::string beyondHelmet = std::to_string(helmets);
    const std::string beyondTrophy = std::to_string(trophies);
    const struct {
        const char* key;
        nlohmann::json saved;
        nlohmann::json readAs;  // as the next save writes it
        std::string notRead;    // what the notice says of it, if anything
    } cases[] = {
        {"Equip_Head", 3, 3, ""},
        {"Equip_Head", helmets, 0, index(helmets, beyondHelmet)},
        {"Equip_Head", 999999, 0, index(helmets, "999999")},
        {"Equip_Head", -1, 0, index(helmets, "-1")},
        {"UnlockedHelmets", list("0,1,3"), list("0,1,3"), ""},
        {"UnlockedHelmets", list("0,1,3," + beyondHelmet), list("0,1,3"), indexes(helmets, beyondHelmet)},
        {"UnlockedHelmets", list("0,1,3,999999"), list("0,1,3"), indexes(helmets, "999999")},
        {"UnlockedHelmets", list("-1,0,1,3"), list("0,1,3"), indexes(helmets, "-1")},
        {"UnlockedHelmets", list("40,41"), list("0,1"), indexes(helmets, "40, 41")},
        {"Lang", 3, 3, ""},
        {"Lang", 0, 2, ""},  // undefined, as English
        {"Lang", 1, 2, ""},  // the keys, which are for developers
        {"Lang", 5, 2, index(5, "5")},
        {"Lang", 999999, 2, index(5, "999999")},
        {"Lang", -1, 2, index(5, "-1")},
        {"PlayerResI", 2, 2, ""},
        {"PlayerResI", 3, 0, index(3, "3")},
        {"PlayerResI", 99999, 0, index(3, "99999")},
        {"PlayerResI", -1, 0, index(3, "-1")},
        {"TrophiesClaimed", list("0"), list("0"), ""},
        {"TrophiesClaimed", list("0," + beyondTrophy), list("0"), indexes(trophies, beyondTrophy)},
        {"TrophiesClaimed", list("999999,-5"), list(""), indexes(trophies, "999999, -5")},
        {"Equip_Head_Random", 1, 1, ""},
        {"Equip_Head_Random", 2, 0, "not 0 or 1: 2"},
        {"IsSoundOn", 0, 0, ""},
        {"IsSoundOn", 999999, 1, "not 0 or 1: 999999"},
        {"IsSoundOn", -1, 1, "not 0 or 1: -1"},
        {"Gdpr_Accept", 1, 1, ""},
        {"Gdpr_Accept", 2, 0, "not 0 or 1: 2"},
    };
    for (const auto& [key, saved, readAs, notRead] : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", key, saved.dump()));
        const std::string text = nlohmann::json{{"Rubies", 7}, {key, saved}}.dump();
        LaunchWithSave(text);
        driver->Step(2);
        if (notRead.empty()) {
            EXPECT_FALSE(IsVisible("Notice"));
        } else {
            EXPECT_EQ(TextOf("Notice_Title"), "Part of a save could not be read");
            EXPECT_THAT(TextOf("Notice_Words"), HasSubstr("A copy of the file is kept as prefs.json.damaged"));
            EXPECT_EQ(TextOf("Notice_Line"), fmt::format(R"(Not read: "{}" ({}))", key, notRead));
        }
        EXPECT_EQ(state().coins, 7);
        driver->Step(60);
        const std::string killedAt = Files::Read(folder / "prefs.json").value();
        Quit();
        EXPECT_EQ(nlohmann::json::parse(Files::Read(folder / "prefs.json").value())[key], readAs);
        if (notRead.empty()) {
            EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.damaged"));
        } else {
            EXPECT_EQ(Files::Read(folder / "prefs.json.damaged"), text);
            std::filesystem::remove(folder / "prefs.json.damaged");
        }

        // What the store wrote within half a second, as a kill would leave it, reads the same and names nothing.
        LaunchWithSave(killedAt);
        driver->Step(2);
        EXPECT_FALSE(IsVisible("Notice"));
        Quit();
        EXPECT_EQ(nlohmann::json::parse(Files::Read(folder / "prefs.json").value())[key], readAs);
    }
}

// A key damaged in a byte is one that the game never asks for: what it held is named and kept in the copy, and the
// next save leaves it out, so that it is named once.
TEST_F(SavesTest, ADamagedKeyIsNamedKeptInTheCopyAndLeftOutOfTheNextSave) {
    errorsExpected = true;
    const std::string text =
        R"({"Rubiea": 100, "Level_CurI": 4, "Gdpr_Accept": 1, "Mission_Level_1": "{\"IsComplete\":true,\"IsClaimed\":true}"})";
    LaunchWithSave(text);
    driver->Step(2);
    EXPECT_EQ(TextOf("Notice_Title"), "Part of a save could not be read");
    EXPECT_THAT(TextOf("Notice_Words"), HasSubstr("A copy of the file is kept as prefs.json.damaged"));
    EXPECT_EQ(TextOf("Notice_Line"), R"(Not read: "Rubiea" (a key that the game does not keep))");
    EXPECT_EQ(state().coins, 0);
    EXPECT_EQ(state().level, 4);
    Quit();
    EXPECT_EQ(Files::Read(folder / "prefs.json.damaged"), text);
    const auto saved = nlohmann::json::parse(Files::Read(folder / "prefs.json").value());
    EXPECT_FALSE(saved.contains("Rubiea"));
    EXPECT_TRUE(saved.contains("Mission_Level_1")) << "a mission's record is a key that the game keeps";

    Launch();
    driver->Step(2);
    EXPECT_FALSE(IsVisible("Notice"));
    EXPECT_EQ(state().level, 4);
}

// The store holds numbers and texts. A list under a key that the main game never asks for, one of the older game's,
// is named before the save that leaves it out, rather than be cut unseen, and so only once.
TEST_F(SavesTest, AListInTheStoreIsNamedOnceAndLeftOutOfTheNextSave) {
    errorsExpected = true;
    const std::string text = R"({"Rubies": 7, "Gdpr_Accept": 1, "StartBG": [1, 2]})";
    std::vector<std::string> shown;
    for (int start = 0; start < 3; ++start) {
        if (start == 0) {
            LaunchWithSave(text);
        } else {
            Launch();
        }
        driver->Step(60);
        for (; IsVisible("Notice"); bot->Click("Notice_Close")) shown.push_back(TextOf("Notice_Line"));
        EXPECT_EQ(state().coins, 7);
    }
    Quit();
    EXPECT_THAT(shown, testing::ElementsAre(R"(Not read: "StartBG" (not a number or a text: [1,2]))"));
    EXPECT_EQ(Files::Read(folder / "prefs.json.damaged"), text);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.damaged2"));
    EXPECT_FALSE(nlohmann::json::parse(Files::Read(folder / "prefs.json").value()).contains("StartBG"));
}

// The copy is made once, as the file is read; a value found unreadable after it is still named, as held in that copy.
TEST_F(SavesTest, TwoValuesThatCannotBeReadFoundAtDifferentMomentsAreBothNamed) {
    errorsExpected = true;
    const std::string text = R"({"Rubies": 7, "BestScore": 1e999, "UnlockedHelmets": "s\"Values\":[0,1,4]}"})";
    LaunchWithSave(text);
    driver->Step(2);
    EXPECT_EQ(TextOf("Notice_Line"), R"(Not read: "BestScore" (a number too large to hold: 1e999))");
    bot->Click("Notice_Close");
    EXPECT_EQ(TextOf("Notice_Title"), "Part of a save could not be read");
    EXPECT_THAT(TextOf("Notice_Words"), HasSubstr("prefs.json.damaged"));
    EXPECT_EQ(TextOf("Notice_Line"), R"(Not read: "UnlockedHelmets" (not a list of integers))");
    bot->Click("Notice_Close");
    EXPECT_FALSE(IsVisible("Notice"));
    EXPECT_EQ(state().coins, 7);
    Quit();
    EXPECT_EQ(Files::Read(folder / "prefs.json.damaged"), text);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.damaged2"));
}

TEST_F(SavesTest, NoticesComeOneAfterTheOtherInThePlayersLanguageUntilDismissed) {
    errorsExpected = true;
    std::filesystem::create_directory(folder / "prefs.json");
    Files::WriteAtomically(folder / "leaderboards.json", R"({"Best": [1)");
    Launch();
    driver->Step(2);
    EXPECT_EQ(TextOf("Notice_Title"), "Progress is not being saved");
    EXPECT_THAT(TextOf("Notice_Words"), HasSubstr("cannot read prefs.json"));
    EXPECT_THAT(TextOf("Notice_Line"), HasSubstr("Is a directory"));
    bot->Click("Notice_Close");
    EXPECT_EQ(TextOf("Notice_Title"), "A damaged save was set aside");
    EXPECT_THAT(TextOf("Notice_Words"), HasSubstr("kept as leaderboards.json.damaged"));
    driver->Press(Key::Escape);
    EXPECT_FALSE(IsVisible("Notice"));

    std::filesystem::remove(folder / "prefs.json");
    Files::WriteAtomically(folder / "leaderboards.json", "[");
    LaunchWithSave(R"({"Lang": 3})");
    driver->Step(2);
    EXPECT_EQ(TextOf("Notice_Title"), "Повреждённое сохранение отложено");
}

}  // namespace
