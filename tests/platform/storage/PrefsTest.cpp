#include "platform/storage/Prefs.h"

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <functional>

#include "platform/storage/Files.h"
#include "support/EngineTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct PrefsTest : EngineTest {
    PrefsTest() {
        options.dataDir = folder / "saves";
        Restart();
    }
    ~PrefsTest() override { engine->Quit(); }

    void RestartWithFile(std::string_view text) {
        engine->Quit();
        Files::WriteAtomically(file, text);
        Restart();
    }

    TemporaryFolder folder;
    std::string file = folder / "saves/prefs.json";
};

TEST_F(PrefsTest, AChangeReachesTheDiskWithinASecondAndAtPauseAndQuit) {
    Prefs::SetInt("first", 1);
    StepSeconds(1);
    EXPECT_THAT(Files::Read(file).value(), HasSubstr("first"));

    Prefs::SetString("second", "два");
    engine->SetPaused(true);
    Step();
    EXPECT_THAT(Files::Read(file).value(), HasSubstr("second"));

    Prefs::Delete("first");
    Restart();
    EXPECT_EQ(Prefs::FindInt("first"), std::nullopt);
    EXPECT_EQ(Prefs::GetString("second"), "два");
}

TEST_F(PrefsTest, AValueOfTheWrongTypeReadsAsAbsent) {
    RestartWithFile(R"({"text": "7", "real": 1.5, "huge": 4294967296, "list": [[1]], "whole": -7})");
    for (const char* key : {"text", "real", "huge", "list"}) EXPECT_EQ(Prefs::GetInt(key, 3), 3) << key;
    EXPECT_EQ(Prefs::GetString("whole", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("whole"), -7);
}

TEST_F(PrefsTest, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    const struct {
        const char* text;
        const char* said;
    } cases[] = {
        {"{\"Rubies\": 1,\n \"Level_CurI\": 12", "prefs.json cannot be parsed: line 2, column 18"},
        {"[1]", "prefs.json is not a JSON object"},
    };
    for (const auto& [text, said] : cases) {
        RestartWithFile(text);
        EXPECT_EQ(Prefs::GetInt("Rubies"), 0);
        Prefs::SetInt("Rubies", 5);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(said), HasSubstr("prefs.json.damaged")))) << text;
    }
    Restart();
    EXPECT_EQ(Prefs::GetInt("Rubies"), 5);
    EXPECT_EQ(Files::Read(file + ".damaged"), cases[0].text);
    EXPECT_EQ(Files::Read(file + ".damaged2"), "[1]");
}

// Whatever keeps the file from being read may pass, and the file may hold all that the player has won.
TEST_F(PrefsTest, AFileThatCannotBeReadIsLeftAsItIsAndNotWritten) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        std::function<void()> make;
        std::function<bool()> isAsMade;
    } cases[] = {
        {"a folder", [&] { fs::create_directory(file); }, [&] { return fs::is_directory(file); }},
        {"a link to itself", [&] { fs::create_symlink("prefs.json", file); }, [&] { return fs::is_symlink(file); }},
        {"forbidden",
         [&] {
             Files::WriteAtomically(file, R"({"Rubies": 12})");
             fs::permissions(file, fs::perms::none);
         },
         [&] { return fs::status(file).permissions() == fs::perms::none && fs::file_size(file) == 14; }},
    };
    for (const auto& [name, make, isAsMade] : cases) {
        engine->Quit();
        fs::remove_all(folder / "saves");
        fs::create_directory(folder / "saves");
        make();
        // The superuser may read anything.
        if (fs::is_regular_file(fs::symlink_status(file)) && access(file.c_str(), R_OK) == 0) continue;
        Restart();
        EXPECT_EQ(Prefs::GetInt("Rubies"), 0) << name;
        Prefs::SetInt("Rubies", 5);
        Prefs::Flush();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Cannot read"), HasSubstr("left as it is")))) << name;
        EXPECT_TRUE(isAsMade()) << name;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder / "saves"), {}), 2) << name;  // It, and the lock.
    }
}

TEST_F(PrefsTest, TheTemporaryFilesOfAnEndedRunGoWhenTheFolderIsTakenAndNothingElse) {
    namespace fs = std::filesystem;
    engine->Quit();
    const std::vector<std::string> kept = {"prefs.json", "notes.tmp", "prefs.json.tmp", "prefs.json.12a.tmp", "my.1"};
    for (const std::string& name : kept) Files::WriteAtomically(folder / ("saves/" + name), "{}");
    Files::WriteAtomically(folder / "saves/prefs.json.4242.tmp", R"({"Rubies": 1})");
    Restart();
    EXPECT_EQ(Prefs::GetInt("Rubies"), 0);
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder / "saves")) found.push_back(entry.path().filename());
    std::vector<std::string> expected = kept;
    expected.push_back("lock");
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(expected));
}

TEST_F(PrefsTest, AWriteThatFailsHalfWayIsReportedLeavesTheOldFileAndIsMadeUpLater) {
    RestartWithFile(R"({"old": 1})");
    Prefs::SetString("long", std::string(1 << 22, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{1 << 21, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Prefs::Flush();
    Prefs::Flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Progress is not being saved")));
    EXPECT_EQ(Files::Read(file), R"({"old": 1})");
    Restart();
    EXPECT_EQ(Prefs::GetString("long").size(), 1u << 22);
}

}  // namespace
