/*
 * Handles clicks in the settings window: switches that flip a setting, a language dropdown and a
 * god mode toggle. A switch reads the live setting, writes its opposite to both the context and
 * the stored preferences, and then redraws.
 */
#include "menus/buttons/Settings.h"

#include <algorithm>

#include "base/ids/PrefIds.h"
#include "platform/storage/Prefs.h"

void SettingSwitch::OnStart() {
    _button->onClick.Add(this, [this] { OnButton(); });
}

void SettingSwitch::OnButton() {
    SettingsContext& settings = RunningGame().settings;
    const bool isOn = !Read(settings);
    Write(settings, isOn);
    Refresh(isOn);
}

void SettingSwitch::Refresh(bool isOn) {
    if (_isOffImage) _isOffImage->object().SetActive(!isOn);
    if (_isOnImage) _isOnImage->object().SetActive(isOn);
}

void Button_Music::Write(SettingsContext& settings, bool isOn) const {
    settings.ReplaceMusicOn(isOn);
    // The bool is stored as 1 or 0.
    Prefs::SetInt(PrefIds::IsMusicOn, isOn);
}

void Button_Sound::Write(SettingsContext& settings, bool isOn) const {
    settings.ReplaceSoundOn(isOn);
    Prefs::SetInt(PrefIds::IsSoundOn, isOn);
}

void Button_Vibrate::Write(SettingsContext& settings, bool isOn) const {
    settings.ReplaceVibrateOn(isOn);
    Prefs::SetInt(PrefIds::IsVibrateOn, isOn);
}

void Localize_Dropdown_MBeh::OnCreate() {
    // The option number is the index into the commands; at throws if there is no command for it.
    _dropdown->valueChanged.Add(this, [this](int option) { _optionCommands.at(option)->Run(); });
}

void Localize_Dropdown_MBeh::OnEnable() {
    const auto row = std::ranges::find(_langToI, RunningGame().gameState.lang().Value, &LangToInt_Kv::Key);
    // Without the notification, merely showing the current language does not run its command.
    _dropdown->SetValueWithoutNotify(row == _langToI.end() ? 0 : row->Value);
}

void Button_GodMode_MBeh::OnCreate() {
    _button->onClick.Add(this, [this] { OnButton(); });
}

void Button_GodMode_MBeh::OnButton() {
    IGameConfigService& config = *RunningGame().Services.Config;
    // Changes the config service alone and writes no preference.
    config.DevMenu_IsGodMode(!config.DevMenu_IsGodMode());
    Refresh(config);
}

void Button_GodMode_MBeh::Refresh(const IGameConfigService& config) {
    constexpr Color kGreen{0, 1, 0, 1};
    _button->image()->color = config.DevMenu_IsGodMode() ? kGreen : Math::kWhite;
}
