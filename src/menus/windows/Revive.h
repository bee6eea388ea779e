// The window after the first death of an attempt: go on for an advertisement, or give up. Each showing has exactly one
// outcome. The countdown only urges; when it has run out the window goes on waiting. Times are real seconds, since a
// hero may die in slow motion.
#pragma once

#include "base/wiring/Entries.h"
#include "base/wiring/Snapshots.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "schema/Contexts.h"

class ReviveWindow_MBeh : public GameBehaviour {
public:
    float _timerSec = 10;
    float _showCancel_Sec = 3;
    Ref<SceneObject> _arvend;  // The hero's picture, which moves during the countdown.
    Ref<KeepRestore_Base_MBeh> _arvendImage_KeepRestore;
    Ref<SceneObject> _arvendMoveTo;
    Ease _arvendMoveEase = Ease::Linear;
    Ref<ui::Image> _fill;
    Ref<ui::Button> _button_Cancel;
    Ref<ui::Button> _button_Ad;
    FIELDS(_timerSec, _showCancel_Sec, _arvend, _arvendImage_KeepRestore, _arvendMoveTo, _arvendMoveEase, _fill,
           _button_Cancel, _button_Ad)

    void OnButton_Ad();
    void OnButton_Cancel();
    void OnAdSuccess();
    void OnAdFailed();
    void OnAdFailed_Result() { OnAdFailed(); }

private:
    // Every view is enabled once as the interface starts; only the later times are showings.
    void OnEnable() override { _isInit ? BeginShowing(RunningGame()) : Init(); }
    void Init();
    void BeginShowing(Contexts& contexts);
    // Ends the countdown and its music. False when this showing has been decided already.
    bool Decide(Contexts& contexts);

    Vec3 _arvendInitPos{0};
    Sequence _seq;
    bool _isInit = false;
    bool _isButtonPressed = false;
};
