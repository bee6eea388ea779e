#include "app/Options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Error.h"
#include "platform/kits/BuildSettings.h"
#include "platform/storage/Files.h"

namespace {

// The parser reports the byte after the fault, counted from 1; people count lines and columns.
std::pair<int, int> LineAndColumn(const std::string& text, std::size_t byte) {
    const std::size_t end = std::min(byte == 0 ? 0 : byte - 1, text.size());
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

}  // namespace

Options::Options() { engine.contentDirs = {Files::BesideProgram("content")}; }

void Options::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--data-dir", engine.dataDir, "Where saves live")->type_name("DIR");
    commandLine.add_flag("--phone", engine.isPhone, "Behave as on a phone: portrait 450 x 800, analytics recorded");
    commandLine.add_flag("--editor", engine.isEditor, "Logging, development keys and instant advertisements");
    commandLine.add_flag("--older", older, "Open the older game");

    const auto readSettings = [this](const std::string& path) {
        try {
            ReadSettings(path);
        } catch (const Error& error) {
            throw CLI::ValidationError("--settings", error.what());
        }
    };
    commandLine.add_option_function<std::string>("--settings", readSettings, "JSON that overrides the build settings")
        ->type_name("FILE");
}

void Options::ReadSettings(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw Error(fmt::format("There is no file {}", path));
    nlohmann::json settings;
    try {
        settings = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        const auto [line, column] = LineAndColumn(*text, error.byte);
        throw Error(fmt::format("{} cannot be parsed: line {}, column {}", path, line, column));
    }
    if (!settings.is_object()) throw Error(fmt::format("{} is not a JSON object", path));

    for (const auto& [name, value] : settings.items()) {
        if (std::ranges::count(BuildSettings::kAll, name) == 0) {
            throw Error(fmt::format("{}: there is no setting \"{}\"", path, name));
        }
        if (!value.is_string()) throw Error(fmt::format("{}: the setting \"{}\" must be a text", path, name));
        engine.settings[name] = value.get<std::string>();
    }
}
