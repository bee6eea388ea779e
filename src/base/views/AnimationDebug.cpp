/*
 * Logs a timeline's changes of state, and passes manual play and cross-fade requests on to an
 * animator. The animator is looked up through GetAnim at each request, so a changed override takes
 * effect at once.
 */
#include "base/views/AnimationDebug.h"

#include <fmt/format.h>

#include "platform/core/Enum.h"
#include "platform/core/Log.h"

void TimelineDirector_Debug_MBeh::OnCreate() {
    _director->paused.Add(this, [] { Log::Info("Paused"); });
    _director->played.Add(this, [] { Log::Info("Played"); });
    _director->stopped.Add(this, [] { Log::Info("Stopped"); });
}

// Describes the transition on _layer at the moment of the call, since each getter asks the
// animator again.
std::string Animator_Debug_MBeh::ToStr() const {
    return fmt::format("duration {} ({}), normalized time {}{}", Duration(), EnumName(DurationUnit()), NormalizedTime(),
                       AnyState() ? ", from any state" : "");
}

void Animator_Debug_MBeh::Play(bool isFixedTime, float time) {
    if (isFixedTime) {
        GetAnim()->PlayInFixedTime(_stateName, _layer, time);
    } else {
        GetAnim()->Play(_stateName, _layer, time);
    }
}

void Animator_Debug_MBeh::CrossFade(bool isFixedTime, float transitionDuration, float timeOffset,
                                    float normalizedTransitionTime) {
    if (isFixedTime) {
        // The animator takes the layer between the duration and the offset, so the arguments do
        // not simply follow this method's own order.
        GetAnim()->CrossFadeInFixedTime(_stateName, transitionDuration, _layer, timeOffset, normalizedTransitionTime);
    } else {
        GetAnim()->CrossFade(_stateName, transitionDuration, _layer, timeOffset, normalizedTransitionTime);
    }
}
