#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <functional>

#include "platform/core/Log.h"
#include "platform/kits/AnalyticsKits.h"
#include "platform/kits/GameServices.h"
#include "platform/kits/Kit.h"
#include "platform/kits/ScoreBoard.h"
#include "platform/kits/Web.h"
#include "platform/storage/Files.h"
#include "platform/ui/InterfaceTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct LocalKitsTest : InterfaceTest {
    LocalKitsTest() {
        options.dataDir = folder / "data";
        Restart();
    }

    static std::vector<std::string> ShownScores() {
        kits::GameServices::current().ShowLeaderboard("Best Score");
        std::vector<std::string> scores;
        for (const auto& place : Scenes::FindFirst<kits::ScoreBoard>()->places) scores.push_back(place->text);
        return scores;
    }

    TemporaryFolder folder;
};

TEST_F(LocalKitsTest, EventsAreAppendedAsLinesOfJsonAcrossRuns) {
    kits::Metrics::current().ReportEvent("first", {});
    Restart();
    kits::StartEventCapture();
    kits::Metrics::current().ReportEvent("second", {{"z", "a \"b\"\n"}, {"a", "1"}});

    EXPECT_EQ(Files::Read(folder / "data/analytics.jsonl"), R"({"name":"first","params":{}}
{"name":"second","params":{"z":"a \"b\"\n","a":"1"}}
)");
    EXPECT_THAT(kits::TakeEvents(), ElementsAre(testing::Field(&kits::AnalyticsEvent::name, "second")));
}

TEST_F(LocalKitsTest, FilesThatCannotBeWrittenAreReportedButDoNotReachTheCaller) {
    std::filesystem::create_directories(folder / "data/analytics.jsonl");
    std::filesystem::create_directories(folder / "data/leaderboards.json");
    kits::Metrics::current().ReportEvent("one", {});
    kits::Metrics::current().ReportEvent("two", {});
    kits::GameServices::current().ReportScore("Best Score", 5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("analytics.jsonl"), HasSubstr("leaderboards.json")));
}

// A pipe or a device in a journal's place must neither hold the game in its open nor take its lines: the journal is
// left alone, and the player is told so.
TEST_F(LocalKitsTest, AJournalThatIsNoFileIsLeftAloneAtOnceWithANotice) {
    namespace fs = std::filesystem;
    const struct {
        const char* file;
        std::function<void()> write;
    } journals[] = {
        {"analytics.jsonl", [] { kits::Metrics::current().ReportEvent("one", {}); }},
        {"social.log", [] { kits::Social::current().ActivateApp(); }},
        {"attribution.log", [] { kits::Attribution::current().Initialize("", ""); }},
    };
    enum class Kind { Device, ReadPipe, Pipe };  // a pipe without a reader last: before the fix it never returns
    for (const Kind kind : {Kind::Device, Kind::ReadPipe, Kind::Pipe}) {
        for (const auto& [file, write] : journals) {
            const std::string path = folder / "data/" + file;
            const std::string name = fmt::format("{} as {}", file, static_cast<int>(kind));
            fs::create_directories(folder / "data");
            fs::remove(path);
            if (kind == Kind::Device) fs::create_symlink("/dev/null", path);
            if (kind != Kind::Device) {
                ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << name;
            }
            const int reader = kind == Kind::ReadPipe ? open(path.c_str(), O_RDONLY | O_NONBLOCK) : -1;
            Restart();
            write();
            write();

            EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(file), HasSubstr("Not a regular file")))) << name;
            EXPECT_THAT(Log::TakeNotices(), ElementsAre(testing::Field(&Log::Notice::line, HasSubstr(file)))) << name;
            if (reader >= 0) {
                char byte = 0;
                EXPECT_LE(read(reader, &byte, 1), 0) << name << ": a line went into the pipe";
                close(reader);
            }
            EXPECT_EQ(fs::symlink_status(path).type(),
                      kind == Kind::Device ? fs::file_type::symlink : fs::file_type::fifo)
                << name;
        }
    }
}

TEST_F(LocalKitsTest, TheBoardKeepsTheBestScoresAcrossRuns) {
    for (const int score : {30, 0, 10, 50, 20, 30, 40}) kits::GameServices::current().ReportScore("Best Score", score);
    Restart();
    EXPECT_THAT(ShownScores(), ElementsAre("50", "40", "30", "30", "20"));
    Click("Leaderboard_Close");
    EXPECT_FALSE(Scenes::FindFirst<kits::ScoreBoard>());
}

TEST_F(LocalKitsTest, ADamagedBoardFileIsKeptAside) {
    const std::string damaged = R"({"Best Score": [9, "x"]})";
    Files::WriteAtomically(folder / "data/leaderboards.json", damaged);
    kits::GameServices::current().ReportScore("Best Score", 7);
    EXPECT_THAT(ShownScores(), ElementsAre("7", "—", "—", "—", "—"));
    EXPECT_EQ(Files::Read(folder / "data/leaderboards.json.damaged"), damaged);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("best scores")));
}

TEST_F(LocalKitsTest, OnlyWebAddressesReachTheDevice) {
    struct Browser : kits::Browser {
        void Open(const std::string& address) override { opened.push_back(address); }
        std::vector<std::string> opened;
    };
    struct Client : kits::WebClient {
        void Get(const std::string& address, std::weak_ptr<kits::WebRequest>) override { ADD_FAILURE() << address; }
    };
    Browser& browser = kits::Install<kits::Browser, Browser>();
    kits::Install<kits::WebClient, Client>();

    for (const char* address : {"", "file:///etc/passwd", "--help", "ftp://example.org", "https://example.org\n-x"}) {
        kits::OpenAddress(address);
        const auto request = kits::WebGet(address);
        Step();
        EXPECT_TRUE(request->isDone && request->isNetworkError) << address;
    }
    kits::OpenAddress("https://example.org/terms?a=1&b=2");
    EXPECT_THAT(browser.opened, ElementsAre("https://example.org/terms?a=1&b=2"));

    browser.opened.clear();
    for (const char* page : {"../arvend", "../other.html", "terms.sh", "terms.html"}) {
        kits::OpenAddress(kits::ShippedPageAddress(page));
    }
    EXPECT_THAT(browser.opened, ElementsAre(kits::ShippedPageAddress("terms.html")));
}

}  // namespace
