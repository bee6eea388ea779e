// Commands for the player's preferences. They change the running game; the owners of the values save them.
#pragma once

#include "base/localization/Localization.h"
#include "base/wiring/Commands.h"
#include "schema/Contexts.h"

// Sets or flips a switch. One that is already as asked is left alone, so its listeners hear nothing.
struct CfCmd_Settings_Base : CfCmd_Game_Base {
    enum class State { Toggle, On, Off };

    State _value = State::Toggle;
    FIELDS(_value)

    void Run(Contexts& contexts) override {
        SettingsContext& settings = contexts.settings;
        const bool wasOn = IsOn(settings);
        if (Wanted(wasOn) != wasOn) Set(settings, !wasOn);
    }

private:
    [[nodiscard]] virtual bool IsOn(SettingsContext& settings) const = 0;
    virtual void Set(SettingsContext& settings, bool on) const = 0;

    [[nodiscard]] bool Wanted(bool wasOn) const {
        switch (_value) {
            case State::Toggle: return !wasOn;
            case State::On: return true;
            case State::Off: return false;
        }
        throw OutOfRangeError("A switch can only be toggled, turned on or turned off");
    }
};

struct CfCmd_Settings_MusicOn : CfCmd_Settings_Base {
    bool IsOn(SettingsContext& settings) const override { return settings.musicOn().Value; }
    void Set(SettingsContext& settings, bool on) const override { settings.ReplaceMusicOn(on); }
};
struct CfCmd_Settings_MusicOn_MBeh : CfCmd_Base_T_MBeh<CfCmd_Settings_MusicOn> {};

struct CfCmd_Settings_SoundOn : CfCmd_Settings_Base {
    bool IsOn(SettingsContext& settings) const override { return settings.soundOn().Value; }
    void Set(SettingsContext& settings, bool on) const override { settings.ReplaceSoundOn(on); }
};
struct CfCmd_Settings_SoundOn_MBeh : CfCmd_Base_T_MBeh<CfCmd_Settings_SoundOn> {};

struct CfCmd_Settings_VibrateOn : CfCmd_Settings_Base {
    bool IsOn(SettingsContext& settings) const override { return settings.vibrateOn().Value; }
    void Set(SettingsContext& settings, bool on) const override { settings.ReplaceVibrateOn(on); }
};
struct CfCmd_Settings_VibrateOn_MBeh : CfCmd_Base_T_MBeh<CfCmd_Settings_VibrateOn> {};

struct CfCmd_Localize_SetLang : CfCmd_Base {
    Lang _value = Lang::Undefined;
    FIELDS(_value)

    void Run() override {
        ILocalizeService& localization = *LocalizeService::Inst();
        if (localization.LangCur() != _value) localization.LangCur(_value);
    }
};
struct CfCmd_Localize_SetLang_MBeh : CfCmd_Base_T_MBeh<CfCmd_Localize_SetLang> {};

// Turns the plain background for video recordings on or off.
struct CfCmd_ChromaKey_Toggle : CfCmd_Game_Base {
    void Run(Contexts& contexts) override {
        GameStateContext& state = contexts.gameState;
        state.ReplaceDevMenu_ChromaKey(!state.devMenu_ChromaKey().Value);
        state.ReplaceGameSkin_Index(state.gameSkin_Index().Value);  // So that the skin is applied again.
    }
};
struct CfCmd_ChromaKey_Toggle_MBeh : CfCmd_Base_T_MBeh<CfCmd_ChromaKey_Toggle> {};
