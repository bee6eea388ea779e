#include "platform/storage/SaveFile.h"

#include <fmt/core.h>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace engine {

SaveFile::SaveFile(std::string_view name) : _name(name), _path(Files::DataPath(name)) {}

std::optional<std::string> SaveFile::Read() {
    if (_path.empty()) return std::nullopt;
    try {
        return Files::Read(_path);
    } catch (const FileError& error) {
        // Whatever stands in the way may pass, and the file may hold all that the player has won.
        Log::Alert(fmt::format("Progress is not being saved. {}. The file is left as it is.", error.what()),
                   {.kind = Log::Notice::Kind::CannotRead, .file = _name, .reason = error.cause});
        _path.clear();
        return std::nullopt;
    }
}

void SaveFile::SetAside(std::string_view reason) {
    if (_path.empty()) return;
    try {
        const std::string aside = Files::MoveAside(_path);
        Log::Alert(fmt::format("{}. The file is kept as {}.", reason, aside),
                   {.kind = Log::Notice::Kind::SetAside,
                    .file = _name,
                    .keptAs = std::filesystem::path(aside).filename().string(),
                    .reason = std::string(reason)});
    } catch (const FileError& error) {
        Log::Alert(fmt::format("{}. {}. Progress is not being saved.", reason, error.what()),
                   {.kind = Log::Notice::Kind::CannotRead, .file = _name, .reason = error.cause});
        _path.clear();
    }
}

bool SaveFile::Write(std::string_view text) {
    if (_path.empty()) return false;
    try {
        Files::WriteAtomically(_path, text);
        _failing = false;
        return true;
    } catch (const FileError& error) {
        // Said once, not at every further attempt.
        if (!std::exchange(_failing, true)) {
            Log::Alert(fmt::format("Progress is not being saved. {}", error.what()),
                       {.kind = Log::Notice::Kind::CannotWrite, .file = _name, .reason = error.cause});
        }
        return false;
    }
}

void SaveFile::Unparsed(const std::string& text, std::size_t byte) const {
    throw Files::ParseFailure(_path, text, byte);
}

void SaveFile::NoObject() const { throw Error(fmt::format("{} is not a JSON object", _path)); }

}  // namespace engine
