// The size of the picture, in pixels. The window follows a change made here, and writes here when the player resizes
// it.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/PerRun.h"

namespace engine {

struct Screen {
    static Screen& current() { return PerRun<Screen>(); }

    [[nodiscard]] Vec2 size() const { return {width, height}; }
    [[nodiscard]] float aspect() const { return size().x / size().y; }
    [[nodiscard]] bool isPortrait() const { return height > width; }
    void Resize(int newWidth, int newHeight) {
        width = std::max(newWidth, 1);
        height = std::max(newHeight, 1);
    }

    int width = 800;
    int height = 600;
};

}  // namespace engine
