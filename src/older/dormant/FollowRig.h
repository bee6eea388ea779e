// A camera rig that trails a target. No shipped scene uses it.
#pragma once

#include "platform/scene/SceneObject.h"
#include "schema/UsingEngine.h"

namespace older {

// The camera is among its children. Every step is logged. Times are seconds.
class CammFollow : public Behaviour {
public:
    float m_MoveSpeed = 1;
    float clipMoveTime = 0.05f;
    float returnTime = 0.4f;
    Ref<SceneObject> m_Target;
    float closestDistance = 0.5f;
    FIELDS(m_MoveSpeed, clipMoveTime, returnTime, m_Target, closestDistance)

    bool IsMoved = false;  // It stands still until this is set.

private:
    void OnCreate() override;
    void FixedUpdate() override;

    Ref<SceneObject> m_Cam;
    float m_CurrentDist = 0;
    float m_OriginalDist = 0;
    float m_MoveVelocity = 0;
};

}  // namespace older
