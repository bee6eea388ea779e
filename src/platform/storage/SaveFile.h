// A save that is one file of the data folder, read whole and written whole. Whatever goes wrong, nothing that the
// player has is lost or hidden, and the player is told once, on standard error and in the game's window:
// - a file that cannot be read is left as it is, and the run writes it no more;
// - a file that was read but holds no save is kept aside, as "NAME.damaged", and the next write makes a new one;
// - a write that fails leaves the old file whole, and the next may still succeed.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SaveFile {
public:
    // In the data folder. In a run that has none, nothing is read or written.
    explicit SaveFile(std::string_view name);

    // Nothing when there is no file, or when it cannot be read.
    [[nodiscard]] std::optional<std::string> Read();
    // For a text that Read gave, in which its reader found no save; `reason` says why.
    void SetAside(std::string_view reason);
    // False when the write failed, or when the run may not write the file.
    bool Write(std::string_view text);

    // The object that a text of this file holds; an Error that says why there is none: "PATH cannot be parsed: line
    // L, column C", or "PATH is not a JSON object". `keep` is the parser's callback.
    template <class Json>
    [[nodiscard]] Json ParseObject(const std::string& text, typename Json::parser_callback_t keep = nullptr) const;

    [[nodiscard]] const std::string& path() const { return _path; }

private:
    [[noreturn]] void Unparsed(const std::string& text, std::size_t byte) const;
    [[noreturn]] void NoObject() const;

    std::string _name;
    std::string _path;  // Empty when nothing may be written.
    bool _failing = false;
};

template <class Json>
Json SaveFile::ParseObject(const std::string& text, typename Json::parser_callback_t keep) const {
    Json json;
    try {
        json = Json::parse(text, keep);
    } catch (const nlohmann::json::parse_error& error) {
        Unparsed(text, error.byte);
    }
    if (!json.is_object()) NoObject();
    return json;
}

}  // namespace engine
