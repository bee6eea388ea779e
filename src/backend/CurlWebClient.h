// Web requests over libcurl, each on a thread of its own. Needs no window.
#pragma once

#include <chrono>
#include <cstddef>

namespace engine {

struct WebLimits {
    std::chrono::milliseconds timeOut{10'000};  // for the whole request
    size_t answerBytes = 256 * 1024;
};

// For this run. At its end, requests that are still under way are abandoned and their threads joined.
void InstallWebClient(WebLimits limits = {});

}  // namespace engine
