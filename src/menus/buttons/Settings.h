// The controls of the settings window.
#pragma once

#include <vector>

#include "base/wiring/Commands.h"
#include "base/wiring/Entries.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "schema/Contexts.h"

// Flips a setting and stores it at once. It shows a change made elsewhere only when it is next enabled.
class SettingSwitch : public GameBehaviour {
public:
    Ref<ui::Button> _button;
    // Either may be unset.
    Ref<ui::Image> _isOnImage;
    Ref<ui::Image> _isOffImage;
    FIELDS(_button, _isOnImage, _isOffImage)

    void OnButton();
    void Refresh(bool isOn);

private:
    [[nodiscard]] virtual bool Read(SettingsContext& settings) const = 0;
    virtual void Write(SettingsContext& settings, bool isOn) const = 0;

    void OnStart() override;
    void OnEnable() override { Refresh(Read(RunningGame().settings)); }
};

class Button_Music : public SettingSwitch {
    [[nodiscard]] bool Read(SettingsContext& settings) const override { return settings.musicOn().Value; }
    void Write(SettingsContext& settings, bool isOn) const override;
};

class Button_Sound : public SettingSwitch {
    [[nodiscard]] bool Read(SettingsContext& settings) const override { return settings.soundOn().Value; }
    void Write(SettingsContext& settings, bool isOn) const override;
};

class Button_Vibrate : public SettingSwitch {
    [[nodiscard]] bool Read(SettingsContext& settings) const override { return settings.vibrateOn().Value; }
    void Write(SettingsContext& settings, bool isOn) const override;
};

// A language and the index of its option.
using LangToInt_Kv = KV<Lang, int>;

class Localize_Dropdown_MBeh : public GameBehaviour {
public:
    Ref<ui::Dropdown> _dropdown;
    std::vector<LangToInt_Kv> _langToI;  // A language without a row shows as the first option.
    CommandList _optionCommands;         // One for each option.
    FIELDS(_dropdown, _langToI, _optionCommands)

private:
    void OnCreate() override;
    void OnEnable() override;
};

// For developers: misses count as regular hits, until the game is closed. The button's image is green meanwhile.
class Button_GodMode_MBeh : public GameBehaviour {
public:
    Ref<ui::Button> _button;
    FIELDS(_button)

    void OnButton();
    void Refresh(const IGameConfigService& config);

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(*RunningGame().Services.Config); }
};
