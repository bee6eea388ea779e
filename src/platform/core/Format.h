// Text for players, from patterns that designers write: "{0}", "{0:D2}" (at least two digits), "{0:F1}" (one decimal)
// and "{{" for a brace. Booleans print as True and False, floats with at most 7 digits; there is no locale.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using FormatArgument = std::variant<bool, int64_t, double, std::string_view>;

[[nodiscard]] std::string ToText(const FormatArgument& value);

// A malformed pattern, or one that names a missing argument, is an error.
[[nodiscard]] std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <class... Arguments>
[[nodiscard]] std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

// A whole decimal number that fits the type, with an optional sign and spaces around it.
[[nodiscard]] std::optional<int64_t> ParseInt64(std::string_view text);
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);

}  // namespace engine
