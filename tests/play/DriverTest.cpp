#include "driver/Protocol.h"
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
        {R"({"store_id": 7})", "\"store_id\""}};
    for (const auto& [text, complaint] : cases) {
        Files::WriteAtomically(folder / "settings.json", text);
        EXPECT_THAT([&] { options.ReadSettings(folder / "settings.json"); },
                    ThrowsMessage<Error>(HasSubstr(complaint)));
    }
}

}  // namespace
