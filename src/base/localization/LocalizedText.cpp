/*
 * Shows a key's text in the current language. The tracker looks the text up and raises OnValue, on
 * which Show passes it through the optional formatter and sets text and font together. Language
 * changes reach the tracker only between enabling and disabling.
 */
#include "base/localization/LocalizedText.h"

#include "base/localization/LangIds.h"
#include "platform/core/Enum.h"
#include "platform/core/Format.h"
#include "platform/ui/Text.h"

std::string StringFormat_Int32_MBeh::StringFormat(const std::string& str) {
    // The pattern "Level {0}", a provided 4 and an offset of 1 give "Level 5"; the sum stops at
    // the integer limit instead of overflowing.
    return Format(str, Math::SaturatingAdd(_provider->Get(), _offset));
}

LangKvTracker& LocalizedTextUi::Tracker() {
    if (!_langKvTracker) {
        _langKvTracker.emplace(LocalizeService::Inst()->LangCur(), _keyStr);
        _langKvTracker->OnValue.Add([this](LangKvTracker& tracker) { Show(tracker); });
    }
    return *_langKvTracker;
}

void LocalizedTextUi::OnEnable() {
    LangKvTracker& tracker = Tracker();
    tracker.Lang(LocalizeService::Inst()->LangCur());
    tracker.Subscribe();
    // Needed even when Lang found no change, since a new tracker holds no text yet.
    tracker.Refresh();
}

void LocalizedTextUi::Show(const LangKvTracker& tracker) {
    _text->text = _stringFormat ? _stringFormat->StringFormat(tracker.Value()) : tracker.Value();
    _text->font = LocalizeService::Inst()->GetFontAsset(tracker.Lang());
}

std::vector<std::string> LocalizedTextUi::LangId() { return LangIds::Ids(); }

std::string LocalizedTextUi::ValueStr() const {
    if (_keyStr.empty()) return "Provide Key";
    std::string preview;
    for (const Lang lang : {Lang::Key, Lang::Eng, Lang::Zh, Lang::Ru}) {
        preview += Format("{0}:\n{1}\n", EnumName(lang), LocalizeExtensions::Localize(_keyStr, lang));
    }
    return preview;
}
