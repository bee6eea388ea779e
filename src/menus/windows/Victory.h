// The window after a won level. It shows the level's coins and offers to multiply them for an advertisement. Game time
// stands still while it is open, which holds back the fade and the banking of the coins.
#pragma once

#include <string>

#include "base/wiring/Entries.h"
#include "platform/animation/Timeline.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"
#include "schema/Contexts.h"

class VictoryWindow_MBeh : public GameBehaviour {
public:
    Ref<ui::Button> _btn_Ok;  // Content also makes it a back button; that is what closes the window.
    Ref<ui::Button> _btn_Rewarded;
    std::string _coinsFormat = "+{0}";
    // "X1" is the plain amount and "X2" the multiplied one, whatever the multiplier.
    Ref<ui::CanvasGroup> _canvasGroup_x1;
    Ref<ui::CanvasGroup> _canvasGroup_x2;
    Ref<ui::Text> _text_Coins_X1;
    Ref<ui::Text> _text_Coins_X2;
    std::string _text_RewardMult_Format;
    Ref<ui::Text> _text_RewardMult;
    Ref<TimelineDirector> _director_AdSuccess;  // Has to run in real time.
    FIELDS(_btn_Ok, _btn_Rewarded, _coinsFormat, _canvasGroup_x1, _canvasGroup_x2, _text_Coins_X1, _text_Coins_X2,
           _text_RewardMult_Format, _text_RewardMult, _director_AdSuccess)

    void OnBtn_Ok();
    void OnBtn_Rewarded();
    static void TryShowInterstitial(Contexts& contexts);
    void OnAd_Success();
    void OnAd_Fail();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetButtonsActive(bool isActive);
    void CloseAfterReward(Contexts& contexts);

    int _multiplier = 1;  // The one on show, which is the one that an advertisement pays.
    bool _reward_Pressed = false;
    bool _reward_Success = false;
};
