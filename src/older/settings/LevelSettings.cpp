/*
 * Copies stored tuning onto a camera's shake component and into the current render settings,
 * whenever a caller asks for it.
 */
#include "older/settings/LevelSettings.h"

#include "platform/animation/cameras/Shakes.h"
#include "platform/graphics/RenderSettings.h"

namespace older {

void CameraShakeSettings::SetUpCameraShakeSettings(CameraShake& component, float scale) const {
    component.numberOfShakes = numberOfShakes;
    component.shakeAmount = shakeAmount;
    component.rotationAmount = rotationAmount;
    component.distance = distance * scale;
    component.speed = speed;
    component.decay = decay;
    component.uiShakeModifier = uiShakeModifier;
    // Comes last, so that the shake starts with the values set above.
    component.Shake();
}

void FogSettings::SetFallFogSettings() const {
    RenderSettings& render = RenderSettings::current();
    render.fog = m_isEnable;
    render.fogMode = FogMode::Exponential;
    render.fogDensity = startDensity;
}

}  // namespace older
