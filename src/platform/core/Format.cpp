/*
 * Fills numbered patterns with arguments and parses whole numbers. FormatList walks the pattern,
 * copies plain text and passes each braced item to Styled, which falls back on ToText when no
 * number style applies. The integer parsers serve callers and also read the indexes and digit
 * counts within patterns. A bad pattern throws, while a bad number gives an empty optional.
 */
#include "platform/core/Format.h"

#include <fmt/core.h>
#include <charconv>
#include <utility>

#include "platform/core/Error.h"

namespace engine {

namespace {

[[noreturn]] void Refuse(std::string_view pattern) { throw Error(fmt::format("Bad format \"{}\"", pattern)); }

std::string Styled(const FormatArgument& value, std::string_view style, std::string_view pattern) {
    const auto* whole = std::get_if<int64_t>(&value);
    const auto* real = std::get_if<double>(&value);
    // Booleans and strings ignore a style, even a malformed one.
    if (style.empty() || !(whole || real)) return ToText(value);

    // A bare "F" means two decimals and a bare "D" one digit.
    const std::optional<int> digits = style.size() == 1 ? (style == "F" ? 2 : 1) : ParseInt(style.substr(1));
    if (!digits || *digits < 0 || *digits > 99) Refuse(pattern);
    // The width counts the minus sign, so a negative number gets one more place: -5 with "D2" has
    // width 3 and gives "-05".
    if (style[0] == 'D' && whole) return fmt::format("{:0{}}", *whole, std::max(*digits, 1) + (*whole < 0));
    if (style[0] == 'F') return fmt::format("{:.{}f}", whole ? static_cast<double>(*whole) : *real, *digits);
    Refuse(pattern);
}

}  // namespace

std::string ToText(const FormatArgument& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value)) return fmt::format("{:.7G}", *real);
    return std::string(std::get<std::string_view>(value));
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            // Doubled braces are tested first, or "{{" would be taken for the start of an item.
            text += c;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
            text += pattern[++i];
        } else {
            const size_t close = pattern.find('}', i);
            if (c == '}' || close == std::string_view::npos) Refuse(pattern);
            // For "{0:D2}" and the argument 7, the item is "0:D2", the index 0 and the style "D2",
            // which adds "07".
            const std::string_view item = pattern.substr(i + 1, close - i - 1);
            const size_t colon = item.find(':');
            const std::optional<int> index = ParseInt(item.substr(0, colon));
            if (!index || *index < 0 || std::cmp_greater_equal(*index, arguments.size())) Refuse(pattern);
            text += Styled(arguments.begin()[*index], colon == item.npos ? "" : item.substr(colon + 1), pattern);
            // Stops on the closing brace, and the loop's own step passes it.
            i = close;
        }
    }
    return text;
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // from_chars accepts no plus sign, so it is dropped here. "+-5" keeps its plus and so fails,
    // instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over after the digits, as in "12a", is refused like an overflow or an empty text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> ParseInt(std::string_view text) {
    const std::optional<int64_t> value = ParseInt64(text);
    if (!value || !std::in_range<int>(*value)) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace engine
