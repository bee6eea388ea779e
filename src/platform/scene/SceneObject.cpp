/*
 * Keeps the tree of objects, their transforms and the behaviours they carry. Create, SetParent and
 * MoveToScene all go through Attach, which relinks the object and then has the world refresh its
 * activity. The local transform is what is stored; the world matrix is a cache that the setters
 * mark stale and worldMatrix rebuilds when asked. Instantiate sets the transform of a fresh copy
 * first and only then places it.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"

namespace engine {

namespace {

// A collapsed axis cannot be undone, and gives 0 rather than infinity.
Vec3 Unscaled(const Vec3& v, const Vec3& scale) {
    return {scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0, scale.z != 0 ? v.z / scale.z : 0};
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = World::current().MakeObject(std::move(name));
    object.Attach(parent, Scenes::active(), Keep::Local);
    return object;
}

void SceneObject::Destroy() { World::current().DestroyLater(*this); }

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    _activeSelf = active;
    World::current().RefreshActivity(*this);
}

Pin SceneObject::pin() const {
    Pin pin = _family->pin.lock();
    // The family holds its pin weakly, so the pin ends with its last holder and a later call makes
    // a new one. While one is held, every caller in the family shares it.
    if (!pin) _family->pin = pin = std::make_shared<char>();
    return pin;
}

Ref<Scene> SceneObject::scene() const { return _parent ? _parent->scene() : _scene; }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    // IsUnder is true of the object itself too, so this also refuses an object as its own parent.
    // A loop would make every walk towards the root endless.
    if (parent && parent->IsUnder(*this)) throw Error(path() + " cannot become its own descendant");
    if (parent != _parent) Attach(parent, scene(), keep);
}

void SceneObject::MoveToScene(Scene& scene) { Attach(nullptr, scene, Keep::World); }

std::vector<Ref<SceneObject>>* SceneObject::siblings() const {
    // The list that holds this object: its parent's children, or the scene's roots. Null while it
    // has neither, so callers must test it.
    return _parent ? &_parent->_children : _scene ? &_scene->roots : nullptr;
}

void SceneObject::Attach(Ref<SceneObject> parent, Ref<Scene> scene, Keep keep) {
    if (_dying) return;
    if (parent && parent->_dying) throw Error(path() + " cannot move under an object that is being destroyed");
    // Read before Detach, which drops the parent that these values depend on.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();

    Detach();
    if (parent) {
        _parent = parent;
    } else {
        _scene = scene;
    }
    // Only now does siblings() give the new list, as it goes by the parent and scene just set.
    if (auto* list = siblings()) list->push_back(this);

    if (keep == Keep::World) {
        SetPosition(oldPosition);
        SetRotation(oldRotation);
        // A world scale of 6 under a parent scaled by 3 becomes a local scale of 2.
        SetLocalScale(_parent ? Unscaled(oldScale, _parent->worldScale()) : oldScale);
    }
    World::current().RefreshActivity(*this);
}

void SceneObject::Detach() {
    if (auto* list = siblings()) std::erase(*list, Ref(this));
    _parent = nullptr;
    _scene = nullptr;
    // With Keep::Local no setter runs afterwards, so this alone makes the matrices here and below
    // follow the new parent.
    MarkMoved();
}

int SceneObject::siblingIndex() const {
    const auto* list = siblings();
    return list ? static_cast<int>(std::ranges::find(*list, this, &Ref<SceneObject>::get) - list->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto* list = siblings();
    if (!list) return;
    std::erase(*list, Ref(this));
    // The index counts places after the object has been taken out: in A, B, C, moving A to 1 gives
    // B, A, C. The clamp turns a negative index into the first place and a huge one into the last.
    list->insert(list->begin() + Math::Clamp(index, 0, static_cast<int>(list->size())), this);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

Ref<SceneObject> SceneObject::FindChild(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    for (const Ref<SceneObject>& child : _children) {
        // The first child with the name is followed, without turning back: if two children are
        // called a and only the second has a child b, "a/b" finds nothing.
        if (child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

std::string SceneObject::path() const { return _parent ? _parent->path() + "/" + name : name; }

void SceneObject::SetLocalPosition(const Vec3& position) {
    _localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    _localRotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    _localScale = scale;
    MarkMoved();
}

// Below an object whose matrix is stale all are stale already, so the walk can stop there.
void SceneObject::MarkMoved() {
    if (_moved) return;
    _moved = true;
    for (const Ref<SceneObject>& child : _children) child->MarkMoved();
}

const Mat4& SceneObject::worldMatrix() const {
    if (_moved) {
        _worldMatrix = Math::Compose(_localPosition, _localRotation, _localScale);
        // This call also refreshes the matrices above, so a fresh matrix never lies below a stale
        // one. MarkMoved relies on that when it stops early.
        if (_parent) _worldMatrix = _parent->worldMatrix() * _worldMatrix;
        _moved = false;
    }
    return _worldMatrix;
}

Quat SceneObject::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

Vec3 SceneObject::worldScale() const { return _parent ? _parent->worldScale() * _localScale : _localScale; }

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    // Takes the parent's rotation off from the left, because rotation() multiplies it on there.
    SetLocalRotation(_parent ? glm::inverse(_parent->rotation()) * rotation : rotation);
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    // Works from the root down, undoing position, rotation and scale in turn at each level.
    // Without rotation, a local position of 4 and a scale of 2 take 10 in the parent to (10 - 4) /
    // 2 = 3.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return Unscaled(glm::inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

Behaviour& SceneObject::Add(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& added = *_behaviours.emplace_back(std::move(behaviour));
    // CreateIfDue reads the owner, and EnableOrDisable makes nothing live that has not been
    // created, so these three steps must stay in this order.
    added._object = this;
    added.CreateIfDue();
    added.EnableOrDisable();
    return added;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent, Keep keep) {
    SceneObject& copy = World::current().Copy(*original);
    if (keep == Keep::World) {
        // World values are written as local ones, which mean the same as long as there is no
        // parent; Place is then told to keep the world transform.
        copy.SetLocalPosition(original->position());
        copy.SetLocalRotation(original->rotation());
        copy.SetLocalScale(original->worldScale());
    }
    World::Place(copy, parent, keep);
    return copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Vec3& position, const Quat& rotation,
                             Ref<SceneObject> parent) {
    SceneObject& copy = World::current().Copy(*original);
    // Converted to the parent's space beforehand, so Place can keep the local values as they are.
    // The copy's local scale is left alone.
    copy.SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy.SetLocalRotation(parent ? glm::inverse(parent->rotation()) * rotation : rotation);
    World::Place(copy, parent, Keep::Local);
    return copy;
}

}  // namespace engine
