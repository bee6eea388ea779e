// Pictures that the interface can show.
#pragma once

#include "platform/content/Asset.h"
#include "platform/scene/SceneObject.h"

namespace engine {

struct Sprite : Asset {};

// An icon of a template's meshes, framed to fill a square. The template is drawn as written; no copy is made.
struct ModelSprite : Sprite {
    Ref<SceneObject> model;
    Vec3 angle{12, 25, 0};  // of the camera, in degrees; (0, 0, 0) looks along +z
    float zoom = 1;
    int size = 256;  // pixels
    FIELDS(model, angle, zoom, size)
};

}  // namespace engine
