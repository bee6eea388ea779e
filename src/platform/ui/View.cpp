#include "platform/ui/View.h"

#include <fmt/core.h>

#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Screen.h"
#include "platform/time/Clock.h"

namespace engine {

namespace ui {
namespace {

std::vector<Ref<View>> FindViewsOrWarn(std::string_view category, std::string_view name) {
    std::vector<Ref<View>> views = FindViews(category, name);
    if (views.empty()) Log::Warning(fmt::format("There is no view \"{}\" of the category \"{}\"", name, category));
    return views;
}

float Advance(float progress, float goal, float seconds) {
    return seconds > 0 ? Math::MoveTowards(progress, goal, Clock::unscaledDeltaTime() / seconds) : goal;
}

}  // namespace

void HiddenPose::Apply(Surroundings& surroundings, float progress) const {
    if (progress >= 1) return;
    // Cubic, so that things arrive gently and leave gathering speed.
    const float away = (1 - progress) * (1 - progress) * (1 - progress);
    if (fade) surroundings.alpha *= progress;
    surroundings.toScreen = surroundings.toScreen * Affine::From({0, 0}, 0, Vec2(Math::Lerp(1, scale, away)));
    surroundings.toScreen.origin += slide * Screen::current().size() * away;
}

void View::Show(bool instant) {
    FinishStartUp();
    const bool isNewShowing = !isShown();
    const float leftOver = object().activeSelf() ? _progress : 0;
    if (isNewShowing) Deactivate();

    _state = State::Shown;
    _progress = instant || show.seconds <= 0 ? 1 : leftOver;
    if (!isNewShowing) return;
    object().SetActive(true);
    onShow.Invoke();
}

void View::Hide(bool instant) {
    FinishStartUp();
    const bool wasShown = isShown();
    if (instant || hide.seconds <= 0 || !isActiveAndEnabled()) {
        Deactivate();
    } else {
        _state = State::Hiding;
    }
    if (wasShown) onHide.Invoke();
}

void View::FinishStartUp() {
    if (_state != State::StartingUp) return;
    object().SetActive(true);
    for (const Ref<View>& inner : object().FindAllInChildren<View>(/*includeInactive=*/true)) {
        if (&*inner != this) inner->FinishStartUp();
    }
    Deactivate();
}

void View::Affect(Surroundings& surroundings, const Rect&) const {
    if (_state == State::StartingUp) surroundings.clip = {};
    surroundings.takesPresses &= _state == State::Shown;
    (_state == State::Hiding ? hide : show).pose.Apply(surroundings, _progress);
}

void View::OnEnable() {
    // Activated from outside, which counts as an instant showing.
    if (_state != State::Hidden) return;
    _state = State::Shown;
    _progress = 1;
}

void View::OnDisable() {
    if (_state == State::Hiding) Deactivate();
}

void View::Update() {
    if (_state == State::Shown) {
        _progress = Advance(_progress, 1, show.seconds);
    } else if (_state == State::Hiding) {
        _progress = Advance(_progress, 0, hide.seconds);
        if (_progress == 0) Deactivate();
    }
}

void View::Deactivate() {
    _state = State::Hidden;
    _progress = 0;
    object().SetActive(false);
}

void ViewPart::Affect(Surroundings& surroundings, const Rect&) const {
    if (const Ref<View> view = object().FindInParents<View>()) pose.Apply(surroundings, view->progress());
}

std::vector<Ref<View>> FindViews(std::string_view category, std::string_view name) {
    std::vector<Ref<View>> views = Scenes::FindAll<View>(/*includeInactive=*/true);
    std::erase_if(views, [&](const Ref<View>& view) { return view->category != category || view->viewName != name; });
    return views;
}

void ShowView(std::string_view category, std::string_view name, bool instant) {
    for (const Ref<View>& view : FindViewsOrWarn(category, name)) view->Show(instant);
}

void HideView(std::string_view category, std::string_view name, bool instant) {
    for (const Ref<View>& view : FindViewsOrWarn(category, name)) view->Hide(instant);
}

}  // namespace ui

}  // namespace engine
