#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/core/Error.h"
#include "platform/scene/Engine.h"

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::string& path, const char* mode) { return {std::fopen(path.c_str(), mode), &std::fclose}; }

Error Failure(std::string_view verb, const std::string& path) {
    return Error(fmt::format("Cannot {} {}: {}", verb, path, std::strerror(errno)));
}

std::filesystem::path MakeFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::error_code ignored;  // Opening the file gives the better message.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

bool Write(std::FILE* file, std::string_view text) {
    return file && std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
}

bool WriteThrough(std::FILE* file, std::string_view text) { return Write(file, text) && fsync(fileno(file)) == 0; }

}  // namespace

std::string Files::DataPath(std::string_view name) {
    const std::string& folder = Engine::current().options().dataDir;
    return folder.empty() ? "" : (std::filesystem::path(folder) / name).string();
}

std::optional<std::string> Files::Read(const std::string& path) {
    const File file = Open(path, "rb");
    if (!file && (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG)) return std::nullopt;
    if (!file) throw Failure("read", path);

    std::string text;
    char chunk[16384];
    while (const size_t size = std::fread(chunk, 1, sizeof chunk, file.get())) text.append(chunk, size);
    if (std::ferror(file.get())) throw Failure("read", path);
    return text;
}

void Files::WriteAtomically(const std::string& path, std::string_view text) {
    const std::filesystem::path folder = MakeFolderOf(path);
    const std::string temporary = path + ".tmp";
    const File file = Open(temporary, "wb");
    if (!WriteThrough(file.get(), text) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const Error failure = Failure("write", path);
        unlink(temporary.c_str());
        throw failure;
    }
    // The rename itself is only safe once the folder is on the disk too.
    if (const File directory = Open(folder, "r")) fsync(fileno(directory.get()));
}

void Files::Append(const std::string& path, std::string_view text) {
    MakeFolderOf(path);
    const File file = Open(path, "ab");
    if (!Write(file.get(), text)) throw Failure("write", path);
}

std::string Files::MoveAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int n = 2; access(aside.c_str(), F_OK) == 0; ++n) aside = fmt::format("{}.damaged{}", path, n);
    if (std::rename(path.c_str(), aside.c_str()) != 0) throw Failure("move", path);
    return aside;
}

std::string Files::BesideProgram(std::string_view name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}
