/*
 * Restores the saved language, consent, sound switches and player look at start-up, and writes
 * them back when GameController raises OnWritePrefs. Each system subscribes its static WritePrefs
 * in the constructor and fills the contexts in Initialize. Without a saved consent, a coroutine
 * also asks a web service for the country. Restoring the look needs the static player, so that
 * entity has to exist first.
 */
#include "base/settings/SavedChoices.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "base/config/SavedValues.h"
#include "base/ids/Ids.h"
#include "base/localization/Localization.h"
#include "base/online/ConsentRules.h"
#include "base/services/HelperService.h"
#include "base/startup/GameController.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "platform/kits/BuildSettings.h"
#include "platform/kits/Web.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Scheduler.h"

namespace {

// Each value of Lang may be saved, Undefined and the display of the keys as well, but the display of the keys is for
// developers and does not outlast a run.
Lang SavedLang() {
    // Counts the names from 0 up to the first value without one, which is right only while the
    // values of Lang start at 0 and have no gaps.
    int count = 0;
    while (!EnumName(static_cast<Lang>(count)).empty()) ++count;
    const auto saved = static_cast<Lang>(SavedValues::ReadIndex(PrefIds::Lang, count));
    return saved == Lang::Ru || saved == Lang::Zh ? saved : Lang::Eng;
}

// The service is not ours and may answer anything, so none of its answer goes to the log.
std::string NoCountry(std::string_view why) {
    Log::Error("The country look-up gave no country: " + std::string(why));
    return GdprIds::country_error_na;
}

// Only a code of two letters is taken from the answer, in small letters.
std::string CountryCodeIn(const kits::WebRequest& answer) {
    if (answer.status < 200 || answer.status > 299) return NoCountry("status " + std::to_string(answer.status));
    // With exceptions off, malformed text gives a discarded value. That is not an object, so the
    // next check catches it as well.
    const nlohmann::json body = nlohmann::json::parse(answer.text, nullptr, /*allow_exceptions=*/false);
    if (!body.is_object()) return NoCountry("the answer is not a JSON object");
    const auto field = body.find("countryCode");
    if (field == body.end()) return GdprIds::country_error_na;

    // The pointer is null when the field holds something other than a string, so a number here
    // does not throw.
    const std::string* code = field->get_ptr<const std::string*>();
    // Spelled out as ranges because std::isalpha depends on the locale.
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!code || code->size() != 2 || !std::ranges::all_of(*code, isLetter)) return NoCountry("no code of two letters");
    std::string lower = *code;
    // std::tolower is undefined for negative values, which a plain char can have. "DE" becomes
    // "de".
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// A switch that was never saved counts as on.
bool SavedSwitch(const char* key) { return SavedValues::ReadSwitch(key, /*fallback=*/true); }

}  // namespace

Lang_Init_System::Lang_Init_System(Contexts& contexts) : PlainSystem(contexts) {
    GameController::OnWritePrefs().Add(this, &WritePrefs);
}

void Lang_Init_System::Initialize() {
    GameStateContext& gameState = _contexts.gameState;
    const bool hasConsent = SavedValues::ReadSwitch(PrefIds::Gdpr_Accept);
    gameState.ReplaceGdpr_Accept(hasConsent);
    gameState.ReplaceLocation_CountryCode("");
    if (!hasConsent)
        Scheduler::Run(GetRequest(_contexts, Engine::current().options().Setting(BuildSettings::kCountryLookupUrl)));

    gameState.ReplaceLang(SavedLang());
    // The state already holds the language and the handler is not yet added, so this call does not
    // come back as a change.
    LocalizeService::Inst()->LangCur(gameState.lang().Value);
    LocalizeService::OnLangChange().Add(this, [&gameState](Lang lang) {
        // Replacing only on a difference keeps a language that came from the state from being set
        // a second time.
        if (lang != gameState.lang().Value) gameState.ReplaceLang(lang);
    });
}

// The address is taken by value because the coroutine goes on after the caller's temporary string
// is gone. The contexts are a reference and have to outlive the request.
Routine Lang_Init_System::GetRequest(Contexts& contexts, std::string address) {
    const std::shared_ptr<const kits::WebRequest> request = kits::WebGet(address);
    while (!request->isDone) co_await NextFrame();
    contexts.gameState.ReplaceLocation_CountryCode(request->isNetworkError ? GdprIds::placement_no_internet
                                                                           : CountryCodeIn(*request));
}

void Lang_Init_System::WritePrefs(Contexts& contexts) {
    // The number of the enumerator is saved, so reordering Lang would change the meaning of
    // existing saves.
    Prefs::SetInt(PrefIds::Lang, static_cast<int>(contexts.gameState.lang().Value));
    Prefs::SetInt(PrefIds::Gdpr_Accept, contexts.gameState.gdpr_Accept().Value);
}

Sound_Settings_Init_System::Sound_Settings_Init_System(Contexts& contexts) : PlainSystem(contexts) {
    GameController::OnWritePrefs().Add(this, &WritePrefs);
}

void Sound_Settings_Init_System::Initialize() {
    _contexts.settings.SetMusicOn(SavedSwitch(PrefIds::IsMusicOn));
    _contexts.settings.SetSoundOn(SavedSwitch(PrefIds::IsSoundOn));
    _contexts.settings.SetVibrateOn(SavedSwitch(PrefIds::IsVibrateOn));
}

void Sound_Settings_Init_System::WritePrefs(Contexts& contexts) {
    Prefs::SetInt(PrefIds::IsMusicOn, contexts.settings.musicOn().Value);
    Prefs::SetInt(PrefIds::IsSoundOn, contexts.settings.soundOn().Value);
    Prefs::SetInt(PrefIds::IsVibrateOn, contexts.settings.vibrateOn().Value);
}

Init_PlayerViewRes_System::Init_PlayerViewRes_System(Contexts& contexts) : PlainSystem(contexts) {
    GameController::OnWritePrefs().Add(this, &WritePrefs);
}

void Init_PlayerViewRes_System::Initialize() {
    // The size of the list is passed as the bound for the saved index, which is then used without
    // a further check.
    const int index = SavedValues::ReadIndex(PrefIds::PlayerResI, static_cast<int>(std::size(ResIds::Ids_Player)));
    Utils::StaticPlayer(_contexts).ReplacePlayer_ViewRes(std::string(ResIds::Ids_Player[index]));
}

void Init_PlayerViewRes_System::WritePrefs(Contexts& contexts) {
    const int index = IndexOfId(ResIds::Ids_Player, Utils::StaticPlayer(contexts).player_ViewRes().Value);
    // A negative result of the search is saved as 0, the first look.
    Prefs::SetInt(PrefIds::PlayerResI, std::max(index, 0));
}
