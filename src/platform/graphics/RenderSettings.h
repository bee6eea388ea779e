// The light, fog and sky of everything that is drawn, and the behaviour by which a scene chooses them.
#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

namespace engine {

struct Lighting {
    // Where the light stands as seen from the camera, so that the subject is lit well in every shot.
    Vec3 from{-0.45f, 0.6f, -0.66f};
    Color color{0.52f, 0.5f, 0.42f, 1};
    Color ambientUp{0.62f, 0.64f, 0.72f, 1};  // on faces that look up
    Color ambientDown{0.5f, 0.47f, 0.6f, 1};  // on faces that look down
    Color rim{1, 1, 1, 0.16f};                // added at outlines; alpha is its strength
    FIELDS(from, color, ambientUp, ambientDown, rim)
};

// The colours at the top and bottom of the screen. They are laid, by their alpha, over the camera's background
// colour, which is what remains in the middle.
struct Sky {
    Color top{0, 0, 0, 0};
    Color bottom{0, 0, 0, 0};
    FIELDS(top, bottom)
};

// The sun's shadows, as the scene's DirectionalLight asks for them.
struct Shadows {
    float strength = 0;    // how much of the sun's light a shadow takes away; 0 draws none
    float distance = 150;  // from the camera; they fade out over the last quarter of it
};

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
    static RenderSettings& current();

    Lighting lighting;
    Sky sky;
    Shadows shadows;  // set for each picture from the light

    bool fog = true;
    FogMode fogMode = FogMode::Exponential;
    Color fogColor{0.55f, 0.78f, 0.98f, 1};  // the sky is laid over it, as over the background
    float fogDensity = 0;                    // for each unit of distance, in the exponential modes
    float fogFreeDistance = 70;              // the exponential modes begin this far off, which keeps the subject crisp
    float fogStartDistance = 0;              // in the linear mode
    float fogEndDistance = 300;
};

// Gives the picture its scene's colours, whenever it is enabled. What it leaves unset stays as it was.
struct Palette : Behaviour {
    std::optional<Color> horizon;  // of the fog and of the main camera's background
    std::optional<Sky> sky;
    std::optional<Lighting> lighting;
    std::optional<float> fogDensity;
    std::optional<float> fogFreeDistance;
    FIELDS(horizon, sky, lighting, fogDensity, fogFreeDistance)

    void Apply();

    void OnEnable() override { Apply(); }
    // A camera of the same scene may not have been enabled the first time.
    void OnStart() override { Apply(); }
};

// The scene's sun, which shines as the lighting says. It decides whether that light casts shadows. Of the enabled
// lights the one enabled last speaks for the picture; with none, nothing casts a shadow.
struct DirectionalLight : Behaviour {
    bool shadows = false;
    float shadowStrength = 0.5f;  // how much of its light a shadow takes away, from 0 to 1
    float shadowDistance = 150;   // from the camera
    FIELDS(shadows, shadowStrength, shadowDistance)

    [[nodiscard]] static Ref<DirectionalLight> Main();
    // None while `shadows` is off.
    [[nodiscard]] Shadows Cast() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
