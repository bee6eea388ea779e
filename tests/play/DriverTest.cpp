#include <fcntl.h>
#include <fmt/core.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "base/ids/Ids.h"
#include "driver/Protocol.h"
#include "platform/core/Enum.h"
#include "platform/storage/Files.h"
#include "play/PlayTest.h"

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

using DriverTest = PlayTest;

TEST_F(DriverTest, ABadCommandIsAnsweredWithAnErrorAndRunsNoFrame) {
    Launch();
    for (const char* line : {"", "dance", "step", "step -1", "step x", "tap 1", "tap 1 1e99", "click Nothing",
                             "key F13", "shot /nowhere/a.png"}) {
        EXPECT_THAT(Answer(*driver, line), StartsWith(R"({"error":)")) << line;
    }
    EXPECT_THAT(Answer(*driver, "step 0"), StartsWith(R"({"frame":0,)"));
}

TEST_F(DriverTest, ABadSettingsFileIsRefusedByName) {
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "not a JSON object"},
        {"{\n  \"store_id\": \"x\",\n  oops\n}", "cannot be parsed: line 3, column 3"},
        {"", "cannot be parsed: line 1, column 1"},
        {R"({"colour": "red"})", "\"colour\""},
        {R"({"store_id": 7})", "\"store_id\""},
        {R"({"store_id": "x", "package_name": -1e999})", R"("package_name" is a number too large to hold: -1e999)"},
        {R"({"store_id": 1e999)", "cannot be parsed: line 1, column 19"}};
    for (const auto& [text, complaint] : cases) {
        Files::WriteAtomically(folder / "settings.json", text);
        EXPECT_THAT([&] { options.ReadSettings(folder / "settings.json"); },
                    ThrowsMessage<Error>(HasSubstr(complaint)));
    }
    // Of a long number or name, a piece is enough; of a device that never ends, a megabyte.
    const std::string settings = folder / "settings.json";
    const std::pair<std::function<void()>, const char*> longCases[] = {
        {[&] { Files::WriteAtomically(settings, R"({"store_id": )" + std::string(5000, '7') + "}"); },
         "too large to hold: 7777"},
        {[&] { Files::WriteAtomically(settings, "{\"" + std::string(900'000, 'k') + "\": \"x\"}"); },
         "there is no setting \"kkkk"},
        {[&] {
             std::filesystem::remove(settings);
             std::filesystem::create_symlink("/dev/zero", settings);
         },
         "Larger than 1 MB"},
    };
    for (const auto& [make, complaint] : longCases) {
        make();
        try {
            options.ReadSettings(settings);
            ADD_FAILURE() << "read: " << complaint;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(complaint));
            EXPECT_LT(std::string_view(error.what()).size(), 200u) << complaint;
        }
    }
}

// Whether a thread of this process is waiting in poll(2) now.
bool IsPolling(pid_t thread) {
    std::ifstream call(fmt::format("/proc/self/task/{}/syscall", thread));
    long number = -1;
    return call >> number && (number == SYS_poll || number == SYS_ppoll);
}

// A pipe is a fine settings file while its writer answers, but neither an absent writer nor a silent one holds the
// start for more than a moment.
TEST_F(DriverTest, ASettingsPipeIsReadButNeverWaitedOnLong) {
    const std::string pipe = folder / "settings";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Each refusal waits a second by design; the bound only tells a hang from a busy machine.
    const auto refusedWithoutHanging = [&](const char* complaint) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT([&] { options.ReadSettings(pipe); }, ThrowsMessage<Error>(HasSubstr(complaint)));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60)) << complaint;
    };
    refusedWithoutHanging("Nothing to read");

    // Opening both ends holds a writer without waiting for a reader.
    const int writer = open(pipe.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    refusedWithoutHanging("Nothing arrived within a second");
    ASSERT_EQ(write(writer, "{", 1), 1);
    refusedWithoutHanging("Not all of it arrived within a second");

    // A writer that is late is waited for: the rest is written only once the reader has taken what came first and
    // waits for more, however long the machine takes to get there.
    const pid_t reader = gettid();
    std::atomic<bool> isRead = false;
    std::thread late([writer, reader, &isRead] {
        int unread = 1;
        while (!isRead && ioctl(writer, FIONREAD, &unread) == 0 && (unread > 0 || !IsPolling(reader))) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const std::string_view rest = R"("store_id": "piped"})";
        EXPECT_EQ(write(writer, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
        close(writer);
    });
    ASSERT_EQ(write(writer, "{", 1), 1);
    EXPECT_NO_THROW(options.ReadSettings(pipe));
    isRead = true;
    late.join();
    EXPECT_EQ(options.engine.settings["store_id"], "piped");
}

// The bot asks for one name at a time; that must answer as the whole list does, texts inside controls and all.
TEST_F(DriverTest, WidgetsFoundByNameAreThoseOfTheWholeList) {
    const auto expectSameByName = [] {
        const std::vector<ui::Widget> all = ui::VisibleWidgets();
        ASSERT_GT(all.size(), 10u);
        for (const ui::Widget& widget : all) {
            std::vector<ui::Widget> expected = all;
            std::erase_if(expected, [&](const ui::Widget& other) { return other.name != widget.name; });
            const std::vector<ui::Widget> found = ui::VisibleWidgets(widget.name);
            ASSERT_EQ(found.size(), expected.size()) << widget.name;
            for (size_t i = 0; i < found.size(); ++i) {
                EXPECT_EQ(found[i].object, expected[i].object) << widget.name;
                EXPECT_EQ(found[i].topLeft, expected[i].topLeft) << widget.name;
                EXPECT_EQ(found[i].size, expected[i].size) << widget.name;
                EXPECT_EQ(found[i].text, expected[i].text) << widget.name;
                EXPECT_EQ(found[i].clickable, expected[i].clickable) << widget.name;
            }
        }
        EXPECT_THAT(ui::VisibleWidgets("Nothing"), testing::IsEmpty());
    };
    Launch();
    bot->ReachMenu();
    expectSameByName();
    bot->Click("Open_Shop");
    bot->Wait(1);
    expectSameByName();
}

// Scripts wait for the player's turn; the state still holds the giant's after a regular blow has felled him.
TEST_F(DriverTest, TheTurnReportedIsThePlayersAgainstEveryEnemyAfterTheGiant) {
    LaunchWithSave(R"({"Level_CurI": 1})");
    bot->StartLevel();
    for (bot->AwaitBar(); state().enemy->type != EnemyTypeIds::Chest; bot->AwaitBar()) bot->Strike(HitResult::Regular);
    ASSERT_EQ(contexts().gameState.turn().Value, Turn::MegaBoss);
    EXPECT_THAT(Answer(*driver, "step 0"), HasSubstr(R"("turn":"Player")"));

    bot->FightToVictory(HitResult::Regular);
    bot->Click("Victory_Ok");
    bot->StartLevel();
    for (int bar = 0; bar < 3; ++bar) {
        bot->AwaitBar();
        EXPECT_EQ(EnumName(state().turn), "Player") << "bar " << bar;
        bot->Strike(HitResult::Regular);
    }
}

}  // namespace
