// A ribbon that follows its object through the world, always facing the camera, and thins out behind it.
#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/Renderer.h"

namespace engine {

class Trail : public Renderer {
public:
    float seconds = 0.3f;  // how long a point of the ribbon lasts
    float width = 1;       // at the object, in world units
    float endWidth = 0;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float hardness = 2;    // of the sides: 1 is a glow, 8 is crisp
    float minStep = 0.5f;  // the object must move this far to leave a new point
    float maxStep = 150;   // a longer move in one frame is a jump, and starts the ribbon anew
    bool realTime = false;
    FIELDS(FieldsOf<Renderer>(*this), seconds, width, endWidth, startColor, endColor, hardness, minStep, maxStep,
           realTime)

    void Clear() { _points.clear(); }

    void Draw(DrawList& list) const override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Point {
        Vec3 position;
        float age;
    };

    std::vector<Point> _points;  // oldest first
    mutable std::shared_ptr<Geometry> _ribbon;
};

}  // namespace engine
