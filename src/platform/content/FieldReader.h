// One value of a content file on its way into a field. Asking for a kind that it is not refuses the content.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class Loader;
class SceneObject;

// What a reference may point at, and where it goes once it is found.
struct ReferenceTarget {
    std::string wanted;  // For messages.
    std::function<bool(Object&)> accepts;
    std::function<void(Object&)> assign;
};

class FieldReader {
public:
    // `owner` is the object that references are looked up from, and that takes behaviours written inline.
    FieldReader(Loader& loader, const nlohmann::json& value, SceneObject* owner, std::string field)
        : _loader(&loader), _value(&value), _owner(owner), _field(std::move(field)) {}

    [[nodiscard]] bool isNull() const;
    [[nodiscard]] bool isNumber() const;
    [[nodiscard]] bool isText() const;
    [[nodiscard]] bool isList() const;
    [[nodiscard]] bool Has(std::string_view key) const;

    [[nodiscard]] bool Bool() const;
    [[nodiscard]] double Number() const;
    [[nodiscard]] int64_t Integer(int64_t min, int64_t max) const;
    [[nodiscard]] const std::string& Text() const;

    // Of a list.
    [[nodiscard]] size_t size() const;
    [[nodiscard]] FieldReader operator[](size_t index) const;
    // Of a record.
    [[nodiscard]] std::vector<std::string_view> Keys() const;
    [[nodiscard]] FieldReader Member(std::string_view key) const;

    // A name, an "@path" or something written inline. A name is assigned only when the whole entry has been read.
    void Refer(ReferenceTarget target) const;
    // A new record of the registered class that the member "type" names.
    [[nodiscard]] std::shared_ptr<Object> TaggedRecord() const;

    [[noreturn]] void Refuse(std::string_view problem) const;

private:
    friend Loader;

    Loader* _loader;
    const nlohmann::json* _value;
    SceneObject* _owner;
    std::string _field;
};

}  // namespace engine
