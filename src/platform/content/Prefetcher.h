// Loads content ahead of its first use, one entry a frame, so that no single frame has to load much.
#pragma once

#include <string>
#include <vector>

#include "platform/content/Content.h"

struct Prefetcher : Behaviour {
    std::vector<std::string> entries;  // An entry brings all that it refers to, so list the parts before the whole.
    FIELDS(entries)

private:
    void Update() override {
        if (_next == entries.size()) return SetEnabled(false);
        (void)Content::Load<Object>(entries[_next++]);
    }

    size_t _next = 0;
};
