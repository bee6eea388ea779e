/*
 * Finds content by path and loads each entry at most once while it stays in the library. FindEntry
 * looks among the loaded entries first, then FindSource seeks the JSON, either a file of its own
 * or a member of a bundle, and a Loader builds the object from it. Files are read on first use and
 * kept in the library, and the members of an indexed bundle are parsed one by one as they are
 * asked for.
 */
#include "platform/content/Content.h"

#include <fmt/core.h>
#include <filesystem>

#include "platform/content/ContentJson.h"
#include "platform/content/Library.h"
#include "platform/content/Loader.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Files.h"

namespace engine {

namespace {

using Json = nlohmann::json;
using File = Library::File;

Json Parse(std::string_view path, std::string_view text) {
    // Text that ReadJson gives nothing for goes to the full parser, whose error is passed on with
    // the path in front.
    if (std::optional<Json> read = ReadJson(text)) return std::move(*read);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
}

// Knows where each member of the file's object is written, so that each is parsed only when asked for.
bool IndexMembers(File& file) {
    std::optional<std::vector<JsonMember>> members = FindJsonMembers(file.text);
    if (!members) return false;
    for (JsonMember& member : *members) {
        // The last of two alike keys counts, as in a parse.
        file.members.insert_or_assign(std::move(member.key), File::Member{.begin = member.begin, .size = member.size});
    }
    file.isIndexed = true;
    // Counts down as members are parsed, to tell when the text can go.
    file.unparsed = file.members.size();
    return true;
}

// A file that is not itself an asset, an object or a scene is a bundle of them.
bool IsBundle(const Json& file) {
    // {"crate": {...}, "lamp": {...}} is a bundle, but any of these four keys at the top makes the
    // file a single entry. A bundle therefore cannot have a member with one of these names.
    return file.is_object() && std::ranges::none_of(std::array{"type", "name", "template", "objects"},
                                                    [&](const char* key) { return file.contains(key); });
}

bool IsBundle(const File& file) {
    if (!file.isIndexed) return IsBundle(file.whole);
    return std::ranges::none_of(std::array{"type", "name", "template", "objects"},
                                [&](const char* key) { return file.members.contains(key); });
}

// Most of a bundle is not needed at once, or ever in a run, so only its members' places are found here.
File Read(std::string_view path, std::string text) {
    File file{.text = std::move(text)};
    // The text stays with the bundle, because its members are only positions in it.
    if (IndexMembers(file) && IsBundle(file)) return file;
    file.whole = Parse(path, file.text);
    // From here `whole` holds everything, and isIndexed tells the other functions to look there.
    file.members.clear();
    file.isIndexed = false;
    file.text = {};
    return file;
}

File* FindFile(std::string_view path) {
    auto& files = Library::current().files;
    if (const auto known = files.find(path); known != files.end()) return &known->second;
    // The first folder that has the file wins. A path found in none is not remembered, so the next
    // request looks on disk again.
    for (const std::string& folder : Engine::current().options().contentDirs) {
        if (auto text = Files::Read(fmt::format("{}/{}.json", folder, path))) {
            return &files.emplace(path, Read(path, std::move(*text))).first->second;
        }
    }
    return nullptr;
}

Json* FindMember(File& bundle, std::string_view path, std::string_view name) {
    if (!bundle.isIndexed) {
        const auto member = bundle.whole.find(name);
        return member == bundle.whole.end() ? nullptr : &*member;
    }
    const auto member = bundle.members.find(name);
    if (member == bundle.members.end()) return nullptr;
    File::Member& found = member->second;
    // If the parse throws, the member stays unparsed and the count unchanged, so a later request
    // meets the same error again.
    if (!found.isParsed) {
        found.value = Parse(path, std::string_view(bundle.text).substr(found.begin, found.size));
        found.isParsed = true;
        // Swapping with an empty string gives the memory back, which clear() need not do.
        if (--bundle.unparsed == 0) std::string().swap(bundle.text);
    }
    return &found.value;
}

Json* FindSource(std::string_view path) {
    // Resource ids can come from a save file; they must not lead out of the content folders.
    if (path.find("..") != path.npos || path.find('\0') != path.npos) return nullptr;
    // A file of this exact path settles the matter, even if it is a bundle, which is no entry
    // itself.
    if (File* file = FindFile(path)) return IsBundle(*file) ? nullptr : &file->whole;

    // Without a file "props/crate", the member "crate" of the bundle "props" is taken. Only the
    // last part can name a member.
    const size_t slash = path.rfind('/');
    File* bundle = slash == path.npos ? nullptr : FindFile(path.substr(0, slash));
    if (!bundle || !IsBundle(*bundle)) return nullptr;
    return FindMember(*bundle, path, path.substr(slash + 1));
}

}  // namespace

Ref<Object> Content::FindEntry(std::string_view path) {
    auto& entries = Library::current().entries;
    if (const auto known = entries.find(path); known != entries.end()) return known->second.object;
    Json* source = FindSource(path);
    if (!source) return nullptr;

    // The entry goes in before it is loaded, so content that leads back to its own path finds it
    // here instead of loading it again without end.
    const auto entry = entries.emplace(path, Library::Entry()).first;
    try {
        Loader(std::string(path)).LoadEntry(*source, entry->second.object);
    } catch (...) {
        // No half-loaded entry stays behind. The source is emptied only after a success, so
        // another request can try again.
        entries.erase(entry);
        throw;
    }
    *source = nullptr;
    entry->second.complete = true;
    return entry->second.object;
}

Ref<SceneObject> Content::FindResource(std::string_view id) {
    return Find<SceneObject>(fmt::format("resources/{}", id));
}

void Content::Define(std::string path, std::string_view json) {
    // Drops the object built from the old text, so that the next FindEntry loads the new one. The
    // definition also hides a file of the same path on disk, as FindFile looks at known files
    // first.
    Library::current().entries.erase(path);
    Library::current().files[path] = File{.whole = Parse(path, json)};
}

std::vector<std::string> Content::ListEntries() {
    std::vector<std::string> paths;
    for (const std::string& folder : Engine::current().options().contentDirs) {
        for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
            if (item.path().extension() != ".json") continue;
            const std::string path = item.path().lexically_relative(folder).replace_extension().string();
            const File& file = *FindFile(path);
            if (!IsBundle(file)) {
                paths.push_back(path);
            } else if (file.isIndexed) {
                // The index already has the names, so listing a bundle parses none of its members.
                for (const auto& member : file.members) paths.push_back(path + "/" + member.first);
            } else {
                for (const auto& member : file.whole.items()) paths.push_back(path + "/" + member.key());
            }
        }
    }
    // Directories are walked in no specified order; sorting makes the list the same everywhere.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace engine
