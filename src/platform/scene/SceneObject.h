// A named node of a scene: its place in the hierarchy, its transform and its behaviours. Distances are scene units.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Cast.h"
#include "platform/core/Error.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

namespace engine {

struct Scene;

// What a change of parent leaves as it was.
enum class Keep { Local, World };

class SceneObject final : public Object {
public:
    // A new, active object under the parent, or at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
    // At the end of the frame, with all below it. Destroying twice is harmless.
    void Destroy();

    std::string name;
    std::string tag;

    [[nodiscard]] bool activeSelf() const { return _activeSelf; }
    // Active itself, under active parents only, and in a scene: a template never is.
    [[nodiscard]] bool activeInHierarchy() const { return _activeInHierarchy; }
    // The behaviours below hear of it inside this call.
    void SetActive(bool active);

    // Hierarchy.
    [[nodiscard]] Ref<Scene> scene() const;
    [[nodiscard]] const Ref<SceneObject>& parent() const { return _parent; }
    // Copy the list to walk it while reparenting or adding children.
    [[nodiscard]] const std::vector<Ref<SceneObject>>& children() const { return _children; }
    // Without a parent the object becomes a root of the scene it is in.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::Local);
    // Makes the object a root of that scene, keeping its place in the world.
    void MoveToScene(Scene& scene);
    [[nodiscard]] int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Follows names separated by '/'; the empty path is this object. Unset when there is no such child.
    [[nodiscard]] Ref<SceneObject> FindChild(std::string_view path);
    // True also of the object itself.
    [[nodiscard]] bool IsUnder(const SceneObject& ancestor) const;
    [[nodiscard]] std::string path() const;

    // Visits this object and all below it, depth first. The visitor must not change the hierarchy.
    template <class Visitor>
    void Walk(Visitor&& visit, bool includeInactive = true) {
        visit(*this);
        for (const Ref<SceneObject>& child : _children) {
            if (includeInactive || child->_activeSelf) child->Walk(visit, includeInactive);
        }
    }

    // Transform, relative to the parent.
    [[nodiscard]] const Vec3& localPosition() const { return _localPosition; }
    [[nodiscard]] const Quat& localRotation() const { return _localRotation; }
    [[nodiscard]] const Vec3& localScale() const { return _localScale; }
    [[nodiscard]] Vec3 localEulerAngles() const { return Math::EulerAngles(_localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Math::Euler(degrees)); }

    // Transform, in the world. A root object's position is its local one, exactly.
    [[nodiscard]] Vec3 position() const { return worldMatrix()[3]; }
    [[nodiscard]] Quat rotation() const;
    [[nodiscard]] Vec3 eulerAngles() const { return Math::EulerAngles(rotation()); }
    // The product of the scales on the way to the root.
    [[nodiscard]] Vec3 worldScale() const;
    [[nodiscard]] const Mat4& worldMatrix() const;
    [[nodiscard]] Vec3 right() const { return rotation() * Math::kRight; }
    [[nodiscard]] Vec3 up() const { return rotation() * Math::kUp; }
    [[nodiscard]] Vec3 forward() const { return rotation() * Math::kForward; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Math::Euler(degrees)); }
    void LookAt(const Vec3& point) { SetRotation(Math::LookRotation(point - position())); }
    [[nodiscard]] Vec3 TransformPoint(const Vec3& local) const { return worldMatrix() * Vec4(local, 1); }
    [[nodiscard]] Vec3 InverseTransformPoint(const Vec3& world) const;

    // Behaviours. T is a class or an interface; look-ups go in the order of adding.
    [[nodiscard]] const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return _behaviours; }
    // On an active object the behaviour is created and enabled inside this call.
    Behaviour& Add(std::unique_ptr<Behaviour> behaviour);

    template <class T, class... Arguments>
    Ref<T> Add(Arguments&&... arguments) {
        return static_cast<T&>(Add(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    // Unset when there is none.
    template <class T>
    [[nodiscard]] Ref<T> Find() const {
        for (const auto& behaviour : _behaviours) {
            if (T* found = Cast<T>(*behaviour)) return found;
        }
        return nullptr;
    }

    // An error when there is none.
    template <class T>
    [[nodiscard]] Ref<T> Get() const {
        const Ref<T> found = Find<T>();
        if (!found) throw Error(path() + " has no " + TypeName(typeid(T)));
        return found;
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Find<T>();
        return found ? found : Add<T>();
    }

    template <class T>
    [[nodiscard]] std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    // These search this object and then all below it, depth first.
    template <class T>
    [[nodiscard]] Ref<T> FindInChildren(bool includeInactive = false) {
        Ref<T> found;
        Walk([&](SceneObject& object) { found = found ? found : object.Find<T>(); }, includeInactive);
        return found;
    }

    template <class T>
    [[nodiscard]] std::vector<Ref<T>> FindAllInChildren(bool includeInactive = false) {
        std::vector<Ref<T>> found;
        Walk([&](SceneObject& object) { object.Collect(found); }, includeInactive);
        return found;
    }

    // Searches this object and then each one above it.
    template <class T>
    [[nodiscard]] Ref<T> FindInParents() const {
        const Ref<T> found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    [[nodiscard]] Pin pin() const;
    [[nodiscard]] std::string Describe() const override { return path(); }

private:
    friend class World;
    SceneObject() = default;

    template <class T>
    void Collect(std::vector<Ref<T>>& into) const {
        for (const auto& behaviour : _behaviours) {
            if (T* found = Cast<T>(*behaviour)) into.push_back(found);
        }
    }

    [[nodiscard]] std::vector<Ref<SceneObject>>* siblings() const;
    void Attach(Ref<SceneObject> parent, Ref<Scene> scene, Keep keep);
    void Detach();
    void MarkMoved();

    Ref<SceneObject> _parent;
    Ref<Scene> _scene;  // Set on roots only.
    std::vector<Ref<SceneObject>> _children;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
    std::shared_ptr<detail::Family> _family;
    size_t _worldIndex = 0;

    Vec3 _localPosition{0};
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix;
    mutable bool _moved = true;

    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
};

// Copies a template or an object with all below it, under the parent or at the root of the active scene. References
// within the copied part point into the copy; run-time state and handlers bound in code are not copied.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = nullptr, Keep keep = Keep::Local);
// Places the copy in the world before its behaviours are created.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Vec3& position, const Quat& rotation,
                             Ref<SceneObject> parent = nullptr);

// Copies the object that carries a behaviour, and answers with the copy's behaviour of that class.
template <std::derived_from<Behaviour> T, class... Placement>
Ref<T> Instantiate(Ref<T> original, const Placement&... placement) {
    return Instantiate(Ref<SceneObject>(original->object()), placement...)->template Get<T>();
}

}  // namespace engine
