/*
 * Runs the start button and the offer to skip a level for an advertisement. RefreshVisible shows
 * the skip button while IsSkipOffered holds; a click asks for the advertisement, and success hides
 * the button and starts SkipLevel, which closes the level as a win and moves on.
 */
#include "menus/buttons/LevelButtons.h"

#include "base/ids/UiIds.h"
#include "fight/EntityLookups.h"
#include "fight/flow/Outcome.h"
#include "menus/RewardedAd.h"
#include "platform/time/Scheduler.h"
#include "platform/ui/View.h"
#include "schema/Contexts.h"

namespace {

constexpr float kFadeSec = 0.5f;

bool IsSkipOffered(Contexts& contexts) {
    const GameEntity* enemy = contexts.Services.Helper->GetCurEnemyEnt(contexts);
    // While the bar is off a blow may be under way, and could win the level that the skip also leaves.
    if (!enemy || !enemy->isEnemy_Focused() || !contexts.gameState.input_PowerBar_On().Value) return false;

    const IGameConfigService& config = *contexts.Services.Config;
    // The limits are inclusive: with a limit of 2, the enemy of index 2 already qualifies.
    return enemy->enemy_Index().Value >= config.Ad_SkipLevel_ShowAtEnemyI() &&
           contexts.Services.Helper->GetLevelCurI(contexts) >= config.Ad_SkipLevel_ShowAtLevelI() &&
           contexts.gameState.ad_Reward_Available().Value &&
           contexts.analytics.level_Attempts_Count().Value >= config.Ad_SkipLevel_ShowAtLevelAttempt();
}

// Takes the contexts and not the button, so it does not need the button during the fade. The state
// is settled before the first wait: turning the bar off also makes IsSkipOffered false until the
// next level.
Routine SkipLevel(Contexts& contexts) {
    GameStateContext& state = contexts.gameState;
    ui::ShowView(UiNodeIds::Cat_General, UiNodeIds::Fade);
    contexts.Services.Time->timeScale(1);
    state.ReplaceInput_PowerBar_On(false);
    state.ReplaceGame_Active(false);
    state.ReplaceGame_ResultPrev(Game_Result::Win);
    state.ReplaceCoins_CollectedInThisLevel(contexts.Services.Config->Calc_Coins_SkipCurLevel(contexts));
    CurHero(contexts).ReplaceStat_MoveSpeed(0);

    co_await Seconds(kFadeSec);
    co_await NextFrame();
    Utils::GoToNextLevel(contexts, /*isSkip=*/true);
}

}  // namespace

void Button_Start_MBeh::OnButton() {
    Contexts& contexts = RunningGame();
    contexts.Services.CmdEnt->GameStart_Begin(contexts);
}

void Button_SkipLevel_MBeh::OnCreate() {
    _button->onClick.Add(this, [this] { OnButton(); });
}

void Button_SkipLevel_MBeh::RefreshVisible(Contexts& contexts) { _button->object().SetActive(IsSkipOffered(contexts)); }

void Button_SkipLevel_MBeh::OnButton() {
    ShowRewardedAd(RunningGame(), RewardIds::Skip, this, &Button_SkipLevel_MBeh::OnAdSuccess,
                   &Button_SkipLevel_MBeh::OnAdFail);
}

void Button_SkipLevel_MBeh::OnAdSuccess() {
    _button->object().SetActive(false);
    Scheduler::Run(SkipLevel(RunningGame()));
}
