/*
 * Runs the countdown of the revive window and turns one press into one outcome. Both buttons pass
 * through Decide, which lets the first press through and stops the countdown and its music. From
 * there an advertisement that succeeds continues the game, while a failed one ends the attempt
 * just as the cancel button does.
 */
#include "menus/windows/Revive.h"

#include "base/ids/Ids.h"
#include "fight/flow/Outcome.h"
#include "menus/RewardedAd.h"
#include "platform/core/Log.h"
#include "schema/Contexts.h"

void ReviveWindow_MBeh::Init() {
    _isInit = true;
    // Taken before a countdown has moved the picture, so that each showing can start from the same
    // place.
    _arvendInitPos = _arvend->position();
    _button_Ad->onClick.Add(this, [this] { OnButton_Ad(); });
    _button_Cancel->onClick.Add(this, [this] { OnButton_Cancel(); });
}

void ReviveWindow_MBeh::BeginShowing(Contexts& contexts) {
    _isButtonPressed = false;
    contexts.Services.Music->Play(SoundIds::Music_Revive, /*isForce=*/true);

    _arvend->SetPosition(_arvendInitPos);
    _fill->fillAmount = 1;
    _button_Cancel->object().SetActive(false);
    // A sequence left from an earlier showing would go on moving the picture and draining the
    // fill.
    _seq.Kill();
    _arvendImage_KeepRestore->Restore();

    const Tween drain = Tweens::To(
        _fill, [fill = _fill] { return fill->fillAmount; }, [fill = _fill](float left) { fill->fillAmount = left; }, 0,
        _timerSec);
    // The move and the drain run side by side for the whole time. With the default values, the
    // cancel button appears 3 seconds into a countdown of 10. Nothing is attached to the end.
    _seq = Tweens::NewSequence()
               .Append(Tweens::MoveLocal(_arvend, _arvendMoveTo->localPosition(), _timerSec).SetEase(_arvendMoveEase))
               .Join(drain)
               .InsertCallback(_showCancel_Sec, [cancel = _button_Cancel] { cancel->object().SetActive(true); })
               .InRealTime();
}

bool ReviveWindow_MBeh::Decide(Contexts& contexts) {
    // The flag stays set until the next showing, so a press on the other button during the
    // advertisement does nothing.
    if (_isButtonPressed) return false;
    _isButtonPressed = true;
    _seq.Kill();
    contexts.Services.Music->Stop(SoundIds::Music_Revive);
    return true;
}

void ReviveWindow_MBeh::OnButton_Ad() {
    Contexts& contexts = RunningGame();
    if (!Decide(contexts)) return;
    Log::Info("Revive: Show Ad");
    ShowRewardedAd(contexts, RewardIds::Revive, this, &ReviveWindow_MBeh::OnAdSuccess, &ReviveWindow_MBeh::OnAdFailed);
}

void ReviveWindow_MBeh::OnButton_Cancel() {
    Contexts& contexts = RunningGame();
    if (!Decide(contexts)) return;
    Log::Info("Revive: Cancel");
    Utils::AfterFullPlayerDeath(contexts);
}

void ReviveWindow_MBeh::OnAdSuccess() {
    Contexts& contexts = RunningGame();
    contexts.Services.CmdEnt->GameContinue_Begin(contexts);

    AnalyticsContext& analytics = contexts.analytics;
    analytics.ReplaceLevel_Revives_Count(Math::SaturatingAdd(analytics.level_Revives_Count().Value, 1));
    analytics.ReplaceSession_Level_Revives_Count(Math::SaturatingAdd(analytics.session_Level_Revives_Count().Value, 1));
}

// The showing is already decided by now, so a failure cannot return to the choice.
void ReviveWindow_MBeh::OnAdFailed() { Utils::AfterFullPlayerDeath(RunningGame()); }
