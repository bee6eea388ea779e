/*
 * Maps a share of time to a share of change. Eased settles both ends itself, then picks a family's
 * slow-start curve and passes it directly or through Out or InOut.
 */
#include "platform/tween/Ease.h"

#include "platform/core/Math.h"

namespace engine {

namespace {

// Each family is written once, as the curve that starts slowly; Out and InOut mirror it.
using Shape = float (*)(float);

float Sine(float t) { return 1.0f - std::cos(t * Math::kPi / 2.0f); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
    constexpr float kPull = 1.7f;  // dips a tenth below the start
    return t * t * (t + kPull * (t - 1.0f));
}

// Runs the curve backwards and upside down: for Quad at 0.25, 1 - 0.75 * 0.75 = 0.4375.
float Out(Shape in, float t) { return 1.0f - in(1.0f - t); }
float InOut(Shape in, float t) { return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f; }

}  // namespace

float Eased(Ease ease, float progress) {
    // Returned as constants, so that rounding in a curve such as Sine cannot miss the exact ends.
    if (progress <= 0.0f) return 0.0f;
    if (progress >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::InSine: return Sine(progress);
        case Ease::OutSine: return Out(Sine, progress);
        case Ease::InOutSine: return InOut(Sine, progress);
        case Ease::InQuad: return Quad(progress);
        case Ease::InOutQuad: return InOut(Quad, progress);
        case Ease::InCubic: return Cubic(progress);
        case Ease::OutCubic: return Out(Cubic, progress);
        case Ease::InOutCubic: return InOut(Cubic, progress);
        case Ease::InBack: return Back(progress);
        case Ease::OutBack: return Out(Back, progress);
        case Ease::InOutBack: return InOut(Back, progress);
        case Ease::Unset:
        case Ease::OutQuad: break;
    }
    return Out(Quad, progress);
}

}  // namespace engine
