#include "app/Options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Error.h"
#include "platform/kits/BuildSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/WrittenObject.h"

namespace {

// A number too large to hold stops the parser with no place to show, so the setting that holds it is looked for.
Error Unreadable(const std::string& path, const std::string& text) {
    const WrittenObject written = SplitObject(text);
    if (written.stop) return ParseFailure(path, text, *written.stop + 1);
    for (const WrittenMember& member : written.members) {
        try {
            std::ignore = nlohmann::json::parse(member.value);
        } catch (const nlohmann::json::exception&) {
            return Error(fmt::format("{}: the setting {} is a number too large to hold: {}", path,
                                     ExcerptOfKey(member.key), Excerpt(member.value)));
        }
    }
    return Error(fmt::format("{} holds a number too large to hold", path));
}

// A name as the file has it, but only a piece of one that is too long for a line.
std::string Quoted(const std::string& name) { return '"' + Excerpt(name) + '"'; }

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
    // Far more than any settings file holds, and what may stand in its place, such as a device that never ends, is read
    // no further.
    constexpr std::size_t kMostBytes = std::size_t{1} << 20;
    const std::optional<std::string> text = Files::Read(path, kMostBytes);
    if (!text) throw Error(fmt::format("There is no file {}", path));
    nlohmann::json settings;
    try {
        settings = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        throw ParseFailure(path, *text, error.byte);
    } catch (const nlohmann::json::exception&) {
        throw Unreadable(path, *text);
    }
    if (!settings.is_object()) throw Error(fmt::format("{} is not a JSON object", path));

    for (const auto& [name, value] : settings.items()) {
        if (std::ranges::count(BuildSettings::kAll, name) == 0) {
            throw Error(fmt::format("{}: there is no setting {}", path, Quoted(name)));
        }
        if (!value.is_string()) throw Error(fmt::format("{}: the setting {} must be a text", path, Quoted(name)));
        engine.settings[name] = value.get<std::string>();
    }
}
