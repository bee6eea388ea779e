/*
 * Runs a prize wheel paid for by a rewarded advertisement, and the message window shown when that
 * fails. The first Spin blocks input and asks for the advertisement; OnSuccess calls the second,
 * which picks a random turn, books the prize as unsettled and animates the board. PayOut then
 * replaces the booking with real coins. The item count, the angles and the coin list have to
 * agree, so both spins check hasPrizes first.
 */
#include "menus/progress/FortuneWheel.h"

#include "base/ids/Ids.h"
#include "base/localization/Localization.h"
#include "fight/rewards/Loot.h"
#include "menus/RewardedAd.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Navigation.h"
#include "schema/Contexts.h"

namespace {

constexpr char kAdReason[] = "Ad";
constexpr char kSpinReason[] = "Spin";
constexpr float kFullTurn = 360;

}  // namespace

int FortuneWheel_MBeh::itemCount() const { return static_cast<int>(_board->children().size()); }

float FortuneWheel_MBeh::stepDegrees() const { return kFullTurn / static_cast<float>(itemCount()); }

int FortuneWheel_MBeh::ItemAt(float angle) const {
    // The added turn makes angles down to -360 positive, and the last remainder wraps the top back
    // to 0. With 8 items a step is 45 degrees: 350 / 45 rounds to 8, which becomes item 0, and -30
    // becomes 330, item 7.
    return Math::RoundToInt(std::fmod(angle + kFullTurn, kFullTurn) / stepDegrees()) % itemCount();
}

// Also keeps stepDegrees and ItemAt from dividing by zero. Extra amounts are allowed and go
// unused.
bool FortuneWheel_MBeh::hasPrizes() const { return itemCount() > 0 && std::ssize(_coins) >= itemCount(); }

void FortuneWheel_MBeh::OnEnable() {
    _isSpinning = false;
    WinValue = 0;
    Contexts& contexts = RunningGame();
    _coins = contexts.Services.Config->GetFortuneWheelCoins(contexts.Services.Helper->GetLevelCurI(contexts));
    _buttonAd->interactable = hasPrizes();
    if (!hasPrizes()) {
        return Log::Error(Format("The fortune wheel has {0} items, but {1} amounts of coins", itemCount(),
                                 static_cast<int>(_coins.size())));
    }
    for (int i = 0; i < itemCount(); ++i) {
        _board->children()[i]->FindInChildren<FortuneWheel_Item_MBeh>()->Text(Format(_itemTextFormat, _coins[i]));
    }
}

void FortuneWheel_MBeh::Spin(Contexts& contexts) {
    if (_isSpinning || !hasPrizes()) return;
    // Both answers lift this block under the same reason.
    contexts.Services.WmLayer->BlockInput(kAdReason, true);
    ShowRewardedAd(contexts, RewardIds::FortuneWheel, this, &FortuneWheel_MBeh::OnSuccess,
                   &FortuneWheel_MBeh::OnAdFailed);
}

void FortuneWheel_MBeh::OnSuccess() {
    Contexts& contexts = RunningGame();
    contexts.Services.WmLayer->BlockInput(kAdReason, false);
    Spin(contexts, [this] { OnSpinComplete(); });
}

void FortuneWheel_MBeh::OnAdFailed() {
    Contexts& contexts = RunningGame();
    contexts.Services.WmLayer->BlockInput(kAdReason, false);
    const Ref<ui::View> view = ui::FindViews(UiNodeIds::Cat_General, UiNodeIds::Modal).at(0);
    const std::string message = LocalizeExtensions::Localize(contexts.Services.Config->EquipBuy_AdFailed());
    // The window keeps this action after the method returns, so the contexts have to outlive it.
    const auto backToWheel = [&contexts](int) { contexts.Services.WmLayer->ShowLayer(UiNodeIds::FortuneWheel); };
    view->object().Get<UiModal_MBeh>()->Reset(message, {"Ok"}, {backToWheel});
    contexts.Services.WmLayer->ShowLayer(UiNodeIds::Modal);
}

void FortuneWheel_MBeh::Spin(Contexts& contexts, std::function<void()> onComplete) {
    if (_isSpinning || !hasPrizes()) return;
    SetSpinning(contexts, true);

    const IGameConfigService& config = *contexts.Services.Config;
    const float total =
        Random::Range(config.FortuneWheel_Spin_Min() * kFullTurn, config.FortuneWheel_Spin_Max() * kFullTurn);
    // The correction after the random turn, at most half a step either way. With 8 items and a
    // turn of 1000, 1000 / 45 rounds to 22, or 990, so the board goes back by 10. Starting from 0
    // it stops at 270, item 6.
    const float toNearestItem = static_cast<float>(Math::RoundToInt(total / stepDegrees())) * stepDegrees() - total;
    // The advertisement has paid for the spin, and where the board stops is known already.
    _owed = _coins.at(ItemAt(std::fmod(_board->localEulerAngles().z, kFullTurn) + total + toNearestItem));
    // Booked before the animation, so the prize is on record while the board still turns.
    AddUnsettledCoins(contexts, _owed);
    Tweens::NewSequence()
        .InRealTime()
        .Append(Tweens::RotateLocalBy(_board, {0, 0, total}, config.FortuneWheel_Spin_Sec())
                    .SetEase(config.FortuneWheel_Spin_Ease()))
        .AppendInterval(config.FortuneWheel_Interval_Sec())
        .Append(Tweens::RotateLocalBy(_board, {0, 0, toNearestItem}, config.FortuneWheel_Return_Sec())
                    .SetEase(config.FortuneWheel_Return_Ease()))
        .AppendCallback([self = Ref(this), &contexts, onComplete = std::move(onComplete)] {
            self->PayOut(contexts);
            if (onComplete) onComplete();
        });
}

// Sets the flag, the button, the back action and the input block together, so that a spin starts
// and ends with all four in step.
void FortuneWheel_MBeh::SetSpinning(Contexts& contexts, bool value) {
    _isSpinning = value;
    _buttonAd->interactable = !value;
    ui::Back::SetEnabled(!value);
    contexts.Services.WmLayer->BlockInput(kSpinReason, value);
}

void FortuneWheel_MBeh::PayOut(Contexts& contexts) {
    WinValue = _coins.at(ItemAt(_board->localEulerAngles().z));
    // The exchange clears the debt as it is taken off, so it cannot be taken off twice. For a
    // prize of 50 the unsettled coins drop by 50 and the real ones rise by 50.
    AddUnsettledCoins(contexts, -std::exchange(_owed, 0));
    AddCoins(contexts, WinValue);
    SetSpinning(contexts, false);
    contexts.Services.AudioUi->Play(SoundIds::FortuneWheel_Finish, /*isForce=*/true);
    CfCmd_Extensions::Run(_winCommands);
}

void UiModal_MBeh::OnCreate() {
    // The index is captured by value, so each button keeps its own number.
    for (int i = 0; i < std::ssize(_buttons); ++i) _buttons[i]->onClick.Add(this, [this, i] { OnButton(i); });
}

void UiModal_MBeh::Reset(const std::string& text, const std::vector<std::string>& /*btnTexts*/,
                         std::vector<Action> btnActions) {
    _text->text = text;
    _btnActions = std::move(btnActions);
}

void UiModal_MBeh::OnButton(int index) {
    // A copy, since the action may fill the window anew.
    const Action action = _btnActions.at(index);
    action(index);
}
