// Displays, screens and the reload. The power bar and its points are in CanvasControllerBar.cpp.
#include "older/hud/CanvasController.h"

#include "base/config/SavedValues.h"
#include "base/ids/AnimIds.h"
#include "older/audio/Audio.h"
#include "older/camera/CameraController.h"
#include "older/core/Model.h"
#include "older/hero/PController.h"
#include "older/hero/PlayerView.h"
#include "older/hud/Panels.h"
#include "older/shop/Helmets.h"
#include "platform/animation/Timeline.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Scheduler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace older {
namespace {

void Replay(const Ref<TimelineDirector>& timeline) {
    timeline->Stop();
    timeline->Play();
}

// A trigger that is set during a transition would play the same thing once more.
void DropTriggersInTransition(const Ref<Animator>& animator, std::initializer_list<int> triggers) {
    if (!animator || !animator->IsInTransition()) return;
    for (const int trigger : triggers) animator->ResetTrigger(trigger);
}

void SetColorAudioButtons(const std::vector<Ref<ui::Image>>& images, const Color& color) {
    for (const Ref<ui::Image>& image : images) image->color = color;
}

}  // namespace

void CanvasController::OnStart() {
    const Ref<ApplicationScript> app = ApplicationScript::Find();
    _model = app->model;
    _view = app->view;
    _levelSettings = _model->currentLevelSettings;
    shopDataComponent = Scenes::FindFirst<ShopDateComponent>();

    if (_levelSettings->reset) {
        for (const char* key : {PrefKeys::Best, PrefKeys::GameCount, PrefKeys::CoinCount}) Prefs::SetInt(key, 0);
    }
    _energy->fillAmount = 0;
    ShowCoins();
    SetUpPowerBarSettings();
}

// A game is counted when the canvas goes, so a reload counts as well as a quit. The sum saturates,
// and a full counter stays where it is instead of wrapping round to a negative number.
void CanvasController::OnDestroy() {
    Prefs::SetInt(PrefKeys::GameCount, Math::SaturatingAdd(SavedValues::ReadCount(PrefKeys::GameCount), 1));
    Prefs::Flush();  // The last scene goes after the store has been written for the quit.
}

void CanvasController::Update() {
    DropTriggersInTransition(showPoints, {AnimIds::t_ShowPoints, AnimIds::t_Perfect});
    DropTriggersInTransition(_energyAnimator, {AnimIds::t_GetEnergy});
    DropTriggersInTransition(_flashImageAnimator, {AnimIds::t_flash, AnimIds::t_flashMini});
}

// The best score is written before it is read back, so a new record shows at once: with 50 stored
// and a score of 80, both texts read 80.
void CanvasController::SaveScore() {
    if (SavedValues::ReadCount(PrefKeys::Best) < score) Prefs::SetInt(PrefKeys::Best, score);
    currentScore->text = std::to_string(score);
    bestScore->text = std::to_string(SavedValues::ReadCount(PrefKeys::Best));
}

void CanvasController::AddCoins(int coins) {
    // Without a coin text nothing is added to the shop's count either, since this leaves before
    // the sum.
    if (!_coinsCount) return;
    shopInfo->coinsCount = Math::SaturatingAdd(shopInfo->coinsCount, coins);
    ShowCoins();
}

void CanvasController::ShowCoins() {
    if (_coinsCount) _coinsCount->text = std::to_string(shopInfo->coinsCount);
}

void CanvasController::SetEnergy(float energy) {
    // A value above 1 is dropped whole, not clamped, and an easing already running goes on to its
    // old goal.
    if (energy > 1) return;
    _energyCoroutine.Stop();
    _energyCoroutine = StartRoutine(StartSettingEnergy(energy));
    _energyAnimator->SetTrigger(AnimIds::t_GetEnergy);
}

Routine CanvasController::StartSettingEnergy(float energy) {
    // The loop ends on exact equality, which is reached because MoveTowards never oversteps and
    // lands on the goal itself. From 0 to 0.4 the fill goes 0.15, 0.3, 0.4. The step is per frame,
    // so the pace follows the frame rate.
    while (_energy->fillAmount != energy) {
        _energy->fillAmount = Math::MoveTowards(_energy->fillAmount, energy, 0.15f);
        co_await NextFrame();
    }
}

void CanvasController::WrongTap() { _wrongAnimator->SetTrigger(AnimIds::Show); }

void CanvasController::StartFlash() {
    if (_flashImageAnimator) _flashImageAnimator->SetTrigger(AnimIds::t_flash);
}

void CanvasController::StartFlashMini() {
    if (_flashImageAnimator) _flashImageAnimator->SetTrigger(AnimIds::t_flashMini);
}

void CanvasController::ShoveGameUI() {
    timelines.at(HudTimeline::Game)->Play();
    RebuildPlanetImages();
}

void CanvasController::ShowLevelInfo() {
    // Levels are numbered from 0 inside and from 1 on the screen.
    _levelEndText->text = std::to_string(_model->number + 1);
    _levelEndAnimator->SetTrigger(AnimIds::t_Level);
}

// The former routine is stopped first, as two at once would add and remove icons in the same list.
// One that is cut off halfway leaves icons behind, and the new one clears them. The planet count
// is taken now, before the wait of two seconds, so a later change needs another call.
void CanvasController::RebuildPlanetImages() {
    planetsCoroutine.Stop();
    planetsCoroutine = StartRoutine(SetupPlanetImages(_model->CurrentPlanetCount));
}

Routine CanvasController::SetupPlanetImages(int planetCount) {
    co_await RealSeconds(2);
    while (!planets.empty()) {
        // The object is destroyed while the list still holds its handle; popping first would lose
        // the way to it. One icon goes in each frame, which spreads the work.
        planets.back()->object().Destroy();
        planets.pop_back();
        co_await NextFrame();
    }
    for (int i = 0; i < planetCount; ++i) {
        planets.push_back(Instantiate(planetImagePrefab, planetGridTransform));
        // A perfect run can destroy a planet before its icon is there.
        if (i < count) planets.back()->SetTrigger(AnimIds::Wasted);
        co_await NextFrame();
    }
}

// Counts the planet even when its icon does not exist yet, and SetupPlanetImages then marks the
// icons below count as they appear. After the last planet the count returns to 0: with five, the
// fifth call finds 4 and leaves 0.
void CanvasController::DestroyPlanet() {
    if (count < std::ssize(planets)) planets[count]->SetTrigger(AnimIds::Wasted);
    if (++count >= _model->CurrentPlanetCount) count = 0;
}

void CanvasController::HidePlanetImages() {
    for (const Ref<Animator>& icon : planets) icon->SetTrigger(AnimIds::Hide);
}

void CanvasController::StartBossUI() {
    bossHP->fillAmount = 1;
    HidePlanetImages();
    Replay(timelines.at(HudTimeline::BossComes));
    audioController->PlayBackMusic(MusicSlot::Boss);
}

// The bar takes the value as a fraction, where 1 is full. Each call with 0 or less replays the
// death timeline, so it should come once for a boss.
void CanvasController::SetBossHP(float hp) {
    bossHP->fillAmount = hp;
    if (hp <= 0) Replay(timelines.at(HudTimeline::BossDies));
}

// The icons and the level text read the model during this call, so it has to hold the level that
// is to be shown by then.
void CanvasController::LevelRing() {
    RebuildPlanetImages();
    Replay(timelines.at(HudTimeline::LevelRing));
    ShowLevelInfo();
    SetUpPowerBarSettings();
    playerController->ClearLevelPoints();
    InforamationManager::SaveNow();  // The level is won, and so a kill from here on loses none of it.
}

void CanvasController::ShowDieUI() {
    SaveScore();
    InforamationManager::SaveNow();
    audioController->PlayBackMusic(MusicSlot::Continue);
    // The exchange reads the old flag and sets it in one step. The first death gets its own
    // timeline; a later one finds the flag set and goes on to RestartButtons at once.
    if (std::exchange(bTryAgain, true)) {
        timelines.at(HudTimeline::LaterDeath)->Play();
        RestartButtons();
    } else {
        timelines.at(HudTimeline::FirstDeath)->Play();
    }
    HidePlanetImages();
}

void CanvasController::TryAgainYes() { _continiousScript->StopMovePlayer(); }

void CanvasController::TryAgainNo() {
    AudioController::PlayRandomAudio(_levelSettings->audioSettings.buttonAudio, _view->player->object());
    RestartButtons();
    PlayRestartTimeline();
    _continiousScript->StopMovePlayer();
}

// Coming back from the shop uses up only the shop flag and leaves _restart alone, so the restart
// timeline can still play on a later call. That one plays a single time, however often this is
// called.
void CanvasController::PlayRestartTimeline() {
    if (_levelSettings->gameState.isShopOpen) {
        TimelineShopMange(ShopTimeline::BackFromGift);
        _levelSettings->gameState.isShopOpen = false;
    } else if (!std::exchange(_restart, true)) {
        timelines.at(HudTimeline::Restart)->Play();
    }
}

// With a dead hero, any shop timeline also starts the reload of the scene. Calling this repeatedly
// is no trouble, because RestartButton lets only its first call through.
void CanvasController::TimelineShopMange(int index) {
    GameStateInformation& state = _levelSettings->gameState;
    if (!state.isPlayerLive) {
        state.isShopOpen = true;
        RestartButton();
    }
    Replay(timelinesShop.at(index));

    if (index == ShopTimeline::Open || index == ShopTimeline::Close) {
        const bool opens = index == ShopTimeline::Open;
        shopDataComponent->isShopOpened = opens;
        // Opening stops the closing timeline and the other way round, so the two do not run
        // against each other.
        timelinesShop.at(opens ? ShopTimeline::Close : ShopTimeline::Open)->Stop();
        _view->camera->cameraAnimator->SetTrigger(opens ? AnimIds::t_ShowShop : AnimIds::t_HideShop);
        shopBackAnimator->SetTrigger(opens ? AnimIds::t_Show : AnimIds::t_Hide);
    } else if (index == ShopTimeline::Gift) {
        state.isShopOpen = true;
    }
}

void CanvasController::PlayOptionsTimeline(int index) { Replay(timelinesOptions.at(index)); }

void CanvasController::ApplyStartAudioButtons(const OptionsInfo& options) {
    SetColorAudioButtons(buttonsMussic, options.isMussicActive ? options.isActive : options.unActive);
    SetColorAudioButtons(buttonsSound, options.isSoundActive ? options.isActive : options.unActive);
}

// Only the first call goes on; another would unload and load the scene a second time. The level
// number and the restart flag are stored before the reload begins, while the canvas and its model
// are still there.
void CanvasController::RestartButton() {
    if (std::exchange(_isReloading, true)) return;
    _model->SaveLevelNumber();
    _levelSettings->gameState.isGameRestarted = true;
    Prefs::SetInt(PrefKeys::StartBG, 0);
    Scheduler::Run(ReloadGameScene());  // Not a routine of this behaviour, which it outlives.
}

// Uses no member on purpose: the canvas goes with the old scene, and touching it after a wait
// would reach a destroyed object. The shared pointer keeps the load's state alive between frames,
// and the scene is made active only once it is fully loaded.
Routine CanvasController::ReloadGameScene() {
    Scenes::Unload(kGameScene);
    const std::shared_ptr<SceneLoad> load = Scenes::Load(kGameScene);
    while (!load->isDone) co_await NextFrame();
    Scenes::SetActive(load->scene);
}

}  // namespace older
