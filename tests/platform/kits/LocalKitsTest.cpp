#include <filesystem>

#include "platform/kits/AnalyticsKits.h"
#include "platform/kits/GameServices.h"
#include "platform/kits/Kit.h"
#include "platform/kits/ScoreBoard.h"
#include "platform/kits/Web.h"
#include "platform/storage/Files.h"
#include "platform/ui/InterfaceTest.h"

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
