/*
 * Fills the one shared RenderSettings from the scene. Applying a Palette overwrites only the
 * fields that it sets, so a later palette layers over an earlier one. Enabled DirectionalLights
 * stand in a roster, from which Main picks the last and Cast turns its fields into shadow
 * settings.
 */
#include "platform/graphics/RenderSettings.h"

#include <algorithm>

#include "platform/core/PerRun.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Roster.h"

namespace engine {

RenderSettings& RenderSettings::current() { return PerRun<RenderSettings>(); }

void Palette::Apply() {
    RenderSettings& settings = RenderSettings::current();
    settings.fogColor = horizon.value_or(settings.fogColor);
    settings.sky = sky.value_or(settings.sky);
    settings.lighting = lighting.value_or(settings.lighting);
    settings.fogDensity = fogDensity.value_or(settings.fogDensity);
    settings.fogFreeDistance = fogFreeDistance.value_or(settings.fogFreeDistance);
    if (const Ref<Camera> camera = Camera::Main(); camera && camera->showsSky && horizon)
        camera->backgroundColor = *horizon;
}

Ref<DirectionalLight> DirectionalLight::Main() {
    const auto& lights = Roster<DirectionalLight>::members();
    return lights.empty() ? nullptr : lights.back();
}

Shadows DirectionalLight::Cast() const {
    if (!shadows) return {};
    // Pulls odd field values into range: a strength of 1.5 becomes 1, and a distance of 0 becomes
    // 1.
    return {.strength = std::clamp(shadowStrength, 0.0f, 1.0f), .distance = std::max(shadowDistance, 1.0f)};
}

void DirectionalLight::OnEnable() { Roster<DirectionalLight>::Join(*this); }

void DirectionalLight::OnDisable() { Roster<DirectionalLight>::Leave(*this); }

}  // namespace engine
