// What has been read and loaded so far in this run. Internal to the content code.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/PerRun.h"
#include "platform/core/Ref.h"

namespace engine {

// Records written in place, by their value: those that are written alike are one. A record is known by a hash of 128
// bits, which unlike its text costs neither a serialisation nor a copy to keep. Numbers count by value, so 1 and 1.0
// are alike, as they are when values compare.
class InlineRecords {
public:
    using Key = std::pair<uint64_t, uint64_t>;

    [[nodiscard]] static Key KeyOf(const nlohmann::json& value);

    [[nodiscard]] const Ref<Object>* Find(const Key& key) const;
    void Add(const Key& key, Ref<Object> loaded) { _byKey.emplace(key, std::move(loaded)); }
    // Those of `other` whose key is new here.
    void Take(InlineRecords& other);

private:
    struct KeyHash {
        size_t operator()(const Key& key) const { return key.first; }
    };

    std::unordered_map<Key, Ref<Object>, KeyHash> _byKey;
};

struct Library {
    static Library& current() { return PerRun<Library>(); }

    struct Entry {
        Ref<Object> object;
        bool complete = false;  // Entries may refer to each other in a circle, and are found before they are complete.
    };

    // A bundle from a content folder keeps its text, and each member is parsed when it is first asked for. Other files,
    // and those put in place by Content::Define, are parsed whole.
    struct File {
        struct Member {
            size_t begin = 0, size = 0;  // Of its text, in that of the file.
            nlohmann::json value;
            bool isParsed = false;
        };

        nlohmann::json whole;
        std::string text;  // Given back once every member is parsed.
        size_t unparsed = 0;
        std::map<std::string, Member, std::less<>> members;
        bool isIndexed = false;
    };

    std::map<std::string, File, std::less<>> files;  // An entry's parsed value is dropped once it is loaded.
    std::map<std::string, Entry, std::less<>> entries;
    InlineRecords inlined;
    std::vector<std::unique_ptr<Object>> assets;
};

}  // namespace engine
