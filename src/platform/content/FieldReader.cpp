/*
 * Gives checked access to one JSON value and carries along the path by which it was reached.
 * operator[] and Member return readers for the values inside, with the path extended, so "items",
 * then [2], then "count" makes "items[2].count". Every check that fails ends in Refuse, which
 * always throws, so the code after a check can rely on it. A reader points into the JSON and
 * copies none of it, so the JSON must outlive the reader and the texts and keys it hands out.
 */
#include "platform/content/FieldReader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/content/Content.h"
#include "platform/content/Loader.h"

namespace engine {

bool FieldReader::isNull() const { return _value->is_null(); }
bool FieldReader::isNumber() const { return _value->is_number(); }
bool FieldReader::isText() const { return _value->is_string(); }
bool FieldReader::isList() const { return _value->is_array(); }
// For a value that is not a record this is false, not a refusal.
bool FieldReader::Has(std::string_view key) const { return _value->contains(key); }

bool FieldReader::Bool() const {
    if (!_value->is_boolean()) Refuse("expected true or false");
    return _value->get<bool>();
}

double FieldReader::Number() const {
    if (!isNumber()) Refuse("expected a number");
    return _value->get<double>();
}

// The test is made on the double, so 3.0 passes as 3 and 3.5 is refused. The result is read from
// the JSON value itself, because a double would round 9007199254740993 to 9007199254740992.
int64_t FieldReader::Integer(int64_t min, int64_t max) const {
    const double number = Number();
    if (number != std::floor(number) || number < static_cast<double>(min) || number > static_cast<double>(max)) {
        Refuse(fmt::format("expected a whole number from {} to {}", min, max));
    }
    return _value->get<int64_t>();
}

const std::string& FieldReader::Text() const {
    if (!isText()) Refuse("expected a text");
    return _value->get_ref<const std::string&>();
}

size_t FieldReader::size() const {
    if (!isList()) Refuse("expected a list");
    return _value->size();
}

// size() refuses a value that is not a list before the index is used.
FieldReader FieldReader::operator[](size_t index) const {
    if (index >= size()) Refuse(fmt::format("expected at least {} elements", index + 1));
    // Plain concatenation: every value read makes one of these paths, and few are ever shown.
    return {*_loader, (*_value)[index], _owner, _field + '[' + std::to_string(index) + ']'};
}

std::vector<std::string_view> FieldReader::Keys() const {
    if (!_value->is_object()) Refuse("expected a record");
    std::vector<std::string_view> keys;
    for (const auto& [key, value] : _value->get_ref<const nlohmann::json::object_t&>()) keys.push_back(key);
    return keys;
}

FieldReader FieldReader::Member(std::string_view key) const {
    // find gives end() for a value that is no record as well, so one test covers both cases.
    const auto found = _value->find(key);
    if (found == _value->end()) Refuse(fmt::format("expected a record with \"{}\"", key));
    std::string field = _field.empty() ? std::string(key) : _field + '.' + std::string(key);
    return {*_loader, *found, _owner, std::move(field)};
}

void FieldReader::Refer(ReferenceTarget target) const { _loader->Refer(*this, std::move(target)); }

std::shared_ptr<Object> FieldReader::TaggedRecord() const { return Loader::LoadRecord(*this); }

// The object and the field are left out when there are none, for instance at the root of an entry.
void FieldReader::Refuse(std::string_view problem) const {
    std::string place = _loader->entry();
    if (_owner) place += ", object " + _owner->path();
    if (!_field.empty()) place += ", field " + _field;
    throw ContentError(fmt::format("{}: {}", place, problem));
}

}  // namespace engine
