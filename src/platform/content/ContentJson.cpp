#include "platform/content/ContentJson.h"

#include <simdjson.h>

#include <cmath>
#include <utility>

#include "platform/core/PerRun.h"

namespace engine {

namespace {

using Json = nlohmann::json;
namespace ondemand = simdjson::ondemand;
using simdjson::SUCCESS;

// The parser keeps its buffers from one text to the next. simdjson reads a little past the end of the text, so each
// text is copied into a buffer with that room after it.
class JsonParser {
public:
    simdjson::simdjson_result<ondemand::document> Iterate(std::string_view text) {
        _text.reserve(text.size() + simdjson::SIMDJSON_PADDING);
        _text.assign(text);
        return _parser.iterate(_text.data(), _text.size(), _text.capacity());
    }

    // Where a view into the copy starts in the text that was given.
    [[nodiscard]] size_t OffsetOf(std::string_view inCopy) const {
        return static_cast<size_t>(inCopy.data() - _text.data());
    }

private:
    ondemand::parser _parser;
    std::string _text;
};

// Of the kind that nlohmann's parse gives: a whole number is unsigned unless written with a minus, and one that fits in
// no 64 bits, or any number with a fraction or an exponent, is a double.
template <class Node>
bool ReadNumber(Node& node, Json& value) {
    ondemand::number number;
    if (node.get_number().get(number) == SUCCESS) {
        switch (number.get_number_type()) {
            case ondemand::number_type::floating_point_number: value = number.get_double(); return true;
            case ondemand::number_type::unsigned_integer: value = number.get_uint64(); return true;
            case ondemand::number_type::signed_integer: {
                const int64_t whole = number.get_int64();
                double zero = 0;
                if (whole > 0 || (whole == 0 && node.get_double().get(zero) == SUCCESS && !std::signbit(zero))) {
                    value = static_cast<uint64_t>(whole);
                } else {
                    value = whole;
                }
                return true;
            }
        }
    }
    double inexact = 0;
    if (node.get_double().get(inexact) != SUCCESS) return false;
    value = inexact;
    return true;
}

// Strings, numbers, true, false and null, in a value or as the whole document.
template <class Node>
bool ReadScalar(Node& node, ondemand::json_type type, Json& value) {
    switch (type) {
        case ondemand::json_type::string: {
            std::string_view text;
            if (node.get_string().get(text) != SUCCESS) return false;
            value = std::string(text);
            return true;
        }
        case ondemand::json_type::number: return ReadNumber(node, value);
        case ondemand::json_type::boolean: {
            bool truth = false;
            if (node.get_bool().get(truth) != SUCCESS) return false;
            value = truth;
            return true;
        }
        case ondemand::json_type::null: {
            bool isNull = false;
            if (node.is_null().get(isNull) != SUCCESS || !isNull) return false;
            value = nullptr;
            return true;
        }
        default: return false;
    }
}

// simdjson walks nested values without a limit of its own, and this reader calls itself for each level.
constexpr int kDeepest = 200;

bool ReadValue(ondemand::value node, Json& value, int depth);

bool ReadObject(ondemand::object object, Json& value, int depth) {
    value = Json::object();
    auto& members = value.get_ref<Json::object_t&>();
    for (auto found : object) {
        ondemand::field field;
        std::string_view key;
        if (std::move(found).get(field) != SUCCESS || field.unescaped_key().get(key) != SUCCESS) return false;
        // The last of two alike keys counts, as in nlohmann's parse.
        if (!ReadValue(field.value(), members[std::string(key)], depth)) return false;
    }
    return true;
}

bool ReadArray(ondemand::array array, Json& value, int depth) {
    value = Json::array();
    auto& elements = value.get_ref<Json::array_t&>();
    for (auto found : array) {
        ondemand::value element;
        if (std::move(found).get(element) != SUCCESS || !ReadValue(element, elements.emplace_back(), depth)) {
            return false;
        }
    }
    return true;
}

bool ReadValue(ondemand::value node, Json& value, int depth) {
    ondemand::json_type type;
    if (node.type().get(type) != SUCCESS) return false;
    if (type == ondemand::json_type::object) {
        ondemand::object object;
        return depth < kDeepest && node.get_object().get(object) == SUCCESS && ReadObject(object, value, depth + 1);
    }
    if (type == ondemand::json_type::array) {
        ondemand::array array;
        return depth < kDeepest && node.get_array().get(array) == SUCCESS && ReadArray(array, value, depth + 1);
    }
    return ReadScalar(node, type, value);
}

// simdjson reads only as far as it is asked to, so what follows the first value is looked at here.
bool IsAtEnd(ondemand::document& document) {
    const char* rest = nullptr;
    return document.current_location().get(rest) != SUCCESS;
}

bool ReadDocument(ondemand::document& document, Json& value) {
    ondemand::json_type type;
    if (document.type().get(type) != SUCCESS) return false;
    if (type != ondemand::json_type::object && type != ondemand::json_type::array) {
        // A document of one scalar is read as a whole, which refuses anything after it.
        return ReadScalar(document, type, value);
    }
    ondemand::value root;
    return document.get_value().get(root) == SUCCESS && ReadValue(root, value, 0) && IsAtEnd(document);
}

// The text of a value, without the spaces that may follow it.
std::string_view RawText(ondemand::value& node, ondemand::json_type type) {
    std::string_view text;
    if (type == ondemand::json_type::object) {
        ondemand::object object;
        if (node.get_object().get(object) != SUCCESS || object.raw_json().get(text) != SUCCESS) return {};
    } else if (type == ondemand::json_type::array) {
        ondemand::array array;
        if (node.get_array().get(array) != SUCCESS || array.raw_json().get(text) != SUCCESS) return {};
    } else {
        text = node.raw_json_token();
    }
    const size_t end = text.find_last_not_of(" \t\n\r");
    return text.substr(0, end == text.npos ? 0 : end + 1);
}

}  // namespace

std::optional<nlohmann::json> ReadJson(std::string_view text) {
    JsonParser& parser = PerRun<JsonParser>();
    ondemand::document document;
    if (parser.Iterate(text).get(document) != SUCCESS) return std::nullopt;
    Json value;
    if (!ReadDocument(document, value)) return std::nullopt;
    return value;
}

std::optional<std::vector<JsonMember>> FindJsonMembers(std::string_view text) {
    JsonParser& parser = PerRun<JsonParser>();
    ondemand::document document;
    ondemand::object object;
    if (parser.Iterate(text).get(document) != SUCCESS || document.get_object().get(object) != SUCCESS) {
        return std::nullopt;
    }
    std::vector<JsonMember> members;
    for (auto found : object) {
        ondemand::field field;
        std::string_view key;
        ondemand::json_type type;
        if (std::move(found).get(field) != SUCCESS || field.unescaped_key().get(key) != SUCCESS ||
            field.value().type().get(type) != SUCCESS) {
            return std::nullopt;
        }
        const std::string_view value = RawText(field.value(), type);
        if (value.empty()) return std::nullopt;
        members.push_back({.key = std::string(key), .begin = parser.OffsetOf(value), .size = value.size()});
    }
    if (!IsAtEnd(document)) return std::nullopt;
    return members;
}

}  // namespace engine
