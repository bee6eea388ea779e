// The buttons that start a level and skip one.
#pragma once

#include "base/wiring/Commands.h"
#include "base/wiring/Entries.h"
#include "platform/ui/Controls.h"
#include "schema/Contexts.h"

class Button_Start_MBeh : public GameBehaviour {
public:
    Ref<ui::Button> _button;
    FIELDS(_button)

    void OnButton();

private:
    void OnStart() override {
        _button->onClick.Add(this, [this] { OnButton(); });
    }
};

// Lets a player who is stuck pass the level for an advertisement. It shows and hides the button's object, so it sits
// on another one.
class Button_SkipLevel_MBeh : public GameBehaviour {
public:
    Ref<ui::Button> _button;
    FIELDS(_button)

    void RefreshVisible(Contexts& contexts);
    void OnButton();
    void OnAdSuccess();
    // The offer stands.
    void OnAdFail() {}

private:
    void OnCreate() override;
    void OnEnable() override { RefreshVisible(RunningGame()); }
};

struct CfCmd_ButtonSkipLevel_Refresh : CfCmd_Game_Base {
    Ref<Button_SkipLevel_MBeh> _skipLevelMBeh;
    FIELDS(_skipLevelMBeh)

    void Run(Contexts& contexts) override { _skipLevelMBeh->RefreshVisible(contexts); }
};
struct CfCmd_ButtonSkipLevel_Refresh_MBeh : CfCmd_Base_T_MBeh<CfCmd_ButtonSkipLevel_Refresh> {};
