// Pictures of a single model, as icons and previews need them.
#pragma once

#include "platform/graphics/DrawList.h"
#include "platform/scene/SceneObject.h"

namespace engine {

// Adds the renderers on and under `model`, whether or not the model itself is active or in a scene.
void DrawModel(DrawList& list, SceneObject& model);

// Finds the view from one angle in which all that it was shown fills the picture, but for a thin margin.
class Framing {
public:
    // The angle is the camera's, in degrees.
    Framing(Vec3 angle, float aspect);

    // Takes in the model as it stands now.
    Framing& Include(SceneObject& model);
    [[nodiscard]] View Fit(float zoom = 1) const;

private:
    View _view;  // at the origin
    // In the view's axes: where the four sides of the picture, pushed against the models, cross z = 0.
    Vec2 _low{INFINITY};
    Vec2 _high{-INFINITY};
    float _nearest = INFINITY;
    float _farthest = -INFINITY;
};

}  // namespace engine
