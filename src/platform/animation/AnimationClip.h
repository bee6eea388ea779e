// Keyframed clips. A clip names what it moves by child path, so one clip serves every hierarchy
// with the same names. Times are seconds, angles degrees.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace engine {

class FieldReader;

// Written as a number (for every axis), a list of up to four, a bool or a colour.
struct KeyValue {
    Vec4 numbers;

    void Load(const FieldReader& value);
};

struct Keyframe {
    float time = 0.0f;
    KeyValue value;
    // How the curve arrives here from the key before. Without an ease it flows smoothly through
    // its keys and never overshoots one.
    std::optional<Ease> ease;
    bool jump = false;  // keeps the previous key's value until this key's time
    FIELDS(time, value, ease, jump)
};

// The keys of one property, in order of time.
struct ClipCurve {
    std::string path;  // "Body/Arm"; empty for the animated object itself
    // The object's "position", "rotation", "scale" (all local) or "active"; a number, vector, colour or bool
    // field of the first of its behaviours that has one ("alpha"), or of a given one ("Image.color"); or a
    // colour or number of its renderer's material ("Material._Color").
    std::string property;
    std::vector<Keyframe> keys;
    bool optional = false;  // a hierarchy may lack this property without it being reported
    FIELDS(path, property, keys, optional)

    // With `loops`, a smooth curve also flows through the seam between its last and first keys.
    [[nodiscard]] Vec4 At(float time, bool loops) const;
    // For a property that has no values between its keys.
    [[nodiscard]] Vec4 LastKeyAt(float time) const;

    // Works out once the speeds at which the curve passes its keys, which sampling would otherwise work out each time.
    void Prepare();

private:
    [[nodiscard]] Vec4 SpeedAt(size_t index, bool loops) const;

    std::vector<Vec4> _speeds;  // at each key when the curve does not loop; empty until prepared
    Vec4 _seamSpeed{0.0f};      // at the first and the last key when it does
};

// A named moment of a clip; the animator playing the clip says what happens then.
struct ClipEvent {
    float time = 0.0f;
    std::string name;
    FIELDS(time, name)
};

struct AnimationClip : Asset {
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;  // in order of time
    bool loop = false;
    float minLength = 0.0f;  // lets a clip last beyond its last key and event
    FIELDS(curves, events, loop, minLength)

    void OnLoaded() override;

    [[nodiscard]] float length() const;

    // Where in the clip one stands after playing it for `seconds`: wrapped if it loops, else held.
    [[nodiscard]] float TimeAfter(double seconds) const;
};

}  // namespace engine
