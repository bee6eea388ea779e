/*
 * Tests the look-up of the player's country and the choices that outlast a restart. The look-up
 * tests use the real web client against a server on this machine: the fixture starts the game with
 * a given address, and the test then steps it until the state holds a code. The other tests write
 * choices through the game or straight into Prefs, boot, and read what was restored.
 */
#include "base/settings/SavedChoices.h"

#include <thread>

#include "backend/CurlWebClient.h"
#include "base/localization/Localization.h"
#include "platform/core/Log.h"
#include "platform/kits/BuildSettings.h"
#include "platform/storage/Prefs.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

struct SavedChoicesTest : GameTest {
    void StartWithLookupAt(const std::string& address) {
        // The address and the web client must both be in place before LoadManager, which starts
        // the look-up.
        options.settings[std::string(BuildSettings::kCountryLookupUrl)] = address;
        Restart();
        InstallWebClient();
        LoadManager();
    }

    std::string AwaitCountry() {
        // A failed look-up ends the wait too, since it fills in "n/a" or "no_internet". The short
        // sleep gives the connection real time, which stepping frames alone does not.
        while (state().location_CountryCode().Value.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        return state().location_CountryCode().Value;
    }
};

TEST_F(SavedChoicesTest, TheCountryIsOnlyAGoodAnswersCodeOfTwoLetters) {
    const std::string noCountry = "error: The country look-up gave no country: ";
    // A good code comes back in lower case. An answer that says it failed gives "n/a" without an
    // error, while a broken answer gives "n/a" and one error with the reason. The status counts
    // before the body: a 500 is refused even with a valid code in it. Digits, a number and a very
    // long text are not codes, and bytes that are not valid JSON must not stop the game.
    const struct {
        std::string status, body, country, error;
    } cases[] = {
        {"200 OK", R"({"status": "success", "countryCode": "DE"})", "de", ""},
        {"200 OK", R"({"status": "fail"})", "n/a", ""},
        {"404 Not Found", "<html>Not found</html>", "n/a", noCountry + "status 404"},
        {"500 Internal Server Error", R"({"countryCode": "DE"})", "n/a", noCountry + "status 500"},
        {"200 OK", R"({"countryCode": ")" + std::string(100'000, 'D') + "\"}", "n/a",
         noCountry + "no code of two letters"},
        {"200 OK", R"({"countryCode": "49"})", "n/a", noCountry + "no code of two letters"},
        {"200 OK", R"({"countryCode": 49})", "n/a", noCountry + "no code of two letters"},
        {"200 OK", R"(["DE"])", "n/a", noCountry + "the answer is not a JSON object"},
        {"200 OK", "<html>\xff Bad gateway", "n/a", noCountry + "the answer is not a JSON object"},
    };
    const LoopbackServer server;
    for (const auto& [status, body, country, error] : cases) {
        // The body is cut to 40 characters because one of them holds 100,000 letters.
        SCOPED_TRACE(status + " " + body.substr(0, 40));
        StartWithLookupAt(server.address);
        server.Answer("HTTP/1.0 " + status + "\r\n\r\n" + body);
        EXPECT_EQ(AwaitCountry(), country);
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_EQ(errors, error.empty() ? std::vector<std::string>{} : std::vector<std::string>{error});
    }
}

TEST_F(SavedChoicesTest, ARefusedConnectionOrNoAddressMeansNoInternet) {
    // The server is a temporary that is gone at the end of this line, which leaves an address
    // where nobody listens.
    const std::string closedPort = LoopbackServer().address;
    for (const std::string& address : {closedPort, std::string()}) {
        StartWithLookupAt(address);
        EXPECT_EQ(AwaitCountry(), "no_internet");
    }
}

TEST_F(SavedChoicesTest, ChoicesAreSavedAndConsentEndsTheLookup) {
    Boot();
    LocalizeService::Inst()->LangCur(Lang::Zh);
    // Consent is restored at the next start and makes the look-up needless, so the country is
    // still unset after the reboot.
    state().ReplaceGdpr_Accept(true);
    contexts().settings.ReplaceMusicOn(false);
    staticPlayer().ReplacePlayer_ViewRes(ResIds::Res_Player_Girl);

    Reboot();
    EXPECT_EQ(LocalizeService::Inst()->LangCur(), Lang::Zh);
    EXPECT_TRUE(state().gdpr_Accept().Value);
    EXPECT_EQ(state().location_CountryCode().Value, "");
    EXPECT_FALSE(contexts().settings.musicOn().Value);
    // The sound was not touched, so it shows that saving one switch leaves the other at its
    // default.
    EXPECT_TRUE(contexts().settings.soundOn().Value);
    EXPECT_EQ(staticPlayer().player_ViewRes().Value, ResIds::Res_Player_Girl);
}

// The display of the keys is a language that the game knows, but not one to start in. A look or a switch beyond the
// game's own reads as a store without it does, and is named.
TEST_F(SavedChoicesTest, ValuesOutOfRangeFallBack) {
    Prefs::SetInt(PrefIds::Lang, static_cast<int>(Lang::Key));
    Prefs::SetInt(PrefIds::PlayerResI, 3);
    Prefs::SetInt(PrefIds::IsSoundOn, 2);
    Boot();
    EXPECT_EQ(state().lang().Value, Lang::Eng);
    EXPECT_EQ(staticPlayer().player_ViewRes().Value, ResIds::Res_Player_Arvend);
    EXPECT_TRUE(contexts().settings.soundOn().Value);
    // The look and the switch must each be named with the range they allow and the value found.
    // The log may hold other lines as well.
    EXPECT_THAT(Log::TakeLines(),
                testing::IsSupersetOf({testing::HasSubstr(R"("PlayerResI" (not an index from 0 to 2: 3))"),
                                       testing::HasSubstr(R"("IsSoundOn" (not 0 or 1: 2))")}));
}

}  // namespace
