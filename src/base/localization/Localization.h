// The current language, and texts and fonts in it. A text that begins with '#' or '@' is a key; any other stands for
// itself. Where a language is asked for, Undefined means the current one.
#pragma once

#include <string>

#include "platform/content/Asset.h"
#include "platform/core/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Font.h"
#include "schema/Services.h"

namespace LocalizeExtensions {
// A key without a text in that language is logged, and shown as it is.
[[nodiscard]] std::string Localize(const std::string& key, Lang lang = Lang::Undefined);
// Steps through the languages, the display of the keys included.
void DebugSwitchLang();
}  // namespace LocalizeExtensions

using LangToFont_KV = KV<Lang, Ref<ui::Font>>;
using LangToFont_Dict = KvDict<Lang, Ref<ui::Font>, LangToFont_KV>;

struct LangToFont_SObj : Asset {
    LangToFont_Dict _dict;
    Ref<ui::Font> _fallback;  // For a language without a row.
    FIELDS(_dict, _fallback)

    [[nodiscard]] Ref<ui::Font> GetFont(Lang lang);
};

class LocalizeService : public Behaviour, public ILocalizeService {
public:
    Ref<LangToFont_SObj> Fonts_Default;
    FIELDS(Fonts_Default)

    // The service that all code uses; start-up assigns it.
    [[nodiscard]] static Ref<ILocalizeService>& Inst();
    // Raised inside the call that changes the current language.
    [[nodiscard]] static Event<Lang>& OnLangChange();

    Lang LangCur() const override { return _langCur; }
    void LangCur(Lang value) override;
    void SetCurLang(Lang lang) { LangCur(lang); }

    std::string GetStr_CurLang(const std::string& key) override { return GetStr(key, _langCur); }
    std::string GetStr(const std::string& key, Lang lang) override { return LocalizeExtensions::Localize(key, lang); }
    Ref<ui::Font> GetFontAsset(Lang lang) override { return Fonts_Default->GetFont(lang); }

private:
    Lang _langCur = Lang::Undefined;
};

// Keeps the text of one key in step with a language. Nothing is looked up before the first change or refresh.
class LangKvTracker : public Object {
public:
    LangKvTracker(::Lang lang, std::string key) : _lang(lang), _key(std::move(key)) {}

    // Raised whenever the text is set, also to the same text.
    Event<LangKvTracker&> OnValue;

    [[nodiscard]] ::Lang Lang() const { return _lang; }
    void Lang(::Lang lang);
    [[nodiscard]] const std::string& Key() const { return _key; }
    void Key(const std::string& key);
    [[nodiscard]] const std::string& Value() const { return _value; }
    void Value(std::string value);

    void Refresh() { Value(LocalizeExtensions::Localize(_key, _lang)); }

    // Between these two calls it follows the current language.
    void Subscribe();
    void Unsubscribe();
    void OnLang(::Lang lang) { Lang(lang); }

private:
    ::Lang _lang;
    std::string _key;
    std::string _value;
};
