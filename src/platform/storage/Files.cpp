#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/PerRun.h"
#include "platform/scene/Engine.h"

namespace engine {

namespace {

FileError Failure(std::string_view verb, const std::string& path) { return {verb, path, std::strerror(errno)}; }

constexpr const char* kLinkNotFollowed = "A symbolic link, which the game does not follow";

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

// Why a file that opened is still no save.
std::optional<std::string> NoSave(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return std::strerror(errno);
    if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
    if (!S_ISREG(status.st_mode)) return "Not a regular file";
    if (static_cast<std::uintmax_t>(status.st_size) > Files::kMostSaveBytes) return Files::TooLarge();
    return std::nullopt;
}

// All that a descriptor opened without waiting gives, to its end, and no more than `most` bytes: one more is a
// FileError. What is not there yet, as in a pipe, is waited on for a second in all.
std::string ReadToEnd(int descriptor, const std::string& path, std::size_t most) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    std::string text;
    char chunk[16384];
    for (;;) {
        const ssize_t size = read(descriptor, chunk, sizeof chunk);
        if (size > 0) {
            text.append(chunk, static_cast<size_t>(size));
            if (text.size() > most) throw FileError("read", path, Files::TooLarge(most));
            continue;
        }
        if (size == 0) return text;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) throw Failure("read", path);
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{.fd = descriptor, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || (poll(&waiting, 1, static_cast<int>(left.count())) == 0)) {
            throw FileError("read", path,
                            text.empty() ? "Nothing arrived within a second" : "Not all of it arrived within a second");
        }
    }
}

std::filesystem::path MakeFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::error_code ignored;  // Opening the file gives the better message.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

// What the atomic writer names a file while it writes it: the file's own name, the writer's process and ".tmp".
std::string TemporaryName(const std::string& path) { return fmt::format("{}.{}.tmp", path, getpid()); }

// Of a name that TemporaryName gave, the file's own name and the writer's process.
struct Temporary {
    std::string_view file;
    pid_t writer;
};

std::optional<Temporary> TemporaryOf(std::string_view name) {
    constexpr std::string_view kEnd = ".tmp";
    if (!name.ends_with(kEnd)) return std::nullopt;
    name.remove_suffix(kEnd.size());
    const size_t dot = name.rfind('.');
    if (dot == 0 || dot == std::string_view::npos) return std::nullopt;
    const std::string_view process = name.substr(dot + 1);
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(process.data(), process.data() + process.size(), writer);
    if (process.empty() || error != std::errc() || end != process.data() + process.size()) return std::nullopt;
    return Temporary{.file = name.substr(0, dot), .writer = writer};
}

bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t size = write(descriptor, text.data(), text.size());
        if (size < 0 && errno == EINTR) continue;
        if (size <= 0) return false;
        text.remove_prefix(static_cast<size_t>(size));
    }
    return true;
}

bool IsLink(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// A save behind a link is written beside the file that the link leads to, so that a run killed in the middle leaves
// its temporary file there, where the start's sweep of the data folder does not reach. One that is still being
// written, by a copy of the game on another folder that links to the same file, is left to it.
void RemoveLeftoversOf(const std::string& target) {
    const std::filesystem::path file(target);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        const std::optional<Temporary> temporary = TemporaryOf(name);
        if (!temporary || temporary->file != file.filename().string() || !entry.is_regular_file(ignored)) continue;
        if (temporary->writer > 0 && kill(temporary->writer, 0) != 0 && errno == ESRCH) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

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
    // A run that ended between writing a file and its rename left the temporary file behind, in the folder or in one
    // of its own, such as the compiled programs'. While the folder is ours no other copy writes one, so every such
    // file is a leftover.
    void RemoveLeftovers() const {
        std::error_code ignored;
        for (auto entry = std::filesystem::recursive_directory_iterator(
                 _path, std::filesystem::directory_options::skip_permission_denied, ignored);
             entry != std::filesystem::recursive_directory_iterator(); entry.increment(ignored)) {
            const std::string name = entry->path().filename().string();
            if (entry->is_regular_file(ignored) && !entry->is_symlink(ignored) && TemporaryOf(name)) {
                std::filesystem::remove(entry->path(), ignored);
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
    // on but the data itself. A pipe with no writer opens at once and reads as empty.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0 && (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG)) return std::nullopt;
    if (file.get() < 0) throw Failure("read", path);
    struct stat status {};
    if (fstat(file.get(), &status) != 0) throw Failure("read", path);
    std::string text = ReadToEnd(file.get(), path, most);
    if (text.empty() && S_ISFIFO(status.st_mode)) throw FileError("read", path, "Nothing to read");
    return text;
}

std::string Files::LeadsTo(const std::string& path) {
    // As many as the system follows before it calls them a loop.
    constexpr int kMostLinks = 40;
    std::filesystem::path at(path);
    for (int links = 0; IsLink(at.string()); ++links) {
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(at, error);
        if (links == kMostLinks) throw FileError("follow", path, std::strerror(ELOOP));
        if (error) throw FileError("follow", path, error.message());
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return at.string();
}

void Files::WriteAtomically(const std::string& path, std::string_view text) {
    // A link stays a link, and the file that it leads to gets the write; no folder is made on a link's word.
    const std::string target = LeadsTo(path);
    if (target == path) MakeFolderOf(path);
    const std::filesystem::path folder = std::filesystem::absolute(target).parent_path();
    // A name of this process's own, so that no other writer can take the file away before the rename; and made anew,
    // so that nothing already at that name, such as a link, is written through.
    const std::string temporary = TemporaryName(target);
    unlink(temporary.c_str());
    {
        const Descriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file.get() < 0 || !WriteAll(file.get(), text) || fsync(file.get()) != 0 ||
            std::rename(temporary.c_str(), target.c_str()) != 0) {
            const FileError failure = Failure("write", target);
            unlink(temporary.c_str());
            throw failure;
        }
    }
    // The rename is only kept through a loss of power once the folder is on the disk too: until then the save is not
    // made, and is said to have failed, so that the next one tries again.
    const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0 || fsync(directory.get()) != 0) throw Failure("write", target);
}

void Files::Append(const std::string& path, std::string_view text) {
    MakeFolderOf(path);
    // A pipe with no reader would hold the game in its open, and one with a reader, or a device, would take lines that
    // are meant to be kept; so only a regular file is written, and nothing is waited on to find that out. A pipe with
    // no reader does not open at all when nothing is waited on, which says the same. A link is not followed, wherever
    // it leads: it could take the lines out of the folder, or make a file elsewhere.
    const Descriptor file(
        open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.get() < 0 && errno == ENXIO) throw FileError("write", path, "Not a regular file");
    if (file.get() < 0 && errno == ELOOP && IsLink(path)) throw FileError("write", path, kLinkNotFollowed);
    if (file.get() < 0) throw Failure("write", path);
    struct stat status {};
    if (fstat(file.get(), &status) != 0) throw Failure("write", path);
    if (!S_ISREG(status.st_mode)) throw FileError("write", path, "Not a regular file");
    if (!WriteAll(file.get(), text)) throw Failure("write", path);
}

std::optional<std::string> Files::ReadSave(const std::string& path) {
    // A pipe opens at once without waiting for a writer, and is then refused.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0 && (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG)) {
        // A link that leads nowhere may lead to a save still to come, as in a folder not yet mounted, which a new
        // game's first save must not take the place of.
        if (IsLink(path)) throw FileError("read", path, fmt::format("A link to {}, which is not there", LeadsTo(path)));
        return std::nullopt;
    }
    if (file.get() < 0) throw Failure("read", path);
    if (const std::optional<std::string> why = NoSave(file.get())) throw FileError("read", path, *why);
    if (IsLink(path)) RemoveLeftoversOf(LeadsTo(path));
    // Reading on past the size that the file had shows one that grew meanwhile.
    return ReadToEnd(file.get(), path, kMostSaveBytes);
}

namespace {

// The first name of "PATH.damaged", "PATH.damaged2" and so on at which nothing stands, not even a link that leads
// nowhere, and the one before it, if any.
std::pair<std::string, std::string> NamesBeside(const std::string& path) {
    std::string last;
    std::string aside = path + ".damaged";
    for (int n = 2;; ++n) {
        struct stat status {};
        if (lstat(aside.c_str(), &status) != 0) return {aside, last};
        last = std::exchange(aside, fmt::format("{}.damaged{}", path, n));
    }
}

bool Holds(const std::string& path, std::string_view text) {
    try {
        return Files::ReadSave(path) == text;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace

std::string Files::MoveAside(const std::string& path) {
    const std::string target = LeadsTo(path);
    if (target != path) {
        // Behind a link the file is copied beside itself and stays until the next write replaces it, so that the link
        // never leads nowhere. A run that ends before that write finds the same file again: the copy is made once.
        const std::optional<std::string> text = ReadSave(path);
        if (!text) throw FileError("move", path, fmt::format("A link to {}, which is not there", target));
        return CopyAside(path, *text);
    }
    const std::string aside = NamesBeside(path).first;
    if (std::rename(path.c_str(), aside.c_str()) != 0) throw Failure("move", path);
    return aside;
}

std::string Files::CopyAside(const std::string& path, std::string_view text) {
    // A run that ended before its next write replaced the file finds the same text again at the next start, and the
    // copy that it made still holds it.
    auto [aside, last] = NamesBeside(LeadsTo(path));
    if (!last.empty() && Holds(last, text)) return last;
    WriteAtomically(aside, text);
    return aside;
}

std::string Files::TooLarge(std::size_t most) {
    return most % (1 << 20) == 0 ? fmt::format("Larger than {} MB", most >> 20)
                                 : fmt::format("Larger than {} bytes", most);
}

std::string Files::BesideProgram(std::string_view name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

}  // namespace engine
