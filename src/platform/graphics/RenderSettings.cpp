#include "platform/graphics/RenderSettings.h"

#include "platform/core/PerRun.h"
#include "platform/graphics/Camera.h"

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
