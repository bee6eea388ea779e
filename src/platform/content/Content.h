// The library of scenes, templates and assets, each loaded on first use. The entry "a/b" is the file a/b.json of a
// content folder, or else the member "b" of the file a.json. docs/content.md describes what they hold.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/core/Error.h"
#include "platform/scene/SceneObject.h"

namespace engine {

// Names the file, the object and the field at fault.
struct ContentError : Error {
    using Error::Error;
};

namespace Content {

// An asset, or the root of a template; unset when there is no such entry. Bad content is a ContentError.
[[nodiscard]] Ref<Object> FindEntry(std::string_view path);

// T is SceneObject for a template, or an asset class. Unset when there is no such entry or it is of another class.
template <class T>
[[nodiscard]] Ref<T> Find(std::string_view path) {
    return FindEntry(path).As<T>();
}

template <class T>
[[nodiscard]] Ref<T> Load(std::string_view path) {
    const Ref<T> found = Find<T>(path);
    if (!found) throw ContentError("There is no " + TypeName(typeid(T)) + " \"" + std::string(path) + "\"");
    return found;
}

// The template that the game names by this resource id, the entry "resources/<id>"; unset when there is none.
[[nodiscard]] Ref<SceneObject> FindResource(std::string_view id);

// Puts JSON text in the place of a file, ahead of the content folders.
void Define(std::string path, std::string_view json);

// The path of every entry in the content folders.
[[nodiscard]] std::vector<std::string> ListEntries();

}  // namespace Content

}  // namespace engine
