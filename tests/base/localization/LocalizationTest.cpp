/*
 * Checks the way from a key to the text on screen: the dictionaries agree, Localize looks a key up
 * in the current or a given language, and a label formats the result with a number and follows the
 * language while it is active. The consent links are read through Localize too, but lead to
 * addresses from the settings or to shipped pages.
 */
#include "base/localization/LocalizedText.h"

#include "base/localization/LangIds.h"
#include "base/localization/Texts.h"
#include "platform/core/Format.h"
#include "platform/kits/BuildSettings.h"
#include "platform/kits/Web.h"
#include "platform/storage/Files.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

using LocalizeExtensions::Localize;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using LocalizationTest = GameTest;

TEST_F(LocalizationTest, EveryRowHasItsOwnKeyAndTheSamePlaceholderInEachLanguage) {
    EXPECT_EQ(LangIds::Ids().size(), LangDicts::Eng().size());
    // Formatting with 1 and with 2 gives different texts only where a placeholder takes the
    // number, so this finds a placeholder lost in one language.
    const auto takesNumber = [](const std::string& text) { return Format(text, 1) != Format(text, 2); };
    for (const std::string& key : LangIds::Ids()) {
        EXPECT_TRUE(key.starts_with('#')) << key;
        for (const Lang lang : {Lang::Ru, Lang::Zh}) {
            EXPECT_EQ(takesNumber(Localize(key, lang)), takesNumber(Localize(key, Lang::Eng))) << key;
        }
    }
}

TEST_F(LocalizationTest, OnlyKeysAreLookedUpAndAnUnknownOneIsShown) {
    LoadManager();
    LocalizeService::Inst()->LangCur(Lang::Ru);
    EXPECT_EQ(Localize(LangIds::Level_N), "Уровень {0}");
    EXPECT_EQ(Localize(""), "");
    // A text without a key mark comes back as it is and unreported; "@Power" counts as a key, so
    // its failed lookup is logged.
    EXPECT_EQ(Localize("Power"), "Power");
    EXPECT_EQ(Localize("@Power", Lang::Zh), "@Power");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Localization Zh:@Power not found")));
}

TEST_F(LocalizationTest, AWidgetFollowsTheLanguageAndCatchesUpWhenEnabled) {
    struct Four : Behaviour, IProvider<int> {
        int Get() override { return 4; }
    };
    LoadManager();
    // The label starts inactive so that the provider is in place before the widget first builds
    // its text: 4 plus the offset 1 gives 5.
    const Ref<SceneObject> label = Spawn(R"({"name": "Label", "active": false, "components": [
        {"type": "Text"}, {"type": "StringFormat_Int32_MBeh", "_offset": 1},
        {"type": "LocalizedTextUi", "_keyStr": "#Level_N", "_text": ".", "_stringFormat": "."}]})");
    label->Get<StringFormat_Int32_MBeh>()->_provider = label->Add<Four>();
    const std::string& shown = label->Get<ui::Text>()->text;

    label->SetActive(true);
    EXPECT_EQ(shown, "Level 5");
    LocalizeExtensions::DebugSwitchLang();
    EXPECT_EQ(shown, "Уровень 5");

    label->SetActive(false);
    LocalizeExtensions::DebugSwitchLang();
    EXPECT_EQ(shown, "Уровень 5");
    label->SetActive(true);
    EXPECT_EQ(shown, "第 5 级");

    LocalizeExtensions::DebugSwitchLang();
    label->Get<LocalizedTextUi>()->Key(LangIds::Missions);
    EXPECT_EQ(shown, "#Missions");
}

TEST_F(LocalizationTest, ConsentLinksLeadToTheShippedPagesUnlessTheSettingsNameOthers) {
    for (const auto& [key, page] : {std::pair<std::string, std::string>{LangIds::GDPR_TermsOfUse_Link, "terms.html"},
                                    {LangIds::GDPR_PrivacyPolicy_Link, "privacy.html"}}) {
        EXPECT_EQ(Localize(key, Lang::Ru), kits::ShippedPageAddress(page));
        EXPECT_TRUE(Files::Read(Files::BesideProgram("pages/" + page)));
    }
    options.settings[std::string(BuildSettings::kTermsOfUseUrl)] = "https://example.org/terms";
    options.settings[std::string(BuildSettings::kPrivacyPolicyUrl)] = "https://example.org/privacy";
    // The settings are filled in before the restart, so that the game starts with them.
    Restart();
    EXPECT_EQ(Localize(LangIds::GDPR_TermsOfUse_Link, Lang::Eng), "https://example.org/terms");
    EXPECT_EQ(Localize(LangIds::GDPR_PrivacyPolicy_Link, Lang::Zh), "https://example.org/privacy");
}

}  // namespace
