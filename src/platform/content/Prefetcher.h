// Loads content ahead of its first use, one entry a frame, so that no single frame has to load much. What it loads
// stays loaded to the end of the run, so list what is used again and again, not what there is more of with more
// content.
#pragma once

#include <string>
#include <vector>

#include "platform/content/Content.h"
#include "platform/time/Clock.h"

namespace engine {

struct Prefetcher : Behaviour {
    std::vector<std::string> entries;  // An entry brings all that it refers to, so list the parts before the whole.
    float delay = 0;  // Seconds of real time before the first entry, so that the first menu waits for none.
    FIELDS(entries, delay)

private:
    void OnStart() override { _begun = Clock::unscaledTime(); }

    void Update() override {
        if (Clock::unscaledTime() - _begun < delay) return;
        if (_next == entries.size()) return SetEnabled(false);
        (void)Content::Load<Object>(entries[_next++]);
    }

    double _begun = 0;
    size_t _next = 0;
};

}  // namespace engine
