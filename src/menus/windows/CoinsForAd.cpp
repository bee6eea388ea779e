/*
 * Offers an amount of coins that is worked out when the window opens, and pays that same amount
 * once the advertisement succeeds.
 */
#include "menus/windows/CoinsForAd.h"

#include "base/ids/UiIds.h"
#include "base/startup/GameController.h"
#include "fight/rewards/Loot.h"
#include "menus/RewardedAd.h"
#include "platform/core/Format.h"
#include "platform/ui/Navigation.h"
#include "schema/Contexts.h"

void CoinsForAd_MBeh::OnCreate() {
    _btnAd->onClick.Add(this, [this] { OnBtn_Ad(); });
}

void CoinsForAd_MBeh::OnEnable() {
    _btnAdPressed = false;
    Contexts& contexts = RunningGame();
    _coins_Add = contexts.Services.Config->Calc_Ad_Coins(contexts);
    _coins_Text->text = Format(_coins_Format, _coins_Add);
}

void CoinsForAd_MBeh::OnBtn_Ad() {
    // A second press is ignored until the advertisement answers; both outcomes and a new showing
    // lift this.
    if (_btnAdPressed) return;
    _btnAdPressed = true;
    ShowRewardedAd(RunningGame(), RewardIds::add_coins, this, &CoinsForAd_MBeh::OnAd_Success,
                   &CoinsForAd_MBeh::OnAd_Fail);
}

void CoinsForAd_MBeh::OnAd_Success() {
    _btnAdPressed = false;
    Contexts& contexts = RunningGame();
    // Pays the stored amount instead of calculating again, so the player gets what the text
    // promised.
    AddCoins(contexts, _coins_Add);
    // The answer comes after the pass whose end saves a change of the balance, and the coins show at once.
    GameController::Save(contexts);
    // The success commands run even when there is nothing to go back from.
    if (ui::Back::CanExecute()) ui::Back::Execute();
    CfCmd_Extensions::Run(_commandsSuccess);
}

void CoinsForAd_MBeh::OnAd_Fail() {
    _btnAdPressed = false;
    CfCmd_Extensions::Run(_commandsFail);
}
