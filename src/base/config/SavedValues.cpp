#include "base/config/SavedValues.h"
#include "schema/UsingEngine.h"

#include <nlohmann/json.hpp>

#include "platform/storage/Prefs.h"
#include "platform/storage/SaveFile.h"

std::string ListInt32Wrapper::ToJson() const { return nlohmann::json{{"Values", Values}}.dump(); }

std::optional<ListInt32Wrapper> ListInt32Wrapper::FromJson(std::string_view text) {
    const nlohmann::json json = SavedValues::ParseText(text);
    const auto values = json.find("Values");
    if (values == json.end() || !values->is_array()) return std::nullopt;
    ListInt32Wrapper list;
    for (const nlohmann::json& value : *values) {
        const std::optional<int> number = Int32Of(value);
        if (!number) return std::nullopt;
        list.Values.push_back(*number);
    }
    return list;
}

namespace SavedValues {

nlohmann::json ParseText(std::string_view text) {
    if (text.size() > kLongestText) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

std::optional<std::vector<int>> ReadList(std::string_view key) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return std::nullopt;
    if (std::optional<ListInt32Wrapper> list = ListInt32Wrapper::FromJson(text)) return std::move(list->Values);
    Prefs::ReportUnreadable(key, "a list of integers");
    return std::nullopt;
}

void WriteList(std::string_view key, std::vector<int> values) {
    Prefs::SetString(key, ListInt32Wrapper{std::move(values)}.ToJson());
}

int ReadCount(std::string_view key) {
    const int count = Prefs::GetInt(key);
    if (count >= 0) return count;
    Prefs::ReportUnreadable(key, "a count of 0 or more");
    return 0;
}

}  // namespace SavedValues
