/*
 * Keeps one record for each registered type name and finds it by that name or through a live
 * object. The name map owns the records, and the type map points into them. Field lookup goes from
 * the object to its record, then to an address inside the object.
 */
#include "platform/content/TypeRegistry.h"

namespace engine {

void TypeRegistry::Add(const std::type_info& type, TypeInfo info) {
    const std::string name = info.name;
    const auto [entry, isNew] = _byName.emplace(name, std::move(info));
    if (!isNew) throw Error("The type name " + name + " is registered twice");
    // Map nodes do not move, so the pointer outlasts later additions. A class added under a second
    // name keeps its first record here.
    _byType.emplace(type, &entry->second);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : &found->second;
}

const TypeInfo* TypeRegistry::Find(const Object& instance) const {
    // Matches the exact dynamic class: an unregistered class derived from a registered one is not
    // found.
    const auto found = _byType.find(typeid(instance));
    return found == _byType.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Get(const Object& instance) const {
    const TypeInfo* type = Find(instance);
    if (!type) throw Error(TypeName(typeid(instance)) + " is not a registered type");
    return *type;
}

const OperationInfo* TypeRegistry::FindOperation(Object& target, std::string_view name) const {
    // Entries of equal name come in order of registration, and the first that accepts the target
    // wins.
    for (auto [entry, end] = _operations.equal_range(name); entry != end; ++entry) {
        if (entry->second.accepts(target)) return &entry->second;
    }
    return nullptr;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : _byName) names.push_back(name);
    return names;
}

FieldAddress FindField(Object& object, std::string_view name) {
    const TypeInfo* type = TypeRegistry::current().Find(object);
    if (!type) return {};
    const FieldList& fields = type->fields(object);
    const auto field = std::ranges::find(fields, name, &Field::name);
    if (field == fields.end()) return {};
    // The offset counts from the start of the whole object, which the cast to void* gives even
    // when the Object part lies elsewhere in it.
    return {static_cast<char*>(dynamic_cast<void*>(&object)) + field->offset, &field->kind->type};
}

}  // namespace engine
