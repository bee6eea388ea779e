// A save that is one file of the data folder, read whole and written whole. Whatever goes wrong, nothing that the
// player has is lost or hidden, and the player is told once, on standard error and in the game's window:
// - a file that cannot be read (no regular file of at most Files::kMostSaveBytes, or one the system will not open) is
//   left as it is, and the run writes it no more;
// - a file that was read but holds no save is kept aside, as "NAME.damaged", and the next write makes a new one;
// - a file that holds values that cannot be read, beside others that can, or that is cut short or broken after some
//   members written whole, is copied aside as "NAME.damaged", and the rest of it is read; so is one with a value that
//   its owner cannot use, of the wrong kind or beyond what it knows. Each is named once, through KeepCopy, and the
//   owner's next write replaces the file with what was read, so that the next start names none of them again;
// - a write that fails leaves the old file whole, and the next may still succeed.
// A save behind a symbolic link is read and written through it, and the link stays; all that is kept aside lies beside
// the file that it leads to. A link that leads nowhere is a file that cannot be read; one that comes, goes or turns
// between the read and a write keeps that write from being made.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/WrittenObject.h"

namespace engine {

// What a file's object holds, of what could be read.
struct SavedObject {
    nlohmann::json values = nlohmann::json::object();
    std::vector<std::string> unread;  // each value that could not be read: "\"Rubies\" (why)"
};

// A number without a fraction that fits in 32 bits, however it is written: 4321 and 4321.0 alike. The one rule for a
// whole number of every save.
[[nodiscard]] std::optional<int> Int32Of(const nlohmann::json& value);

class SaveFile {
public:
    // In the data folder. In a run that has none, nothing is read or written.
    explicit SaveFile(std::string_view name);

    // What the file's object holds that can be read (see ParseObject). Nothing when there is no file; when it cannot be
    // read, which is named, and which the run then writes no more; or when it holds no save, which is named and set
    // aside.
    [[nodiscard]] std::optional<SavedObject> ReadObject();
    // Names these values of the text that ReadObject read, which could not be read or which its owner cannot use, and
    // keeps a copy of that text; true when the copy is kept, so that the file may be written anew with what was read.
    // Each text is copied once: a value found later in the same text is named as held in that copy, and one already
    // named is not named again.
    bool KeepCopy(const std::vector<std::string>& unread);
    // False when the write failed, or when the run may not write the file.
    bool Write(std::string_view text);

    // How a value that is not read is named: "\"KEY\" (why)".
    [[nodiscard]] static std::string Named(std::string_view key, std::string_view why);

    // What the object that a text of this file holds has that can be read: each member whose key or value cannot be
    // read alone (a number too large to hold, a text that is not UTF-8, a NUL, a nesting too deep) is left out and
    // named, and so is all that follows a break in the form, once some members before it are whole. An Error says why
    // nothing can be read: "PATH cannot be parsed: line L, column C", or "PATH is not a JSON object".
    [[nodiscard]] SavedObject ParseObject(const std::string& text) const;

    [[nodiscard]] const std::string& path() const { return _path; }

private:
    // Deeper than any save nests, and shallow enough for every recursion over a value.
    static constexpr std::size_t kDeepest = 100;
    // Values in all, of any depth: thousands of times what any save holds, and still a few megabytes once parsed, where
    // a file of the largest size that is read could hold millions of small ones.
    static constexpr std::size_t kMostValues = 100'000;

    // Nothing when there is no file, or when it cannot be read.
    [[nodiscard]] std::optional<std::string> Read();
    // For a text that Read gave, in which no save was found; `reason` says why.
    void SetAside(std::string_view reason);

    // For a text that does not begin as an object: "PATH is not a JSON object" if it is JSON, else where it fails.
    [[noreturn]] void NoSave(const std::string& text, const WrittenObject& written) const;
    // "\"KEY\" (why)"; without an error, the value holds what no JSON may: a NUL or a nesting too deep.
    [[nodiscard]] static std::string Unread(std::string_view key, std::string_view value, bool isKey,
                                            const nlohmann::json::exception* error);
    // "\"KEY\" and all after it (why)" for the member at which the values grew too many.
    [[nodiscard]] static std::string TooMany(std::string_view key);
    // What was not read of a text that stops being an object: "\"KEY\" and all after it (why)".
    [[nodiscard]] static std::string Rest(std::string_view text, const WrittenObject& written);
    // The notice that what is listed was not read, and how the copy keeps it.
    void SayNotRead(const std::string& list, std::string_view kept) const;
    // How a notice names a file kept aside: by its name in the data folder, else whole.
    [[nodiscard]] std::string Shown(const std::string& aside) const;
    [[noreturn]] void Unparsed(const std::string& text, std::size_t byte) const;
    [[noreturn]] void NoObject() const;

    std::string _name;
    std::string _path;  // Empty when nothing may be written.
    bool _failing = false;
    std::string _text;                    // as ReadObject last read it
    std::optional<std::string> _leadsTo;  // the file that the path led to when it was last read
    // The text last copied aside, the copy's name and what has been named of it.
    std::optional<std::string> _copied;
    std::string _copyName;
    std::vector<std::string> _named;
};

}  // namespace engine
