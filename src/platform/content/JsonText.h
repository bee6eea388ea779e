// A reader of JSON text for the content files, which are most of what a launch reads. It builds the same values as
// nlohmann::json::parse, numbers of the same kinds among them, in a fraction of the time: strings are taken whole
// rather than a character at a time. Internal to the content code.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

// Unset for text that is not JSON, and for the rare text that this reader leaves to nlohmann::json::parse (a number
// beyond a double, a byte order mark, a deep nesting); that then says what is wrong, or reads it.
[[nodiscard]] std::optional<nlohmann::json> ReadJson(std::string_view text);
