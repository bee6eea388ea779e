#include "platform/storage/Prefs.h"

#include <sys/resource.h>
#include <csignal>

#include "platform/storage/Files.h"
#include "support/EngineTest.h"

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

TEST_F(PrefsTest, AnUnreadableFileIsMovedAsideAndNeverOverwritten) {
    for (const char* rubbish : {"{\"Rubies\": 12", "[1]"}) {
        RestartWithFile(rubbish);
        EXPECT_EQ(Prefs::GetInt("Rubies"), 0);
        Prefs::SetInt("Rubies", 5);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.json.damaged")));
    }
    Restart();
    EXPECT_EQ(Prefs::GetInt("Rubies"), 5);
    EXPECT_EQ(Files::Read(file + ".damaged"), "{\"Rubies\": 12");
    EXPECT_EQ(Files::Read(file + ".damaged2"), "[1]");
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
