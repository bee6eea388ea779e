// The power bar, its border, the tutorial that comes before it, and the points that it gives.
#include "base/ids/AnimIds.h"
#include "base/ids/UiIds.h"
#include "older/audio/Audio.h"
#include "older/core/Model.h"
#include "older/enemies/PlanetView.h"
#include "older/hero/PController.h"
#include "older/hero/PlayerView.h"
#include "older/hero/TimeController.h"
#include "older/hud/CanvasController.h"
#include "older/hud/Panels.h"
#include "platform/time/Clock.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "schema/Contexts.h"

namespace older {
namespace {

constexpr int kPerfect = 100;
constexpr int kCountUpFrames = 20;

// A step that would pass the limit is not taken.
void StepUp(float& value, float step, float limit) {
    if (value + step <= limit) value += step;
}

}  // namespace

float CanvasController::fill() const { return powerBar->fillAmount; }

// EndLevelBorder goes back to currentBorderLevel, while currentBorder climbs from it with the
// enemies.
void CanvasController::StartBorderSettings() {
    currentBorder = currentBorderLevel = _model->PowerBarSettings.startBorderPercent;
}

void CanvasController::SetUpPowerBarSettings() {
    StartBorderSettings();
    currentPowerBarSpeed = _model->PowerBarSettings.startPowerBarSpeed;
    MoveBorder();
}

void CanvasController::StartPowerBar() {
    const PowerBarLevelSettings& settings = _model->PowerBarSettings;
    StepUp(currentPowerBarSpeed, settings.stepPowerBarSpeed, settings.maxPowerBarSpeed);
    // startCoroutine stays set after StopPowerBar, so it takes ResetPowerBar to let the bar run
    // again. A call turned away here has still raised the speed.
    if (startCoroutine || !tutorialShowed) return;
    _powerBarCoroutine = StartRoutine(PlayPowerBar(currentBorder, currentPowerBarSpeed));
}

// Does not stop a swing that is still running, which would fill the bar again from 0; StopPowerBar
// comes first.
void CanvasController::ResetPowerBar() {
    powerBar->fillAmount = 0;
    startCoroutine = false;
}

// Swings up and down, four times as fast at the top as in the lowest quarter.
Routine CanvasController::PlayPowerBar(float borderPercent, float speed) {
    startCoroutine = true;
    // Fixed for the whole run: a border raised meanwhile counts from the next one.
    max = borderPercent;
    powerBar->fillAmount = 0.01f;
    // Unscaled time keeps the pace apart from the time scale, which HideTutorial sets just before
    // it starts the bar.
    float step = speed * (Clock::unscaledDeltaTime() * 5);
    // Has no end of its own and swings until its handle is stopped.
    for (;;) {
        // With a step of 1 the bar moves by 0.01 at a fill of 0.2, by 0.02 at 0.5 and by 0.04 when
        // full. The floor of 1 also lifts it off 0, where four times the fill would be no
        // movement.
        const float next = fill() + std::max(1.f, fill() * 4) / 100 * step;
        powerBar->fillAmount = Math::Clamp01(next);
        if (next >= 1 || next <= 0) step = -step;
        co_await NextFrame();
    }
}

void CanvasController::UpdatePowerBarBorder() {
    if (!playerController->boolHundredPercent) borderComponent->SetEnableBorder();
    // With a border of 90, a step of 4 and a limit of 95, one enemy raises it to 94 and the next
    // leaves it there, since 98 would pass the limit.
    StepUp(currentBorder, _model->PowerBarSettings.stepPlanet, _model->PowerBarSettings.maxBorderPercent);
    MoveBorder();
}

// Drops what the level's enemies added to the border, but leaves the bar's speed as it is.
void CanvasController::EndLevelBorder() {
    audioController->PlayBackMusic(MusicSlot::Level);
    currentBorder = currentBorderLevel;
    MoveBorder();
}

void CanvasController::MoveBorder() {
    // A slide under way has its target fixed already and would pull against the new one.
    _borderCoroutine.Stop();
    _borderCoroutine = StartRoutine(SlideBorder());
}

Routine CanvasController::SlideBorder() {
    constexpr float kPercent = 0.01f;
    co_await RealSeconds(1);
    // Read after the wait, so the border's value at that moment counts. The strip is one percent
    // high: a border of 60 lies between the anchors 0.60 and 0.61.
    const Vec2 bottom(0, currentBorder * kPercent);
    const Vec2 top(1, bottom.y + kPercent);
    // A quarter of the gap goes in a frame, which alone would not quite close it, hence the
    // tolerance. A gap of 0.04 falls below 0.01 after 5 frames.
    while (glm::distance(border->anchorMax, top) > kPercent && glm::distance(border->anchorMin, bottom) > kPercent) {
        border->anchorMax = Math::Lerp(border->anchorMax, top, 0.25f);
        border->anchorMin = Math::Lerp(border->anchorMin, bottom, 0.25f);
        co_await NextFrame();
    }
}

void CanvasController::SetEnablePowerBar() { borderComponent->SetEnableColor(); }

void CanvasController::SetDisableBorder() { borderComponent->SetDisableColor(); }

void CanvasController::ShowTutorial(Contexts& contexts) {
    if (std::exchange(tutorialShowed, true)) return;
    playerController->StopTimeCoroutine();
    TimeController::SetTime(0);
    contexts.Services.WmLayer->ShowLayer(UiNodeIds::Tutorial);
}

void CanvasController::HideTutorial() {
    TutorialHide = true;
    _tutorialHiddenFrame = Clock::frame();
    TimeController::SetTime(kAimingTimeScale);
    StartPowerBar();
}

// Hidden in frame 500, the tutorial lets taps through from frame 501.
bool CanvasController::takesTaps() const { return TutorialHide && Clock::frame() > _tutorialHiddenFrame; }

void CanvasController::AddPoint(int kof) {
    // Rounded up, so a fill of 0.731 gives 74 and one of 0.995 is already perfect.
    int percent = Math::CeilToInt(fill() * 100);
    if (percent >= 2 && _levelSettings->hundredPercentOnly) percent = kPerfect;
    precentLevel = static_cast<float>(percent);

    const auto worth = [this](int base) {
        return Math::CeilToInt(_levelSettings->scoreKof * static_cast<float>(base) *
                               static_cast<float>(_model->number + 1));
    };
    // With scoreKof 1, kof 50 and number 1, a strike of 74 percent is worth 37 * 2 = 74 points. A
    // perfect one is worth 50 * 2, doubled to 200, the same as a strike of a perfect run.
    int points = Math::SaturatingMultiply(worth(percent * kof / 100), percent == kPerfect ? 2 : 1);
    // The strikes of a perfect run count as perfect, although the bar is empty.
    if (playerController->boolHundredPercent) points = worth(2 * kof);

    addingPoints->text = "+" + std::to_string(points);
    addingPointsAnimator->SetTrigger(AnimIds::Show);
    StartRoutine(PointUpdate(0, percent, procent, "%", 0));
    // Takes the score from before this strike, which is added at the end, so the text counts from
    // the old total to the new one.
    StartRoutine(PointUpdate(score, points, scoreText, "", 1.5f));

    if (percent == kPerfect) {
        HundredPercent();
    } else {
        playerController->SetHundredBoolHit();
        if (precentLevel > currentBorder) showPoints->SetTrigger(AnimIds::t_ShowPoints);
    }
    score = Math::SaturatingAdd(score, points);
}

// The suffix is taken by value because the routine outlives the call, and a reference to the
// caller's temporary would dangle after the first wait.
Routine CanvasController::PointUpdate(int from, int gain, Ref<ui::Text> text, std::string suffix, float realDelay) {
    co_await RealSeconds(realDelay);
    for (int64_t frame = 1; frame <= kCountUpFrames; ++frame) {
        // The 64-bit frame widens the product, so a large gain cannot overflow before it is
        // saturated. From 100 with a gain of 50, frame 1 shows 102, frame 10 shows 125 and frame
        // 20 the full 150.
        text->text = std::to_string(Math::Saturate(from + gain * frame / kCountUpFrames)) + suffix;
        co_await NextFrame();
    }
}

void CanvasController::HundredPercent() {
    PController& hero = *playerController;
    if (!hero.boolHundredPercent && !hero.boolBossHundredPercent && !hero.boolHundredEnergy) {
        showPoints->SetTrigger(AnimIds::t_ShowPoints);
    }
    perfect->SetTrigger(AnimIds::t_Perfect);
    AudioController::PlayRandomAudio(_levelSettings->audioSettings.perfectScoreAudios, hero.player->object());
    hero.player->PlayHundredParticle();
    if (!hero.enemy->GetBoolPerfectText()) hero.enemy->PerfectText();
    // Set after the check at the top has read it, so the first perfect strike on such an enemy can
    // still show its points.
    if (hero.enemy->health() > 1) hero.boolBossHundredPercent = true;
    hero.HundredPercent();
}

}  // namespace older
