/*
 * Computes the camera's pose each frame from a stack of views, the oldest at the bottom and the
 * newest on top, and then lays the overrides over it. A change of virtual camera pushes a view
 * that fades in over those below. Views are chosen first, then advanced, then blended, since the
 * blend relies on finished views having dropped what lies beneath them.
 */
#include "platform/animation/cameras/CameraBrain.h"

#include <algorithm>

#include "platform/graphics/Camera.h"
#include "platform/time/Clock.h"

namespace engine {

Ref<CameraBrain> CameraBrain::Main() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->object().Find<CameraBrain>() : Ref<CameraBrain>();
}

Ref<VirtualCamera> CameraBrain::liveCamera() const {
    return _views.empty() ? Ref<VirtualCamera>() : _views.back().camera;
}

// An owner has one entry and keeps its place when it updates it; later owners are blended over
// earlier ones.
void CameraBrain::SetOverride(const void* owner, const Shots& shots) {
    const auto found = std::ranges::find(_overrides, owner, &Override::owner);
    if (found == _overrides.end()) {
        _overrides.push_back({owner, shots});
    } else {
        found->shots = shots;
    }
}

void CameraBrain::ClearOverride(const void* owner) {
    const auto found = std::ranges::find(_overrides, owner, &Override::owner);
    if (found == _overrides.end()) return;

    // A shot that still fills the picture becomes the view to blend away from.
    if (found->shots.upper.weight > 0.5f) _views.assign(1, View{found->shots.upper.camera, {}});
    _overrides.erase(found);
}

void CameraBrain::OnPhase(Phase) {
    const Ref<Camera> camera = object().Get<Camera>();
    const float aspect = camera->narrowestAspect;
    const float seconds = realTime ? Clock::unscaledDeltaTime() : Clock::deltaTime();

    ChooseView(aspect);
    AdvanceViews(seconds, aspect);

    // The object's present pose is the result when there are neither views nor overrides.
    CameraPose pose{object().position(), object().rotation(), camera->fieldOfView};
    for (const View& view : _views) {
        const bool isBottom = &view == &_views.front();
        // The bottom view counts in full. Those above it are unfinished, so their seconds are
        // greater than 0 and the division is valid.
        pose = CameraPose::Blend(pose, view.pose, isBottom ? 1.0f : Eased(blendEase, view.elapsed / view.seconds));
    }
    for (const Override& each : _overrides) {
        for (const Shots::Layer& layer : {each.shots.lower, each.shots.upper}) {
            if (layer.camera) pose = CameraPose::Blend(pose, layer.camera->CurrentPose(aspect), layer.weight);
        }
    }

    object().SetPosition(pose.position);
    object().SetRotation(pose.rotation);
    camera->fieldOfView = pose.fieldOfView;
    // The shake is handed over apart from the position, so it does not leak into the pose that the
    // next frame starts from.
    camera->shakeOffset = AdvanceImpulses(seconds, pose.position);
}

void CameraBrain::ChooseView(float aspect) {
    // A destroyed camera went with its scene, and there is nothing to blend away from.
    if (!liveCamera()) _views.clear();

    const Ref<VirtualCamera> chosen = VirtualCamera::Highest();
    // Only the newest view is compared, so a camera chosen again in mid-blend is pushed a second
    // time and blends in from the current mix.
    if (chosen && chosen != liveCamera()) {
        _views.push_back({chosen, chosen->CurrentPose(aspect), chosen->blendSeconds.value_or(blendSeconds)});
    }
}

void CameraBrain::AdvanceViews(float seconds, float aspect) {
    // Newest first: a view whose camera was destroyed during the blend rides along with the next.
    Vec3 travel(0.0f);
    for (auto view = _views.rbegin(); view != _views.rend(); ++view) {
        if (view->camera) {
            const CameraPose pose = view->camera->CurrentPose(aspect);
            travel = pose.position - view->pose.position;
            view->pose = pose;
        } else {
            view->pose.position += travel;
        }

        view->elapsed += seconds;
        if (view->elapsed >= view->seconds) {
            // The base of a reverse iterator lies one past its element, hence the minus one. In a
            // stack of A, B and C, a finished B drops A and becomes the bottom. Erasing
            // invalidates the iterators, so the loop must end here.
            _views.erase(_views.begin(), view.base() - 1);
            break;
        }
    }
}

Vec3 CameraBrain::AdvanceImpulses(float seconds, Vec3 listener) {
    Vec3 offset(0.0f);
    for (Impulse& impulse : _impulses) {
        impulse.elapsed += seconds;
        offset += impulse.OffsetAt(listener);
    }
    // Expired impulses are removed after the sum, so each still counts in the frame in which it
    // runs out.
    std::erase_if(_impulses, [](const Impulse& impulse) { return impulse.elapsed >= impulse.seconds; });
    return offset;
}

}  // namespace engine
