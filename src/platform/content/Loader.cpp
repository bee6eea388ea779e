/*
 * Builds a content entry in phases. LoadEntry first makes the objects, behaviours and assets,
 * during which Refer queues references written as text and loads those written in place at once.
 * ResolveLinks then binds the queue, when everything that a name can mean exists. Last come the
 * OnLoaded hooks, and the sharing of inline records with later entries. Along the way a
 * FieldReader carries the owner, the object from which names are looked up and to which behaviours
 * are added. The code relies on Refuse not returning.
 */
#include "platform/content/Loader.h"

#include <fmt/core.h>

#include "platform/content/Content.h"
#include "platform/content/Library.h"
#include "platform/content/NameIndex.h"
#include "platform/content/TypeRegistry.h"
#include "platform/scene/World.h"

namespace engine {

namespace {

// The keys that this code reads itself, passed to LoadFields beside the fields of the type. A key
// newly read below belongs in its list too.
constexpr std::string_view kRecordKeys[] = {"type"};
constexpr std::string_view kBehaviourKeys[] = {"type", "id", "enabled"};
constexpr std::string_view kSceneKeys[] = {"objects"};
constexpr std::string_view kObjectKeys[] = {"name",     "template", "set",   "tag",        "active",
                                            "position", "rotation", "scale", "components", "children"};

// Only makes the object and leaves its fields unread, so that LoadInline can look at what it is
// before deciding where it goes.
std::unique_ptr<Object> Create(const FieldReader& value) {
    const std::string& name = value.Member("type").Text();
    const TypeInfo* type = TypeRegistry::current().Find(name);
    if (!type) value.Refuse(fmt::format("there is no type \"{}\"", name));
    return type->create();
}

void Fill(Object& record, const FieldReader& value, std::span<const std::string_view> otherKeys) {
    // The cast to void* gives the start of the most derived object, which need not be the address
    // of its Object part.
    LoadFields(dynamic_cast<void*>(&record), TypeRegistry::current().Get(record).fields(record), value, otherKeys);
}

// The fallback is a copy that LoadField writes over. Callers pass the present value, so a key left
// out changes nothing.
template <class T>
T Read(const FieldReader& record, std::string_view key, T fallback) {
    if (record.Has(key)) LoadField(fallback, record.Member(key));
    return fallback;
}

template <class Visitor>
void ForEachIn(const FieldReader& record, std::string_view key, Visitor visit) {
    if (!record.Has(key)) return;
    const FieldReader list = record.Member(key);
    for (size_t i = 0; i < list.size(); ++i) visit(list[i]);
}

// "Path:Type", where either half may be missing.
std::pair<std::string_view, std::string_view> SplitType(std::string_view reference) {
    // "Lamp:Light" gives "Lamp" and "Light", "Lamp" gives "Lamp" and "", and ":Light" gives "" and
    // "Light".
    const size_t colon = reference.find(':');
    return {reference.substr(0, colon), colon == reference.npos ? "" : reference.substr(colon + 1)};
}

Object& FindEntry(std::string_view path, const FieldReader& place) {
    const Ref<Object> found = Content::FindEntry(path);
    if (!found) place.Refuse(fmt::format("there is no content \"{}\"", path));
    return *found;
}

}  // namespace

void Loader::LoadEntry(const nlohmann::json& source, Ref<Object>& result) {
    const FieldReader value(*this, source, nullptr, "");
    // "doors/oak" gives "oak". Without a slash rfind returns npos, and npos + 1 wraps to 0, which
    // keeps the whole name.
    const std::string name = _entry.substr(_entry.rfind('/') + 1);
    if (value.Has("type")) {
        result = LoadAsset(Create(value), value);
        if (const Ref<Asset> asset = result.As<Asset>()) asset->name = name;
    } else if (value.Has("objects")) {
        LoadFields(nullptr, {}, value, kSceneKeys);
        // A scene may have many roots but an entry is one object, so a holder named after the
        // entry becomes their parent.
        SceneObject& holder = World::current().MakeObject(name);
        ForEachIn(value, "objects", [&](const FieldReader& root) { LoadObject(root, &holder); });
        result = holder;
    } else {
        result = LoadObject(value, nullptr);
    }
    // Null when the entry is an asset, which has no objects to look names up in.
    ResolveLinks(result.As<SceneObject>().get());

    // Runs after the links are bound, so a hook sees its references in place. An error from the
    // hook is reported at the place where the asset was written.
    for (const auto& [asset, place] : _assets) {
        try {
            asset->OnLoaded();
        } catch (const std::exception& error) {
            place.Refuse(error.what());
        }
    }
    // Shared with other entries only now: those of a refused entry are incomplete.
    Library::current().inlined.Take(_inlined);
}

SceneObject& Loader::LoadObject(const FieldReader& value, SceneObject* parent) {
    SceneObject& object = value.Has("template") ? CopyTemplate(value.Member("template"))
                                                : World::current().MakeObject(value.Member("name").Text());
    object.SetParent(parent);
    FillObject(object, value);
    return object;
}

SceneObject& Loader::CopyTemplate(const FieldReader& path) {
    std::string_view entry = path.Text();
    if (entry.starts_with('@')) entry.remove_prefix(1);
    const auto* original = dynamic_cast<SceneObject*>(&FindEntry(entry, path));
    if (!original) path.Refuse("this is not a template");
    // FindEntry also finds entries that are still loading. Copying one would give an object
    // without the parts not yet read.
    if (!Library::current().entries.find(entry)->second.complete) path.Refuse("the template leads back to this entry");
    return World::current().Copy(*original);
}

void Loader::FillObject(SceneObject& object, const FieldReader& source) {
    // The same JSON is read again with this object as owner, so that components are added to it
    // and names in their fields are looked up from it.
    const FieldReader value(*this, *source._value, &object, "");
    object.name = Read(value, "name", object.name);
    LoadFields(nullptr, {}, value, kObjectKeys);
    object.tag = Read(value, "tag", object.tag);
    object.SetActive(Read(value, "active", object.activeSelf()));
    object.SetLocalPosition(Read(value, "position", object.localPosition()));
    object.SetLocalRotation(Read(value, "rotation", object.localRotation()));
    object.SetLocalScale(Read(value, "scale", object.localScale()));

    // Comes before the components and children below, so the references in "set" see only what the
    // copy brought along.
    if (value.Has("set")) ApplyChanges(object, value.Member("set"));
    ForEachIn(value, "components",
              [&](const FieldReader& item) { AddBehaviour(Create(item), item, /*isInline=*/false); });
    ForEachIn(value, "children", [&](const FieldReader& child) { LoadObject(child, &object); });
}

// Changes to the copy of a template: each key is a reference into it, each value more of that object or behaviour.
void Loader::ApplyChanges(SceneObject& object, const FieldReader& changes) {
    // Accepts whatever is found. The null assign is never called, since the target goes only to
    // Choose.
    const ReferenceTarget anything{"behaviour", [](Object&) { return true; }, nullptr};
    for (const std::string_view reference : changes.Keys()) {
        const FieldReader change = changes.Member(reference);
        const auto [path, type] = SplitType(reference);
        // The index is built anew for each key, because an earlier change may have renamed or
        // added something. With "Lamp" the object itself is changed, with "Lamp:Light" its
        // behaviour of that type.
        Object& found = NameIndex::Choose(NameIndex(object).Find(path, object, change), type, anything, change);
        if (auto* behaviour = dynamic_cast<Behaviour*>(&found)) {
            FillBehaviour(*behaviour, change);
        } else {
            // The index holds nothing but objects and behaviours, so what is no behaviour is an
            // object.
            FillObject(static_cast<SceneObject&>(found), change);
        }
    }
}

Behaviour& Loader::AddBehaviour(std::unique_ptr<Object> made, const FieldReader& value, bool isInline) {
    if (!dynamic_cast<Behaviour*>(made.get())) value.Refuse("expected a behaviour");
    if (!value._owner) value.Refuse("a behaviour needs an object, and an asset has none");
    // Ownership leaves `made` only after both checks, and passes to the object.
    Behaviour& behaviour = value._owner->Add(std::unique_ptr<Behaviour>(static_cast<Behaviour*>(made.release())));
    // Set before filling, as FillBehaviour words the field name by it: a Light written in the
    // field "lamp" reads as "lamp(Light)".
    behaviour.label.isInline = isInline;
    FillBehaviour(behaviour, value);
    return behaviour;
}

void Loader::FillBehaviour(Behaviour& behaviour, const FieldReader& source) {
    const std::string& type = TypeRegistry::current().Get(behaviour).name;
    const FieldReader value(*this, *source._value, &behaviour.object(),
                            behaviour.label.isInline ? fmt::format("{}({})", source._field, type) : type);
    behaviour.label.id = Read(value, "id", behaviour.label.id);
    behaviour.SetEnabled(Read(value, "enabled", behaviour.enabled()));
    Fill(behaviour, value, kBehaviourKeys);
}

// The caller owns the result. Unlike LoadInline this shares nothing: two records written alike
// become two objects.
std::unique_ptr<Object> Loader::LoadRecord(const FieldReader& value) {
    std::unique_ptr<Object> record = Create(value);
    Fill(*record, value, kRecordKeys);
    return record;
}

Object& Loader::LoadAsset(std::unique_ptr<Object> made, const FieldReader& source) {
    if (dynamic_cast<Behaviour*>(made.get())) source.Refuse("a behaviour is not an asset");
    // An asset is shared, so it cannot refer to the objects around the place where it is written.
    const FieldReader value(
        *this, *source._value, nullptr,
        source._owner ? fmt::format("{} of {}", source._field, source._owner->path()) : source._field);
    // The vector holds pointers, so this reference survives when assets nested in the fields are
    // added during Fill.
    Object& asset = *Library::current().assets.emplace_back(std::move(made));
    Fill(asset, value, kRecordKeys);
    // Queued after Fill, by which time the assets nested inside are in the list; their hooks
    // therefore run first.
    if (auto* hooked = dynamic_cast<Asset*>(&asset)) _assets.emplace_back(hooked, value);
    return asset;
}

Object& Loader::LoadInline(const FieldReader& value) {
    std::unique_ptr<Object> made = value.Has("type") ? Create(value) : nullptr;
    // An inline behaviour belongs to the object around it and is never shared, so it leaves before
    // the lookup by key.
    if (dynamic_cast<Behaviour*>(made.get())) return AddBehaviour(std::move(made), value, /*isInline=*/true);

    const InlineRecords::Key key = InlineRecords::KeyOf(*value._value);
    // This entry's own records come first, then those of finished entries. On a match `made` is
    // thrown away unfilled.
    for (const InlineRecords* known : {&_inlined, &Library::current().inlined}) {
        if (const Ref<Object>* found = known->Find(key)) return **found;
    }
    Ref<Object> loaded;
    if (made) {
        loaded = LoadAsset(std::move(made), value);
    } else {
        // An object written in place gets its own loader and so its own links: names in it are
        // looked up inside it, and it is complete when this returns.
        Loader(fmt::format("{} ({})", _entry, value._field)).LoadEntry(*value._value, loaded);
    }
    _inlined.Add(key, loaded);
    return *loaded;
}

void Loader::Refer(const FieldReader& value, ReferenceTarget target) {
    // Text has to wait, since it may name an object that is not built yet.
    if (value.isText()) return _links.push_back({value, std::move(target)});
    if (!value._value->is_object()) value.Refuse("expected a reference to a " + target.wanted);
    target.assign(NameIndex::Choose(LoadInline(value), "", target, value));
}

void Loader::ResolveLinks(SceneObject* root) {
    std::optional<NameIndex> names;
    if (root) names.emplace(*root);
    // Binding a call can add the link of its argument.
    for (; !_links.empty(); _links.pop_front()) {
        // These refer into the front of the deque, and push_back leaves references to its elements
        // valid, so assign may queue more links meanwhile.
        const auto& [value, target] = _links.front();
        const auto [path, type] = SplitType(value.Text());
        const bool isEntry = path.starts_with('@');
        if (!isEntry && !value._owner) value.Refuse("an asset can only refer to \"@content\"");
        // `names` is set whenever there is an owner: in an asset entry the readers have none, and
        // the check above has refused them.
        Object& found = isEntry ? FindEntry(path.substr(1), value) : names->Find(path, *value._owner, value);
        target.assign(NameIndex::Choose(found, type, target, value));
    }
}

}  // namespace engine
