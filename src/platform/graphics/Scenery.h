// Things that only move for the eye.
#pragma once

#include <vector>

#include "platform/graphics/Renderer.h"

namespace engine {

// Scatters meshes around the vertical line through its object, repeating above and below the camera without end.
// The pieces are no objects: each is worked out as it is drawn, so they cost nothing without a picture.
class Scenery : public Renderer {
public:
    std::vector<Ref<Mesh>> meshes;
    int count = 40;           // pieces in one repeat
    float height = 1200;      // of one repeat; pieces shrink away toward its ends, so that none pops up
    Vec2 distance{120, 400};  // least and greatest, from the line
    float arc = 360;          // degrees that they spread over, centred on +z
    Vec2 size{1};
    float tilt = 0;  // degrees that a piece may lean
    float spin = 0;  // degrees a second, at most
    float rise = 0;  // units a second
    int seed = 0;
    FIELDS(FieldsOf<Renderer>(*this), meshes, count, height, distance, arc, size, tilt, spin, rise, seed)

    void Draw(DrawList& list) const override;
};

// Turns its object steadily, and sways it about the place where it started.
class SpinAndBob : public Behaviour {
public:
    Vec3 spin{0};      // degrees a second, about the object's own axes
    Vec3 bob{0};       // the furthest offset
    float period = 2;  // seconds of one sway, there and back
    float phase = 0;   // the share of a period that it starts at
    bool realTime = false;
    FIELDS(spin, bob, period, phase, realTime)

    void Update() override;

private:
    Vec3 _offset{0};
};

}  // namespace engine
