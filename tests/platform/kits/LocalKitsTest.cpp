/*
 * Checks the kits that keep their data in a local folder, which are the journals of analytics,
 * social and attribution and the leaderboard file, and also the filter on addresses sent to the
 * browser and the web client. The fixture points the engine at a temporary data folder, and the
 * tests put files, pipes, folders or links where a kit expects its own file. Restart begins a new
 * run, in which a kit reads its file again and may report trouble again. Taking errors or notices
 * empties them, so a check covers what came since the last one.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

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
using testing::Field;
using testing::HasSubstr;

namespace {

struct LocalKitsTest : InterfaceTest {
    LocalKitsTest() {
        // The folder has to be set before Restart, which starts the engine with these options.
        options.dataDir = folder / "data";
        Restart();
    }

    // Opens the board and leaves it open, so a caller that opens it again has to click it closed
    // first. The board has five places, and one without a score shows a dash.
    static std::vector<std::string> ShownScores() {
        kits::GameServices::current().ShowLeaderboard("Best Score");
        std::vector<std::string> scores;
        for (const auto& place : Scenes::FindFirst<kits::ScoreBoard>()->places) scores.push_back(place->text);
        return scores;
    }

    TemporaryFolder folder;
};

using namespace std::string_literals;

TEST_F(LocalKitsTest, EventsAreAppendedAsLinesOfJsonAcrossRuns) {
    kits::Metrics::current().ReportEvent("first", {});
    Restart();
    // Capture starts after the restart, so TakeEvents gives the second event alone while the file
    // holds both. The parameters keep the order in which they were given, and the line break
    // inside a value is written as an escape, so that one event stays on one line.
    kits::StartEventCapture();
    kits::Metrics::current().ReportEvent("second", {{"z", "a \"b\"\n"}, {"a", "1"}});

    EXPECT_EQ(Files::Read(folder / "data/analytics.jsonl"), R"({"name":"first","params":{}}
{"name":"second","params":{"z":"a \"b\"\n","a":"1"}}
)");
    EXPECT_THAT(kits::TakeEvents(), ElementsAre(testing::Field(&kits::AnalyticsEvent::name, "second")));
}

TEST_F(LocalKitsTest, FilesThatCannotBeWrittenAreReportedButDoNotReachTheCaller) {
    // A folder at the file's path makes opening it for writing fail. Two events give one error, so
    // a failing journal is reported once in a run.
    std::filesystem::create_directories(folder / "data/analytics.jsonl");
    std::filesystem::create_directories(folder / "data/leaderboards.json");
    kits::Metrics::current().ReportEvent("one", {});
    kits::Metrics::current().ReportEvent("two", {});
    kits::GameServices::current().ReportScore("Best Score", 5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("analytics.jsonl"), HasSubstr("leaderboards.json")));
}

// A pipe or a device in a journal's place must neither hold the game in its open nor take its lines, and a link must
// take them nowhere, not even to a file in the folder: the journal is left alone, and the player is told so.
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
    const std::string outside = folder / "outside.log", inside = folder / "data/inside.log";
    constexpr const char* kLink = "A symbolic link, which the game does not follow";
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* said;
    } kinds[] = {
        {"a pipe with a reader", [](const std::string& path) { mkfifo(path.c_str(), 0644); }, "Not a regular file"},
        {"a link to a device", [](const std::string& path) { fs::create_symlink("/dev/null", path); }, kLink},
        {"a link to a file outside",
         [&](const std::string& path) {
             Files::WriteAtomically(outside, "kept\n");
             fs::create_symlink(outside, path);
         },
         kLink},
        {"a link to a file inside",
         [&](const std::string& path) {
             Files::WriteAtomically(inside, "kept\n");
             fs::create_symlink("inside.log", path);
         },
         kLink},
        {"a link to nothing", [&](const std::string& path) { fs::create_symlink(folder / "none/x.log", path); }, kLink},
        {"a loop of links", [](const std::string& path) { fs::create_symlink(fs::path(path).filename(), path); },
         kLink},
        // Last: before the fix it never returns.
        {"a pipe without a reader", [](const std::string& path) { mkfifo(path.c_str(), 0644); }, "Not a regular file"},
    };
    for (const auto& [kind, make, said] : kinds) {
        for (const auto& [file, write] : journals) {
            const std::string path = folder / "data/" + file;
            const std::string name = fmt::format("{} as {}", file, kind);
            fs::remove_all(folder / "data");
            fs::create_directories(folder / "data");
            make(path);
            // symlink_status looks at the link itself, so a link replaced by a plain file would
            // show as a changed type.
            const fs::file_type type = fs::symlink_status(path).type();
            // Opening a pipe for writing without waiting fails when nobody reads it. A reader is
            // held open here so that such an open would succeed, and the pipe has to be refused
            // for its type.
            const int reader =
                std::string_view(kind) == "a pipe with a reader" ? open(path.c_str(), O_RDONLY | O_NONBLOCK) : -1;
            Restart();
            write();
            // The second write must add neither an error nor a notice.
            write();

            EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(said)))) << name;
            EXPECT_THAT(Log::TakeNotices(),
                        ElementsAre(AllOf(Field(&Log::Notice::kind, Log::Notice::Kind::NoJournal),
                                          Field(&Log::Notice::file, file), Field(&Log::Notice::reason, said))))
                << name;
            if (reader >= 0) {
                char byte = 0;
                // read gives 0 when the pipe has no writer and -1 when one is idle, so a positive
                // count means that something was written.
                EXPECT_LE(read(reader, &byte, 1), 0) << name << ": a line went into the pipe";
                close(reader);
            }
            EXPECT_EQ(fs::symlink_status(path).type(), type) << name;
            // The dangling link points into this folder, which must not be created to satisfy the
            // link.
            EXPECT_FALSE(fs::exists(folder / "none")) << name;
            for (const std::string& linked : {outside, inside}) {
                if (fs::exists(linked)) {
                    EXPECT_EQ(Files::Read(linked), "kept\n") << name;
                }
            }
        }
    }
}

TEST_F(LocalKitsTest, TheBoardKeepsTheBestScoresAcrossRuns) {
    // Seven scores go in and five are shown: 10 and 0 fall off the end, and the two 30s keep a
    // place each.
    for (const int score : {30, 0, 10, 50, 20, 30, 40}) kits::GameServices::current().ReportScore("Best Score", score);
    Restart();
    EXPECT_THAT(ShownScores(), ElementsAre("50", "40", "30", "30", "20"));
    Click("Leaderboard_Close");
    EXPECT_FALSE(Scenes::FindFirst<kits::ScoreBoard>());
}

// A bad score costs itself alone, and a copy of the file keeps it.
TEST_F(LocalKitsTest, WhatCannotBeReadOfTheBoardsIsNamedAndTheRestIsKept) {
    // The score 7 is reported after each start and joins what could be read, so [4321.0, -5, 12]
    // shows 4321, 12 and 7. A NUL byte inside a list costs that whole list, while a list that ends
    // before the file is cut short is kept. The text with the NUL needs the s suffix, which keeps
    // the bytes after it.
    const struct {
        std::string text;
        std::vector<const char*> shown;
        const char* said;
    } cases[] = {
        {R"({"Best Score": [9, "x"]})", {"9", "7", "—", "—", "—"}, R"("Best Score" (not a score: "x"))"},
        {R"({"Best Score": [4321.0, -5, 12]})", {"4321", "12", "7", "—", "—"}, "(not a score: -5)"},
        {R"({"Best Score": -5, "Other": [3]})", {"7", "—", "—", "—", "—"}, R"("Best Score" (not a list of scores))"},
        {R"({"Other": [3], "Best Score": [9, 8], "Last": [1)", {"9", "8", "7", "—", "—"}, "(the file is cut short"},
        {"{\"Best Score\": [9, 8\0 1], \"Other\": [3]}"s, {"7", "—", "—", "—", "—"}, "(a value that cannot be parsed"},
        {R"({"Best Score": [1], "Other": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         {"7", "1", "—", "—", "—"},
         R"("Other" (a value nested too deep)"},
    };
    for (const auto& [text, shown, said] : cases) {
        // The copy from the case before has to go, so that the one compared below is surely of
        // this text.
        std::filesystem::remove(folder / "data/leaderboards.json.damaged");
        Files::WriteAtomically(folder / "data/leaderboards.json", text);
        Restart();
        kits::GameServices::current().ReportScore("Best Score", 7);
        EXPECT_THAT(ShownScores(), testing::ElementsAreArray(shown)) << text;
        Click("Leaderboard_Close");
        EXPECT_EQ(Files::Read(folder / "data/leaderboards.json.damaged"), text);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(said), HasSubstr("leaderboards.json.damaged")))) << text;
        EXPECT_THAT(Log::TakeNotices(), ElementsAre(Field(&Log::Notice::reason, HasSubstr(said)))) << text;
    }

    // The file is written anew with what was read as the copy is made, so that a start with no score is clean too.
    std::filesystem::remove(folder / "data/leaderboards.json.damaged");
    Files::WriteAtomically(folder / "data/leaderboards.json", R"({"Best Score": [9, "x"], "Other": 3})");
    for (int start = 0; start < 3; ++start) {
        Restart();
        // Asking for the kit is enough to make it read the file, and no score is reported.
        std::ignore = kits::GameServices::current();
        EXPECT_EQ(TakeErrors().size(), start == 0 ? 1u : 0u) << start;
    }
    EXPECT_EQ(nlohmann::json::parse(Files::Read(folder / "data/leaderboards.json").value()),
              nlohmann::json::parse(R"({"Best Score": [9]})"));
    EXPECT_FALSE(std::filesystem::exists(folder / "data/leaderboards.json.damaged2"));
}

// Whatever stands at the board's place may pass, and the start never waits on it.
TEST_F(LocalKitsTest, ABoardFileThatCannotBeReadIsToldAndLeftAsItIs) {
    namespace fs = std::filesystem;
    const std::string file = folder / "data/leaderboards.json";
    const struct {
        const char* name;
        std::function<void()> make;
        const char* said;
    } cases[] = {
        {"a pipe", [&] { mkfifo(file.c_str(), 0644); }, "Not a regular file"},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", file); }, "Not a regular file"},
        {"a folder", [&] { fs::create_directory(file); }, "Is a directory"},
        {"too large",
         [&] {
             // The filler alone is as long as the limit, so the JSON around it takes the file
             // over.
             Files::WriteAtomically(file, R"({"Best Score": [1], "x": ")" + std::string(Files::kMostSaveBytes, 'x'));
         },
         "Larger than 8 MB"},
    };
    for (const auto& [name, make, said] : cases) {
        fs::remove_all(file);
        fs::create_directories(folder / "data");
        make();
        const fs::file_type type = fs::symlink_status(file).type();
        Restart();
        // The new score gives the board a reason to write, yet after a failed read it must not
        // replace what stands at the path.
        kits::GameServices::current().ReportScore("Best Score", 7);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Cannot read"), HasSubstr(said)))) << name;
        EXPECT_THAT(Log::TakeNotices(), ElementsAre(Field(&Log::Notice::kind, Log::Notice::Kind::CannotRead))) << name;
        EXPECT_EQ(fs::symlink_status(file).type(), type) << name;
        EXPECT_FALSE(fs::exists(file + ".damaged")) << name;
    }
}

TEST_F(LocalKitsTest, OnlyWebAddressesReachTheDevice) {
    struct Browser : kits::Browser {
        void Open(const std::string& address) override { opened.push_back(address); }
        std::vector<std::string> opened;
    };
    struct Client : kits::WebClient {
        // A request that gets as far as the client fails the test, so a refused address has to be
        // ended before that.
        void Get(const std::string& address, std::weak_ptr<kits::WebRequest>) override { ADD_FAILURE() << address; }
    };
    Browser& browser = kits::Install<kits::Browser, Browser>();
    kits::Install<kits::WebClient, Client>();

    // The last address begins like a good one but has a line break in it, which is enough to
    // refuse it.
    for (const char* address : {"", "file:///etc/passwd", "--help", "ftp://example.org", "https://example.org\n-x"}) {
        kits::OpenAddress(address);
        const auto request = kits::WebGet(address);
        Step();
        EXPECT_TRUE(request->isDone && request->isNetworkError) << address;
    }
    kits::OpenAddress("https://example.org/terms?a=1&b=2");
    EXPECT_THAT(browser.opened, ElementsAre("https://example.org/terms?a=1&b=2"));

    browser.opened.clear();
    // Of these four only terms.html is opened. A name that climbs out of the folder is refused
    // even when it ends in .html, and so is one with another ending.
    for (const char* page : {"../arvend", "../other.html", "terms.sh", "terms.html"}) {
        kits::OpenAddress(kits::ShippedPageAddress(page));
    }
    EXPECT_THAT(browser.opened, ElementsAre(kits::ShippedPageAddress("terms.html")));
}

}  // namespace
