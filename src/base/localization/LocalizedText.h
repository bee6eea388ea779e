// Keeps a text widget in the current language, and fills in the number of a text that has one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/localization/Localization.h"
#include "base/wiring/Entries.h"
#include "base/wiring/Providers.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

struct IStringFormat {
    virtual ~IStringFormat() = default;

    // Turns a localised pattern, such as "Level {0}", into the text to show.
    virtual std::string StringFormat(const std::string& str) = 0;
};

struct StringFormat_Base_MBeh : GameBehaviour, IStringFormat {};

struct StringFormat_Int32_MBeh : StringFormat_Base_MBeh {
    Ref<IProvider<int>> _provider;
    int _offset = 0;
    FIELDS(_provider, _offset)

    std::string StringFormat(const std::string& str) override;
};

// Sets the widget's text and font when it is enabled, and while it is, whenever the key or the language changes.
class LocalizedTextUi : public Behaviour, public IStringProvider {
public:
    std::string _keyStr;
    Ref<StringFormat_Base_MBeh> _stringFormat;  // May be unset.
    Ref<ui::Text> _text;
    FIELDS(_keyStr, _stringFormat, _text)

    [[nodiscard]] const std::string& Key() { return Tracker().Key(); }
    void Key(const std::string& key) { Tracker().Key(key); }
    // The localised text, before its number is filled in.
    std::optional<std::string> Get() override { return Tracker().Value(); }

    [[nodiscard]] Ref<ui::Text> UiText() const { return _text; }
    void UiText(Ref<ui::Text> text) { _text = text; }

    // For tools that edit content: the keys to choose from, the chosen one in every language, and a check.
    [[nodiscard]] static std::vector<std::string> LangId();
    [[nodiscard]] std::string ValueStr() const;
    [[nodiscard]] static bool ValidateUi(Ref<ui::Text> text) { return static_cast<bool>(text); }

protected:
    void OnCreate() override { Tracker(); }
    void OnEnable() override;
    void OnDisable() override { Tracker().Unsubscribe(); }

private:
    // Made on first use, since a screen may set the key of a text that has never been active.
    LangKvTracker& Tracker();
    void Show(const LangKvTracker& tracker);

    std::optional<LangKvTracker> _langKvTracker;
};
