/*
 * Checks how the country, language, consent, sound and player look are found at start and kept
 * over a reboot. A loopback server plays the country lookup, and the tests step the game until a
 * code appears in its state. The other choices are set in the running game or planted in Prefs
 * before Boot.
 */
#include "game/settings/SavedChoices.h"

#include <thread>

#include "backend/CurlWebClient.h"
#include "game/localization/Localization.h"
#include "platform/kits/BuildSettings.h"
#include "platform/storage/Prefs.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

using testing::SizeIs;

namespace {

struct SavedChoicesTest : GameTest {
    // The address goes into the options before Restart and the web client is installed before
    // LoadManager, so both are in place when the starting game asks for the country.
    void StartWithLookupAt(const std::string& address) {
        options.settings[std::string(BuildSettings::kCountryLookupUrl)] = address;
        Restart();
        InstallWebClient();
        LoadManager();
    }

    // An empty code means that the lookup is still under way. The loop has no limit, so each
    // outcome, failure included, has to write some code. The short sleep gives the real connection
    // time to answer between steps.
    std::string AwaitCountry() {
        while (state().location_CountryCode().Value.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        return state().location_CountryCode().Value;
    }
};

TEST_F(SavedChoicesTest, TheCountryComesFromTheLookupsAnswer) {
    // A refusal in proper form gives n/a quietly, while a wrong type, a wrong shape or a body that
    // is not JSON gives n/a and one error. The country is expected in lower case.
    const struct {
        std::string body, country;
        int errors;
    } cases[] = {
        {R"({"status": "success", "countryCode": "DE"})", "de", 0},
        {R"({"status": "fail"})", "n/a", 0},
        {R"({"countryCode": 49})", "n/a", 1},
        {R"(["DE"])", "n/a", 1},
        {"<html>\xff Bad gateway", "n/a", 1},
    };
    const LoopbackServer server;
    for (const auto& [body, country, errors] : cases) {
        SCOPED_TRACE(body);
        StartWithLookupAt(server.address);
        // The reply gives no length, so its body ends where the connection closes.
        server.Answer("HTTP/1.0 200 OK\r\n\r\n" + body);
        EXPECT_EQ(AwaitCountry(), country);
        EXPECT_THAT(TakeErrors(), SizeIs(errors));
    }
}

TEST_F(SavedChoicesTest, ARefusedConnectionOrNoAddressMeansNoInternet) {
    // The temporary server is gone at the end of this statement, so nothing listens at the copied
    // address any more.
    const std::string closedPort = LoopbackServer().address;
    for (const std::string& address : {closedPort, std::string()}) {
        StartWithLookupAt(address);
        EXPECT_EQ(AwaitCountry(), "no_internet");
    }
}

TEST_F(SavedChoicesTest, ChoicesAreSavedAndConsentEndsTheLookup) {
    Boot();
    LocalizeService::Inst()->LangCur(Lang::Zh);
    state().ReplaceGdpr_Accept(true);
    contexts().settings.ReplaceMusicOn(false);
    staticPlayer().ReplacePlayer_ViewRes(ResIds::Res_Player_Girl);

    Reboot();
    EXPECT_EQ(LocalizeService::Inst()->LangCur(), Lang::Zh);
    EXPECT_TRUE(state().gdpr_Accept().Value);
    // With consent saved the code stays empty: not even a failed lookup has written its outcome.
    EXPECT_EQ(state().location_CountryCode().Value, "");
    EXPECT_FALSE(contexts().settings.musicOn().Value);
    // Sound was never touched and keeps its default, which shows that the saved music choice did
    // not spill over.
    EXPECT_TRUE(contexts().settings.soundOn().Value);
    EXPECT_EQ(staticPlayer().player_ViewRes().Value, ResIds::Res_Player_Girl);
}

TEST_F(SavedChoicesTest, ValuesOutOfRangeFallBack) {
    Prefs::SetInt(PrefIds::Lang, static_cast<int>(Lang::Key));
    Prefs::SetInt(PrefIds::PlayerResI, 3);
    // A value of 2 counts as off, although sound that was never saved counts as on.
    Prefs::SetInt(PrefIds::IsSoundOn, 2);
    Boot();
    EXPECT_EQ(state().lang().Value, Lang::Eng);
    EXPECT_EQ(staticPlayer().player_ViewRes().Value, ResIds::Res_Player_Minotaur);
    EXPECT_FALSE(contexts().settings.soundOn().Value);
}

}  // namespace
