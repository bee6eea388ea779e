// The properties that a set of clips animates on one hierarchy, looked up once so that a frame only reads and
// writes them.
#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class SceneObject;

// One value for each property of a rig. Rotations are held as quaternions.
using Pose = std::vector<Vec4>;

class Rig {
public:
    [[nodiscard]] const Ref<SceneObject>& root() const { return _root; }
    // Forgets all clips and properties.
    void SetRoot(Ref<SceneObject> root);

    // Looks up what the clip animates. What is missing is logged and left out.
    void Add(const AnimationClip& clip);

    // The values that the properties had when they were looked up.
    [[nodiscard]] const Pose& rest() const { return _rest; }

    // Overwrites what an added clip animates with its values after `seconds` of playing.
    void Sample(const AnimationClip& clip, double seconds, Pose& pose) const;
    // Moves `pose` toward `other`, by a weight from 0 to 1.
    void Blend(Pose& pose, const Pose& other, float weight) const;

    // Properties whose object has been destroyed are passed by.
    void Read(Pose& pose) const;
    void Write(const Pose& pose, bool movesRoot = true) const;

private:
    enum class Kind { Position, Rotation, Scale, Active, MaterialColor, MaterialFloat, Floats, Int, Bool, Bytes };

    struct Property {
        Kind kind = Kind::Position;
        Ref<Object> owner;      // the object, material or behaviour
        void* field = nullptr;  // inside the owner, and only touched while that exists
        int detail = 0;         // a material property's id, or how many floats a field has

        friend bool operator==(const Property&, const Property&) = default;
    };

    struct BoundClip {
        const AnimationClip* clip = nullptr;
        std::vector<int> properties;  // by curve; -1 where it was not found
    };

    // These answer with a property that has no owner when there is none.
    [[nodiscard]] static Property FindProperty(SceneObject& object, std::string_view name);
    [[nodiscard]] static Property FindFieldProperty(Object& behaviour, std::string_view name);
    [[nodiscard]] static Vec4 Get(const Property& property);
    static void Set(const Property& property, const Vec4& value);

    Ref<SceneObject> _root;
    std::vector<Property> _properties;
    std::vector<BoundClip> _clips;
    Pose _rest;
};

}  // namespace engine
