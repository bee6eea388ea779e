// The older game's interface: the power bar and its border, points and coins, the planet icons and the boss's life, the
// screens of death and shop, and the reload of the scene.
#pragma once

#include <string>

#include "older/core/OlderRoot.h"
#include "older/settings/LevelSettings.h"
#include "older/settings/Saves.h"

namespace engine {
class Animator;
}
class Contexts;
namespace engine {
class TimelineDirector;
}

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace older {

class BorderComponent;
class ContiniousScript;
class ShopDateComponent;

// Places in `timelines` and `timelinesShop`. Plain numbers, since content names them too.
namespace HudTimeline {
enum : int { Game, BossComes, LaterDeath, FirstDeath, Restart, LevelRing, BossDies = 8 };
}
namespace ShopTimeline {
enum : int { Open, Close, Gift, BackFromGift };
}

class CanvasController : public Controller {
public:
    std::vector<Ref<TimelineDirector>> timelines, timelinesShop, timelinesOptions;
    Ref<ui::Image> powerBar, bossHP, _energy;
    Ref<ui::RectTransform> border;
    Ref<BorderComponent> borderComponent;
    Ref<ContiniousScript> _continiousScript;
    Ref<ShopInfo> shopInfo;
    Ref<Animator> _energyAnimator, showPoints, addingPointsAnimator, perfect, _levelEndAnimator, _flashImageAnimator,
        shopBackAnimator, _wrongAnimator;
    Ref<ui::Text> _levelEndText, addingPoints, procent, currentScore, bestScore, _coinsCount, scoreText;
    Ref<Animator> planetImagePrefab;
    Ref<SceneObject> planetGridTransform;
    std::vector<Ref<ui::Image>> buttonsMussic, buttonsSound;
    FIELDS(timelines, timelinesShop, timelinesOptions, powerBar, bossHP, _energy, border, borderComponent,
           _continiousScript, shopInfo, _energyAnimator, showPoints, addingPointsAnimator, perfect, _levelEndAnimator,
           _flashImageAnimator, shopBackAnimator, _wrongAnimator, _levelEndText, addingPoints, procent, currentScore,
           bestScore, _coinsCount, scoreText, planetImagePrefab, planetGridTransform, buttonsMussic, buttonsSound)

    float max = 0;           // The percentage that a tap has to reach on the running bar.
    float precentLevel = 0;  // That of the last strike.
    int score = 0;
    bool TutorialHide = false;

    // The power bar. It does not run before the tutorial has been shown, nor twice without a reset.
    [[nodiscard]] float fill() const;
    [[nodiscard]] bool isPowerBarRunning() const { return _powerBarCoroutine.isRunning(); }
    void StartPowerBar();
    void StopPowerBar() { _powerBarCoroutine.Stop(); }
    void ResetPowerBar();
    // Raises the border for a new enemy.
    void UpdatePowerBarBorder();
    void EndLevelBorder();
    void SetEnablePowerBar();
    void SetDisableBorder();

    // Once in each load of the scene, with time stopped.
    void ShowTutorial(Contexts& contexts);
    void HideTutorial();
    // From the frame after the tutorial, so that the press which hides it is no tap.
    [[nodiscard]] bool takesTaps() const;

    // Scores a strike from the bar's fill; `kof` is what a full bar is worth.
    void AddPoint(int kof);
    void SaveScore();
    void AddCoins(int coins);
    void ShowCoins();
    void SetEnergy(float energy);
    void WrongTap();
    void StartFlash();
    void StartFlashMini();

    // The level.
    void ShoveGameUI();
    void ShowLevelInfo();
    void DestroyPlanet();
    void StartBossUI();
    void SetBossHP(float hp);
    void LevelRing();

    // Screens.
    void ShowDieUI();
    void TryAgainYes();
    void TryAgainNo();
    // The buttons of the restart screen, which need nothing set up in this version.
    void RestartButtons() {}
    void EndGamePanel() { PlayRestartTimeline(); }
    void PresentToRestartPanel() { PlayRestartTimeline(); }
    // While the hero is dead, the scene is reloaded and the shop opens there.
    void TimelineShopMange(int index);
    void PlayOptionsTimeline(int index);
    void ApplyStartAudioButtons(const OptionsInfo& options);
    // Reloads the scene, to go on at the beginning of the present level.
    void RestartButton();

private:
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

    // Back to the level's first border; the other also resets the bar's speed.
    void StartBorderSettings();
    void SetUpPowerBarSettings();
    Routine PlayPowerBar(float borderPercent, float speed);
    void MoveBorder();
    Routine SlideBorder();
    void HundredPercent();
    static Routine PointUpdate(int from, int gain, Ref<ui::Text> text, std::string suffix, float realDelay);
    Routine StartSettingEnergy(float energy);

    void RebuildPlanetImages();
    Routine SetupPlanetImages(int planetCount);
    void HidePlanetImages();
    void PlayRestartTimeline();
    static Routine ReloadGameScene();

    Ref<Model> _model;
    Ref<View> _view;
    Ref<LevelSettings> _levelSettings;
    Ref<ShopDateComponent> shopDataComponent;

    float currentBorder = 0;  // For the next run of the bar.
    float currentBorderLevel = 0;
    float currentPowerBarSpeed = 0;
    bool startCoroutine = false;  // The bar has run since its last reset.
    bool tutorialShowed = false;
    int64_t _tutorialHiddenFrame = 0;

    std::vector<Ref<Animator>> planets;
    int count = 0;           // The icon of the next planet to be destroyed.
    bool bTryAgain = false;  // The one chance to continue has been offered.
    bool _restart = false;   // The restart screen has been shown.
    bool _isReloading = false;
    RoutineHandle _powerBarCoroutine, _borderCoroutine, _energyCoroutine, planetsCoroutine;
};

}  // namespace older
