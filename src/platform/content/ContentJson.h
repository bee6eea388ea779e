// The content's JSON text, which is most of what a launch reads, read by simdjson into the nlohmann::json values that
// the content code works on, with numbers of the same kinds as nlohmann::json::parse gives. It also finds where each
// member of an object is written, so that a bundle's members are parsed one by one as they are asked for. Internal to
// the content code.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Unset for text that is not JSON, and for the rare text that this reader leaves to nlohmann::json::parse (a byte order
// mark, a deep nesting); that then says what is wrong, or reads it.
[[nodiscard]] std::optional<nlohmann::json> ReadJson(std::string_view text);

// One member of an object, where its value is written in the text.
struct JsonMember {
    std::string key;
    size_t begin = 0;
    size_t size = 0;
};

// The members of the object that the text holds, in the order written, found without parsing their values: only the
// extent of each is found, and its own parse checks the rest. Unset for text that is not an object.
[[nodiscard]] std::optional<std::vector<JsonMember>> FindJsonMembers(std::string_view text);

}  // namespace engine
