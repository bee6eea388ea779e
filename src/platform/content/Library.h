// What has been read and loaded so far in this run. Internal to the content code.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/PerRun.h"
#include "platform/core/Ref.h"

struct Library {
    static Library& current() { return PerRun<Library>(); }

    struct Entry {
        Ref<Object> object;
        bool complete = false;  // Entries may refer to each other in a circle, and are found before they are complete.
    };

    std::map<std::string, nlohmann::json, std::less<>> files;  // An entry's text is dropped once it is loaded.
    std::map<std::string, Entry, std::less<>> entries;
    std::unordered_map<std::string, Ref<Object>> inlined;  // By their text: assets that are written alike are one.
    std::vector<std::unique_ptr<Object>> assets;
};
