// Types that only hold their fields. No shipped scene uses them.
#pragma once

#include "platform/content/Asset.h"
#include "platform/graphics/Gradient.h"
#include "platform/scene/SceneObject.h"
#include "schema/UsingEngine.h"

namespace older {

class HelmetSelectorComponent;

struct ShowVideoButtons : Behaviour {
    Ref<HelmetSelectorComponent> selector;
    FIELDS(selector)

    // The older game shows no advertisements.
    void ShowADSButton() {}
};

class EffectsParticleSystemScaler : public Behaviour {
public:
    float particlesScale = 1;
    FIELDS(particlesScale)

    float oldScale = 0;

private:
    void OnStart() override { oldScale = particlesScale; }
};

struct TestCompression : Behaviour {};

struct RampAsset : Asset {
    Gradient gradient;
    int size = 16;
    bool up = false;
    bool overwriteExisting = true;
    FIELDS(gradient, size, up, overwriteExisting)
};

struct CollisionInfo {
    struct RayHit {
        Ref<SceneObject> object;
        Vec3 point, normal;
        float distance = 0;
    };

    RayHit Hit;
};

}  // namespace older
