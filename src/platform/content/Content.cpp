#include "platform/content/Content.h"

#include <fmt/core.h>
#include <filesystem>

#include "platform/content/Library.h"
#include "platform/content/Loader.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Files.h"

namespace {

using Json = nlohmann::json;

Json Parse(std::string_view path, std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
}

Json* FindFile(std::string_view path) {
    auto& files = Library::current().files;
    if (const auto known = files.find(path); known != files.end()) return &known->second;
    for (const std::string& folder : Engine::current().options().contentDirs) {
        if (const auto text = Files::Read(fmt::format("{}/{}.json", folder, path))) {
            return &files.emplace(path, Parse(path, *text)).first->second;
        }
    }
    return nullptr;
}

// A file that is not itself an asset, an object or a scene is a bundle of them.
bool IsBundle(const Json& file) {
    return file.is_object() && std::ranges::none_of(std::array{"type", "name", "template", "objects"},
                                                    [&](const char* key) { return file.contains(key); });
}

Json* FindSource(std::string_view path) {
    // Resource ids can come from a save file; they must not lead out of the content folders.
    if (path.find("..") != path.npos || path.find('\0') != path.npos) return nullptr;
    if (Json* file = FindFile(path)) return IsBundle(*file) ? nullptr : file;

    const size_t slash = path.rfind('/');
    Json* bundle = slash == path.npos ? nullptr : FindFile(path.substr(0, slash));
    if (!bundle || !IsBundle(*bundle)) return nullptr;
    const auto member = bundle->find(path.substr(slash + 1));
    return member == bundle->end() ? nullptr : &*member;
}

}  // namespace

Ref<Object> Content::FindEntry(std::string_view path) {
    auto& entries = Library::current().entries;
    if (const auto known = entries.find(path); known != entries.end()) return known->second.object;
    Json* source = FindSource(path);
    if (!source) return nullptr;

    const auto entry = entries.emplace(path, Library::Entry()).first;
    try {
        Loader(std::string(path)).LoadEntry(*source, entry->second.object);
    } catch (...) {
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
    Library::current().entries.erase(path);
    Library::current().files[path] = Parse(path, json);
}

std::vector<std::string> Content::ListEntries() {
    std::vector<std::string> paths;
    for (const std::string& folder : Engine::current().options().contentDirs) {
        for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
            if (item.path().extension() != ".json") continue;
            const std::string path = item.path().lexically_relative(folder).replace_extension().string();
            const Json& file = *FindFile(path);
            if (!IsBundle(file)) {
                paths.push_back(path);
                continue;
            }
            for (const auto& member : file.items()) paths.push_back(path + "/" + member.key());
        }
    }
    std::ranges::sort(paths);
    return paths;
}
