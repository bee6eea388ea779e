// Views: the windows and panels that are shown and hidden by name. A hidden view's object is inactive, so the
// behaviours in it hear of each showing through OnEnable and OnDisable. Transitions run in real time and move only the
// picture, never the objects.
//
// A view is authored active. It is enabled with its scene and hidden again before anything in it has started.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/CallList.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Element.h"

namespace engine {

namespace ui {

// How something looks at the hidden end of a transition.
struct HiddenPose {
    bool fade = false;
    Vec2 slide{0, 0};  // in screens: (0, -1) is one screen down
    float scale = 1;
    FIELDS(fade, slide, scale)

    // `progress` runs from 0, hidden, to 1, shown.
    void Apply(Surroundings& surroundings, float progress) const;
};

struct Transition {
    float seconds = 0;
    HiddenPose pose;
    FIELDS(seconds, FieldsOf(pose))
};

class View : public Element {
public:
    std::string category = "General";
    std::string viewName;
    Transition show;
    Transition hide;
    // Run as a showing or a hiding begins; not at start-up.
    CallList onShow;
    CallList onHide;
    FIELDS(category, viewName, show, hide, onShow, onHide)

    // A view that is still hiding is disabled and enabled again, so that each showing starts afresh.
    void Show(bool instant = false);
    // It takes no presses from now on.
    void Hide(bool instant = false);
    // Call lists name these two "Show" and "Hide".
    void ShowAnimated() { Show(); }
    void HideAnimated() { Hide(); }

    // Shown, or on its way there.
    [[nodiscard]] bool isShown() const { return _state == State::Shown && object().activeSelf(); }
    [[nodiscard]] float progress() const { return _progress; }

    // Ends the start-up of a view that has not been through it, and of the views inside it.
    void FinishStartUp();

    [[nodiscard]] int startOrder() const override { return kStartOrder; }
    void Affect(Surroundings& surroundings, const Rect& rect) const override;

    static constexpr int kStartOrder = std::numeric_limits<int>::min();

private:
    enum class State { StartingUp, Hidden, Shown, Hiding };

    void OnEnable() override;
    void OnStart() override { FinishStartUp(); }
    void OnDisable() override;
    void Update() override;
    void Deactivate();

    State _state = State::StartingUp;
    float _progress = 0;
};

// Gives a part of a view a movement of its own: a panel that slides in while the shade behind it only fades.
class ViewPart : public Element {
public:
    HiddenPose pose;
    FIELDS(FieldsOf(pose))

    void Affect(Surroundings& surroundings, const Rect& rect) const override;
};

// The views of that name in the loaded scenes, hidden ones too.
[[nodiscard]] std::vector<Ref<View>> FindViews(std::string_view category, std::string_view name);
void ShowView(std::string_view category, std::string_view name, bool instant = false);
void HideView(std::string_view category, std::string_view name, bool instant = false);

}  // namespace ui

}  // namespace engine
