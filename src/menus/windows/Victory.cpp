/*
 * Shows the coins of the won level plain and multiplied, and holds the game paused from OnEnable
 * to OnDisable. A watched advertisement multiplies the level's coins in the game state, saves,
 * plays a timeline and then closes the window. The OK button adds only the interstitial, and not
 * after a reward.
 */
#include "menus/windows/Victory.h"

#include "base/ids/UiIds.h"
#include "base/startup/GameController.h"
#include "base/views/TimelineDirectorExtensions.h"
#include "menus/RewardedAd.h"
#include "platform/core/Format.h"
#include "platform/time/Scheduler.h"
#include "platform/ui/Navigation.h"
#include "schema/Contexts.h"

namespace {

// For the pause and for the input block.
constexpr char kReason[] = "VictoryWindow_MBeh";

int Purse(GameStateContext& gameState) { return gameState.coins_CollectedInThisLevel().Value; }

int MultiplierOfLevel(Contexts& contexts) {
    const std::vector<int>& multipliers = contexts.Services.Config->Victory_Reward_Mults();
    // An empty list would make the remainder below a division by zero.
    if (multipliers.empty()) throw Error("The configuration has no victory multiplier");
    // The list repeats over the levels: with three multipliers, level 4 takes the one at index 1.
    return multipliers[static_cast<size_t>(contexts.Services.Helper->GetLevelCurI(contexts)) % multipliers.size()];
}

}  // namespace

void VictoryWindow_MBeh::OnCreate() {
    _btn_Ok->onClick.Add(this, [this] { OnBtn_Ok(); });
    _btn_Rewarded->onClick.Add(this, [this] { OnBtn_Rewarded(); });
}

void VictoryWindow_MBeh::OnEnable() {
    _reward_Pressed = false;
    _reward_Success = false;
    // CloseAfterReward hides both buttons, so a new showing has to bring them back.
    SetButtonsActive(true);
    _canvasGroup_x1->alpha = 1;
    _canvasGroup_x2->alpha = 0;

    Contexts& contexts = RunningGame();
    _multiplier = MultiplierOfLevel(contexts);
    const int purse = Purse(contexts.gameState);
    _text_RewardMult->text = Format(_text_RewardMult_Format, _multiplier);
    _text_Coins_X1->text = Format(_coinsFormat, purse);
    // Multiplied in the same way as in OnAd_Success, so the offer and the payment agree, even at
    // the limit of an int.
    _text_Coins_X2->text = Format(_coinsFormat, Math::SaturatingMultiply(purse, _multiplier));

    contexts.Services.Time->Pause(true, kReason);
}

void VictoryWindow_MBeh::OnDisable() { RunningGame().Services.Time->Pause(false, kReason); }

void VictoryWindow_MBeh::OnBtn_Ok() {
    if (!_reward_Success) TryShowInterstitial(RunningGame());
}

void VictoryWindow_MBeh::TryShowInterstitial(Contexts& contexts) {
    // The configured level itself already counts: with 3, levels 0 to 2 show no interstitial.
    if (contexts.Services.Helper->GetLevelCurI(contexts) >= contexts.Services.Config->Ad_Inter_BeginAtLevelI())
        contexts.Services.Ad->Interstitial_Show();
}

void VictoryWindow_MBeh::OnBtn_Rewarded() {
    if (_reward_Pressed) return;
    _reward_Pressed = true;
    ShowRewardedAd(RunningGame(), RewardIds::x2_coins, this, &VictoryWindow_MBeh::OnAd_Success,
                   &VictoryWindow_MBeh::OnAd_Fail);
}

void VictoryWindow_MBeh::OnAd_Success() {
    _reward_Pressed = false;
    _reward_Success = true;
    Contexts& contexts = RunningGame();
    // Replaces the level's coins instead of adding to them: 150 with a multiplier of 3 becomes
    // 450.
    contexts.gameState.ReplaceCoins_CollectedInThisLevel(
        Math::SaturatingMultiply(Purse(contexts.gameState), _multiplier));
    // The level already counts as won in the save, which now holds the reward as watched.
    GameController::Save(contexts);

    // Blocked until CloseAfterReward releases it under the same reason, so no press can interrupt
    // the timeline.
    contexts.Services.WmLayer->BlockInput(kReason, true);
    // Game time is paused here, so the routine has to run in real time to reach its end.
    Scheduler::Run(TimelineDirectorExtensions::PlayAndOnComplete(_director_AdSuccess,
                                                                 [this, &contexts] { CloseAfterReward(contexts); }),
                   Segment::RealTime, pin());
}

// Clearing the press lets the player try the advertisement again.
void VictoryWindow_MBeh::OnAd_Fail() {
    _reward_Pressed = false;
    _reward_Success = false;
}

void VictoryWindow_MBeh::SetButtonsActive(bool isActive) {
    _btn_Ok->object().SetActive(isActive);
    _btn_Rewarded->object().SetActive(isActive);
}

void VictoryWindow_MBeh::CloseAfterReward(Contexts& contexts) {
    SetButtonsActive(false);
    ui::Back::Execute();
    contexts.Services.WmLayer->BlockInput(kReason, false);
}
