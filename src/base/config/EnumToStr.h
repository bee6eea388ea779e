// An enumeration value that is kept by its name, and looked up when it is first read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/Error.h"
#include "platform/core/Fields.h"
#include "schema/UsingEngine.h"

template <class T>
class EnumToStr {
public:
    std::string _value;
    FIELDS(_value)

    // An unknown name is an error once; later reads give the first value of T.
    T Value() {
        if (_hasInited) return _valueT;
        _hasInited = true;
        const std::optional<T> named = EnumFromName<T>(_value);
        if (!named) throw OutOfRangeError("\"" + _value + "\" is not a value of " + TypeName(typeid(T)));
        return _valueT = *named;
    }

    // The names to choose from, in ascending order of value.
    [[nodiscard]] static std::vector<std::string_view> ApplyValues() {
        std::vector<std::string_view> names(detail::kEnumNames<T>.begin(), detail::kEnumNames<T>.end());
        std::erase(names, std::string_view());
        return names;
    }

    [[nodiscard]] static bool IsEnumValueExists(std::string_view value) { return EnumFromName<T>(value).has_value(); }

private:
    bool _hasInited = false;
    T _valueT{};
};

enum class AnimState { Undefined, Unready, Showing, Ready, Hiding };
using AnimStateEnumStr = EnumToStr<AnimState>;
