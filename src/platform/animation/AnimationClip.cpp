#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/content/FieldKinds.h"
#include "platform/core/Error.h"

namespace engine {

namespace {

const Vec4& ValueOf(const Keyframe& key) { return key.value.numbers; }

Vec4 Slope(const Keyframe& from, const Keyframe& to) {
    return to.time > from.time && !to.jump ? (ValueOf(to) - ValueOf(from)) / (to.time - from.time) : Vec4(0.0f);
}

// The speed at which a smooth curve passes a key: the harmonic mean of the slopes on either side,
// and zero where the curve turns round or ends, which is what keeps it from overshooting.
Vec4 SpeedThrough(const std::vector<Keyframe>& keys, size_t index, bool loops) {
    const size_t last = keys.size() - 1;
    if (!loops && (index == 0 || index == last)) return Vec4(0.0f);

    const size_t arriving = index == 0 ? last : index;
    const size_t leaving = index == last ? 0 : index;
    const Vec4 before = Slope(keys[arriving - 1], keys[arriving]);
    const Vec4 after = Slope(keys[leaving], keys[leaving + 1]);
    Vec4 speed(0.0f);
    for (int i = 0; i < 4; ++i) {
        if (before[i] * after[i] > 0.0f) speed[i] = 2.0f * before[i] * after[i] / (before[i] + after[i]);
    }
    return speed;
}

}  // namespace

void KeyValue::Load(const FieldReader& value) {
    if (value.isNumber()) {
        numbers = Vec4(static_cast<float>(value.Number()));
    } else if (value.isText()) {
        Color color;
        LoadValue(color, value);
        numbers = color.ToVec4();
    } else if (value.isList()) {
        if (value.size() > 4) value.Refuse("expected at most four numbers");
        numbers = Math::kBlack.ToVec4();  // so that a colour without an alpha is opaque
        for (size_t i = 0; i < value.size(); ++i) numbers[static_cast<int>(i)] = static_cast<float>(value[i].Number());
    } else {
        numbers = Vec4(value.Bool() ? 1.0f : 0.0f);
    }
}

// Asked twice in every sample.
[[gnu::always_inline]] inline Vec4 ClipCurve::SpeedAt(size_t index, bool loops) const {
    if (_speeds.size() != keys.size()) [[unlikely]]
        return SpeedThrough(keys, index, loops);
    return loops && (index == 0 || index == keys.size() - 1) ? _seamSpeed : _speeds[index];
}

Vec4 ClipCurve::At(float time, bool loops) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return ValueOf(keys.front());
    if (next == keys.end()) return ValueOf(keys.back());

    const Keyframe& previous = *(next - 1);
    const Vec4 from = ValueOf(previous);
    if (next->jump) return from;

    const Vec4 change = ValueOf(*next) - from;
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    if (next->ease) return from + change * Eased(*next->ease, t);

    // A cubic that leaves one key and reaches the next, each at its own speed.
    const size_t index = next - keys.begin();
    const Vec4 leaving = SpeedAt(index - 1, loops) * span;
    const Vec4 arriving = SpeedAt(index, loops) * span;
    return from + change * (t * t * (3.0f - 2.0f * t)) + (leaving * (1.0f - t) - arriving * t) * (t * (1.0f - t));
}

void ClipCurve::Prepare() {
    _speeds.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) _speeds[i] = SpeedThrough(keys, i, /*loops=*/false);
    // Looping, the first and the last key stand for the same moment, and only those two pass at another speed.
    _seamSpeed = keys.size() > 1 ? SpeedThrough(keys, 0, /*loops=*/true) : Vec4(0.0f);
}

Vec4 ClipCurve::LastKeyAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    return ValueOf(next == keys.begin() ? *next : *(next - 1));
}

void AnimationClip::OnLoaded() {
    for (ClipCurve& curve : curves) {
        if (curve.keys.empty() || !std::ranges::is_sorted(curve.keys, {}, &Keyframe::time)) {
            throw Error("\"" + curve.property + "\" of \"" + curve.path + "\" needs keys, in order of time");
        }
        curve.Prepare();
    }
    if (!std::ranges::is_sorted(events, {}, &ClipEvent::time)) throw Error("The events are not in order of time");
}

float AnimationClip::length() const {
    float result = minLength;
    for (const ClipCurve& curve : curves) result = std::max(result, curve.keys.back().time);
    return events.empty() ? result : std::max(result, events.back().time);
}

float AnimationClip::TimeAfter(double seconds) const {
    const double end = length();
    if (loop && end > 0.0) return static_cast<float>(seconds - std::floor(seconds / end) * end);
    return static_cast<float>(std::clamp(seconds, 0.0, end));
}

}  // namespace engine
