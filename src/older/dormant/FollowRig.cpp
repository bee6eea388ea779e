/*
 * In each physics step the rig closes part of the gap to its target, then the camera's distance
 * passes through a damped spring and a clamp. Nothing moves until both IsMoved and a target are
 * set.
 */
#include "older/dormant/FollowRig.h"

#include <fmt/core.h>

#include "platform/core/Log.h"
#include "platform/graphics/Camera.h"
#include "platform/time/Clock.h"

namespace older {
namespace {

// One step of a critically damped spring that takes about `smoothTime` to arrive.
float SmoothDamp(float value, float target, float& velocity, float smoothTime, float seconds) {
    // The floor keeps a zero smoothTime from dividing by zero. A smoothTime of 0.4 gives a
    // stiffness of 5.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * seconds);
    const float gap = value - target;
    const float drift = (velocity + stiffness * gap) * seconds;
    velocity = (velocity - stiffness * drift) * decay;
    // From 2 at rest towards 1, with stiffness 5 and a step of 0.02: gap 1, drift 0.1, decay
    // 0.905, so the result is about 1.995.
    return target + (gap + drift) * decay;
}

void Trace(std::string_view prefix, float value) { Log::Info(fmt::format("{}{}", prefix, value)); }
void Trace(std::string_view prefix, const Vec3& v) { Log::Info(fmt::format("{}({}, {}, {})", prefix, v.x, v.y, v.z)); }

}  // namespace

void CammFollow::OnCreate() {
    m_Cam = object().FindInChildren<Camera>()->object();
    m_CurrentDist = m_OriginalDist = glm::length(m_Cam->localPosition());
}

void CammFollow::FixedUpdate() {
    if (!IsMoved || !m_Target) return;
    const float seconds = Clock::fixedDeltaTime();

    Trace("Target dis -----", m_Target->position());
    // The share is of the gap that remains: speed 1 and a step of 0.02 cover 2% of it, so the rig
    // slows as it nears.
    object().SetPosition(Math::Lerp(object().position(), m_Target->position(), m_MoveSpeed * seconds));
    Trace("Transform Pos -----", object().position());

    Trace("Current Distanse  before -----", m_CurrentDist);
    const float smoothTime = m_CurrentDist > m_OriginalDist ? clipMoveTime : returnTime;
    m_CurrentDist = SmoothDamp(m_CurrentDist, m_OriginalDist, m_MoveVelocity, smoothTime, seconds);
    Trace("Move velocity------- ", m_MoveVelocity);
    Trace("Current Distanse  after -----", m_CurrentDist);
    m_OriginalDist = m_CurrentDist = Math::Clamp(m_CurrentDist, closestDistance, m_OriginalDist);
    Trace("Current Distanse  Clamp  -----", m_CurrentDist);

    // Only the length of the camera's first offset survives; any sideways or upward part is
    // dropped here.
    m_Cam->SetLocalPosition(-Math::kForward * m_CurrentDist);
    Trace("ClocalPosition -----", m_Cam->localPosition());
}

}  // namespace older
