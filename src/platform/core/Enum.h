// The names of enumeration values, as the compiler knows them. Serves values from 0 to 47.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

namespace detail {

constexpr size_t kEnumValues = 48;

// The signature ends in "Value = Scope::Name]", or in "Value = (Scope)7]" for a value that has no name.
template <auto Value>
constexpr auto NameOfValue() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(" :)") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E>
inline constexpr auto kEnumNames = []<size_t... I>(std::index_sequence<I...>) {
    return std::array{NameOfValue<static_cast<E>(I)>()...};
}
(std::make_index_sequence<kEnumValues>());

}  // namespace detail

// Empty for a value that has no name.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < detail::kEnumValues ? detail::kEnumNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (size_t i = 0; i < detail::kEnumValues && !name.empty(); ++i) {
        if (detail::kEnumNames<E>[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace engine
