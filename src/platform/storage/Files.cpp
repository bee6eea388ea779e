#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/PerRun.h"
#include "platform/scene/Engine.h"

namespace engine {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::string& path, const char* mode) { return {std::fopen(path.c_str(), mode), &std::fclose}; }

FileError Failure(std::string_view verb, const std::string& path) { return {verb, path, std::strerror(errno)}; }

// Closes the descriptor however the scope is left.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }
    [[nodiscard]] int get() const { return _descriptor; }

private:
    int _descriptor;
};

std::string TooLarge(std::size_t most = Files::kMostSaveBytes) {
    return most % (1 << 20) == 0 ? fmt::format("Larger than {} MB", most >> 20)
                                 : fmt::format("Larger than {} bytes", most);
}

// Why a file that opened is still no save.
std::optional<std::string> NoSave(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return std::strerror(errno);
    if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
    if (!S_ISREG(status.st_mode)) return "Not a regular file";
    if (static_cast<std::uintmax_t>(status.st_size) > Files::kMostSaveBytes) return TooLarge();
    return std::nullopt;
}

std::filesystem::path MakeFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::error_code ignored;  // Opening the file gives the better message.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

// What the atomic writer names a file while it writes it: the file's own name, the writer's process and ".tmp".
std::string TemporaryName(const std::string& path) { return fmt::format("{}.{}.tmp", path, getpid()); }

bool IsTemporaryName(std::string_view name) {
    constexpr std::string_view kEnd = ".tmp";
    if (!name.ends_with(kEnd)) return false;
    name.remove_suffix(kEnd.size());
    const size_t dot = name.rfind('.');
    const std::string_view process = dot == std::string_view::npos ? "" : name.substr(dot + 1);
    return dot > 0 && !process.empty() && std::ranges::all_of(process, [](char c) { return c >= '0' && c <= '9'; });
}

bool Write(std::FILE* file, std::string_view text) {
    return file && std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
}

bool WriteThrough(std::FILE* file, std::string_view text) { return Write(file, text) && fsync(fileno(file)) == 0; }

// Two copies of the game on one folder would each write over what the other has won. The lock is on the folder
// itself, which no file in it can keep from being held, and goes with the descriptor, so that the system lets it go
// however the run ends. A run that does not hold the folder reads and writes nothing in it.
class DataFolder {
public:
    DataFolder() : _path(Engine::current().options().dataDir) {
        if (_path.empty()) return;
        std::error_code ignored;  // Opening the folder says what is wrong.
        std::filesystem::create_directories(_path, ignored);
        _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (_lock >= 0 && flock(_lock, LOCK_EX | LOCK_NB) == 0) {
            RemoveLeftovers();
            // A write past the system's limit on a file's size would end the game; ignored, it fails as on a full
            // disk, which is reported, and the old file stays whole.
            std::signal(SIGXFSZ, SIG_IGN);
            return;
        }
        if (errno == EWOULDBLOCK) {
            Log::Alert(fmt::format("Progress is not being saved. Another copy of the game is using {}, so this one "
                                   "starts afresh and saves nothing.",
                                   _path),
                       {.kind = Log::Notice::Kind::InUse, .file = _path});
        } else {
            const std::string why = std::strerror(errno);
            Log::Alert(fmt::format("Progress is not being saved. {} cannot be locked against another copy of the game "
                                   "({}), so this one starts afresh and saves nothing.",
                                   _path, why),
                       {.kind = Log::Notice::Kind::CannotLock, .file = _path, .reason = why});
        }
        _path.clear();
    }
    DataFolder(const DataFolder&) = delete;
    ~DataFolder() {
        if (_lock >= 0) close(_lock);
    }

    [[nodiscard]] const std::string& path() const { return _path; }

private:
    // A run that ended between writing a file and its rename left the temporary file behind. While the folder is ours
    // no other copy writes one, so every such file is a leftover.
    void RemoveLeftovers() const {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(_path, ignored)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file(ignored) && IsTemporaryName(name)) {
                std::filesystem::remove(entry.path(), ignored);
            }
        }
    }

    std::string _path;  // Empty when it is not ours.
    int _lock = -1;
};

}  // namespace

FileError::FileError(std::string_view verb, std::string file, std::string why)
    : Error(fmt::format("Cannot {} {}: {}", verb, file, why)), path(std::move(file)), cause(std::move(why)) {}

std::string Files::DataPath(std::string_view name) {
    const std::string& folder = PerRun<DataFolder>().path();
    return folder.empty() ? "" : (std::filesystem::path(folder) / name).string();
}

std::optional<std::string> Files::Read(const std::string& path, std::size_t most) {
    // A pipe with no writer would hold the open forever, and one whose writer is silent the read: so nothing is waited
    // on but the data itself, and that for a second in all. A pipe with no writer opens at once and reads as empty.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0 && (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG)) return std::nullopt;
    if (file.get() < 0) throw Failure("read", path);
    struct stat status {};
    if (fstat(file.get(), &status) != 0) throw Failure("read", path);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    std::string text;
    char chunk[16384];
    for (;;) {
        const ssize_t size = read(file.get(), chunk, sizeof chunk);
        if (size > 0) {
            text.append(chunk, static_cast<size_t>(size));
            if (text.size() > most) throw FileError("read", path, TooLarge(most));
            continue;
        }
        if (size == 0) break;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) throw Failure("read", path);
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{.fd = file.get(), .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || (poll(&waiting, 1, static_cast<int>(left.count())) == 0)) {
            throw FileError("read", path,
                            text.empty() ? "Nothing arrived within a second" : "Not all of it arrived within a second");
        }
    }
    if (text.empty() && S_ISFIFO(status.st_mode)) throw FileError("read", path, "Nothing to read");
    return text;
}

void Files::WriteAtomically(const std::string& path, std::string_view text) {
    const std::filesystem::path folder = MakeFolderOf(path);
    // A name of this process's own, so that no other writer can take the file away before the rename.
    const std::string temporary = TemporaryName(path);
    const File file = Open(temporary, "wb");
    if (!WriteThrough(file.get(), text) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const FileError failure = Failure("write", path);
        unlink(temporary.c_str());
        throw failure;
    }
    // The rename is only kept through a loss of power once the folder is on the disk too: until then the save is not
    // made, and is said to have failed, so that the next one tries again.
    const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0 || fsync(directory.get()) != 0) throw Failure("write", path);
}

void Files::Append(const std::string& path, std::string_view text) {
    MakeFolderOf(path);
    // A pipe with no reader would hold the game in its open, and one with a reader, or a device, would take lines that
    // are meant to be kept; so only a regular file is written, and nothing is waited on to find that out. A pipe with
    // no reader does not open at all when nothing is waited on, which says the same.
    const Descriptor file(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644));
    if (file.get() < 0 && errno == ENXIO) throw FileError("write", path, "Not a regular file");
    if (file.get() < 0) throw Failure("write", path);
    struct stat status {};
    if (fstat(file.get(), &status) != 0) throw Failure("write", path);
    if (!S_ISREG(status.st_mode)) throw FileError("write", path, "Not a regular file");
    while (!text.empty()) {
        const ssize_t size = write(file.get(), text.data(), text.size());
        if (size < 0 && errno == EINTR) continue;
        if (size <= 0) throw Failure("write", path);
        text.remove_prefix(static_cast<size_t>(size));
    }
}

std::optional<std::string> Files::ReadSave(const std::string& path) {
    // A pipe opens at once without waiting for a writer, and is then refused.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0 && (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG)) return std::nullopt;
    if (file.get() < 0) throw Failure("read", path);
    if (const std::optional<std::string> why = NoSave(file.get())) throw FileError("read", path, *why);

    // Reading on past the size that the file had shows one that grew meanwhile.
    std::string text;
    char chunk[16384];
    while (text.size() <= kMostSaveBytes) {
        const ssize_t size = read(file.get(), chunk, sizeof chunk);
        if (size < 0 && errno == EINTR) continue;
        if (size < 0) throw Failure("read", path);
        if (size == 0) break;
        text.append(chunk, static_cast<size_t>(size));
    }
    if (text.size() > kMostSaveBytes) throw FileError("read", path, TooLarge());
    return text;
}

namespace {

std::string FreeNameBeside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int n = 2; access(aside.c_str(), F_OK) == 0; ++n) aside = fmt::format("{}.damaged{}", path, n);
    return aside;
}

}  // namespace

std::string Files::MoveAside(const std::string& path) {
    std::string aside = FreeNameBeside(path);
    if (std::rename(path.c_str(), aside.c_str()) != 0) throw Failure("move", path);
    return aside;
}

std::string Files::CopyAside(const std::string& path, std::string_view text) {
    std::string aside = FreeNameBeside(path);
    WriteAtomically(aside, text);
    return aside;
}

std::string Files::BesideProgram(std::string_view name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

}  // namespace engine
