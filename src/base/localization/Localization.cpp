/*
 * Turns keys into texts and tells the interface when the language changes. LangCur stores the new
 * language and raises the shared event; each subscribed LangKvTracker then looks its key up
 * through Localize and raises OnValue for its owner. Service and event live in one per-run object,
 * and Inst must be assigned before a lookup that needs the current language.
 */
#include "base/localization/Localization.h"

#include "base/localization/Texts.h"
#include "platform/core/Enum.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/PerRun.h"
#include "platform/kits/Overlay.h"

namespace {

struct Shared {
    Ref<ILocalizeService> service;
    Event<Lang> langChanged;
};

}  // namespace

std::string LocalizeExtensions::Localize(const std::string& key, Lang lang) {
    if (!key.starts_with('#') && !key.starts_with('@')) return key;
    if (lang == Lang::Undefined) lang = LocalizeService::Inst()->LangCur();

    if (const auto dictionary = LangDicts::All().find(lang); dictionary != LangDicts::All().end()) {
        // An empty text counts as missing, so it is logged and the key is shown instead.
        const auto entry = dictionary->second.find(key);
        if (entry != dictionary->second.end() && !entry->second.empty()) return entry->second;
    }
    Log::Error(Format("Localization {0}:{1} not found", EnumName(lang), key));
    return key;
}

void LocalizeExtensions::DebugSwitchLang() {
    ILocalizeService& service = *LocalizeService::Inst();
    const auto next = static_cast<Lang>(static_cast<int>(service.LangCur()) + 1);
    // A value past the last enumerator has no name, which wraps the step round to Key.
    service.LangCur(EnumName(next).empty() ? Lang::Key : next);
}

Ref<ui::Font> LangToFont_SObj::GetFont(Lang lang) {
    const auto row = _dict.Dict().find(lang);
    return row == _dict.Dict().end() ? _fallback : row->second;
}

Ref<ILocalizeService>& LocalizeService::Inst() { return PerRun<Shared>().service; }

Event<Lang>& LocalizeService::OnLangChange() { return PerRun<Shared>().langChanged; }

void LocalizeService::LangCur(Lang value) {
    if (value == _langCur) return;
    _langCur = value;
    // Any language but Ru and Zh, Key included, reaches the kits as "en".
    kits::SetLanguage(value == Lang::Ru ? "ru" : value == Lang::Zh ? "zh" : "en");
    OnLangChange().Raise(value);
}

void LangKvTracker::Lang(::Lang lang) {
    // An unchanged language raises nothing; a caller that needs OnValue anyway calls Refresh.
    if (lang == _lang) return;
    _lang = lang;
    Refresh();
}

void LangKvTracker::Key(const std::string& key) {
    if (key == _key) return;
    _key = key;
    Refresh();
}

void LangKvTracker::Value(std::string value) {
    _value = std::move(value);
    OnValue.Raise(*this);
}

void LangKvTracker::Subscribe() {
    LocalizeService::OnLangChange().Add(this, [this](::Lang lang) { OnLang(lang); });
}

void LangKvTracker::Unsubscribe() { LocalizeService::OnLangChange().Remove(this); }
